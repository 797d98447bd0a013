// Inline markup for labels: colour spans and monospaced spans (so counters do not jiggle as digits change).
#pragma once

#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

namespace plumerin {

// A fixed advance for every character in a span but separators (, . : ' and spaces), the glyph centred in its
// cell, so that a counter or timer keeps its width as digits change. Zero means proportional.
// The widest cell a span may ask for; a wider one is a typo and shows as written.
inline constexpr float MaxMonospaceEm = 16.0f;
inline constexpr float MaxMonospacePixels = 1024.0f;

struct Monospace {
    float Amount = 0.0f;
    bool InEm = true;  // otherwise design pixels

    bool IsOn() const { return Amount > 0.0f; }
    // The cell width in the pixels that `pixelSize` (one em) is measured in; `density` maps design pixels there.
    float CellWidth(float pixelSize, float density) const { return InEm ? Amount * pixelSize : Amount * density; }
    bool operator==(const Monospace&) const = default;
};

struct RichCharacter {
    char32_t Code = 0;
    glm::u8vec4 Color{255, 255, 255, 255};
    Monospace Mono;
};

// Reads UTF-8 text with these tags, which nest:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   fill colour (the outline keeps the style's colour)
//   <mspace=0.6em> or <mspace=12> ... </mspace>          fixed advance in em or design pixels
//   <b> ... </b>                                         accepted and ignored: the face is chosen by the style
// A closing tag with nothing open is dropped. Anything else between < and >, including a known tag with a
// value it cannot read, is shown as written, so that "a < b", "<3" and a mistyped tag stay visible.
std::vector<RichCharacter> ParseRichText(std::string_view utf8, glm::u8vec4 baseColor);
// The characters as written, tags and all, for text that the player typed.
std::vector<RichCharacter> PlainText(std::string_view utf8, glm::u8vec4 baseColor);

}  // namespace plumerin
