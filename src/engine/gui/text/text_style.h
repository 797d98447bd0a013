// What a label asks of the typesetter, and the quads it gets back for a sprite batch.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace plumerin {

// A font added to a typesetter.
struct FontId {
    int Value = -1;
    bool operator==(const FontId&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A soft shadow drawn under the outline (or under the fill when there is no outline). Off while transparent.
struct TextShadow {
    glm::vec2 Offset{0.0f, 2.0f};  // design pixels, y down
    float Softness = 0.0f;         // blur radius in design pixels
    glm::u8vec4 Color{0, 0, 0, 0};

    bool IsOn() const { return Color.a > 0; }
};

// Sizes and widths are in design pixels; the typesetter multiplies them by the pixel density it is given.
struct TextStyle {
    std::vector<FontId> Fonts;  // the first draws what it can; each later one fills in the glyphs the others lack
    float Size = 32.0f;         // the preferred size
    float MinSize = 15.0f;      // auto-size goes no smaller; text that still does not fit ends in an ellipsis
    bool AutoSize = true;
    glm::u8vec4 Color{255, 255, 255, 255};
    float OutlineWidth = 0.0f;
    glm::u8vec4 OutlineColor{0, 0, 0, 255};
    TextShadow Shadow;
    HorizontalAlign Align = HorizontalAlign::Center;
    VerticalAlign VerticalAlignment = VerticalAlign::Middle;
    bool Wrap = true;
    float LineSpacing = 1.0f;  // times the font's line height
    bool Markup = true;        // false shows tags as written, for text that the player typed
};

// One textured rectangle. Positions are design pixels from the top left of the box; texture coordinates address
// atlas page `Page`. Multiply the page's coverage by Color.
struct TextQuad {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    glm::u8vec4 Color{255, 255, 255, 255};
    int Page = 0;
};

struct TextBlock {
    // Drawn in order: every shadow, then every outline, then every fill, so that no glyph's outline covers
    // its neighbour's fill.
    std::vector<TextQuad> Quads;
    glm::vec2 Min{0.0f};  // the lines' extent within the box, outline excluded
    glm::vec2 Max{0.0f};
    float Size = 0.0f;  // the font size used, after shrinking to fit
    int Lines = 0;
    bool Truncated = false;  // it did not fit at the smallest size and ends in an ellipsis
};

struct TextMetrics {
    glm::vec2 Size{0.0f};  // outline included
    int Lines = 0;
};

}  // namespace plumerin
