// Shaped glyphs broken into lines, and lines cut short with an ellipsis; pure arithmetic on advances.
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace plumerin {

// Distances are in pixels of the size being laid out.
struct ShapedGlyph {
    char32_t Code = 0;
    int Font = 0;  // index into the style's fonts
    std::uint32_t Glyph = 0;
    glm::u8vec4 Color{255, 255, 255, 255};
    float Advance = 0.0f;  // the monospace cell for monospaced glyphs
    float Kerning = 0.0f;  // against the glyph before it, dropped at the start of a line
    float Offset = 0.0f;   // of the glyph within its cell
    float X = 0.0f;        // the pen on the line, set when the glyph joins one
};

struct TextLine {
    std::vector<ShapedGlyph> Glyphs;
    float Pen = 0.0f;
    float Width = 0.0f;  // to the end of the last glyph that is not a space

    void Append(ShapedGlyph glyph);
};

bool IsSpace(char32_t code);

// Breaks at '\n' and, with `wrap`, after spaces and dashes (and between ideographs) to keep each line within
// `maxWidth`; a word longer than a line is broken between characters. Spaces that end a wrapped line are
// kept but not measured; those that would start the next one are dropped.
std::vector<TextLine> BreakLines(const std::vector<ShapedGlyph>& glyphs, float maxWidth, bool wrap);

// Drops characters from the end until `ellipsis` fits within `maxWidth` after them, then appends it.
// It is appended even when nothing had to go, since the caller cut text after this line.
void Ellipsise(TextLine& line, ShapedGlyph ellipsis, float maxWidth);

}  // namespace plumerin
