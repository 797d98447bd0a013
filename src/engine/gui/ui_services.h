// What the interface needs from outside: sprites by name, text layout and a way to play a sound cue.
#pragma once

#include "engine/gui/draw_list.h"
#include "engine/gui/ui_rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// One picture of an atlas, measured in design pixels.
struct UiSprite {
    UiTextureRef Texture{UiTextureKind::Sprites, 0};
    UiRect Uv;          // 0..1 across the page
    glm::vec2 Size{0};  // as drawn in the design
    UiInsets Border;    // the fixed edges of a 9-slice; all zero when it only scales
};

class UiSpriteSource {
public:
    virtual ~UiSpriteSource() = default;
    // Null when there is no sprite of that name.
    virtual const UiSprite* FindSprite(std::string_view name) const = 0;
};

enum class UiAlign { Start, Center, End };

// Sizes in design pixels; the layout multiplies them by the density it is given.
struct UiTextStyle {
    std::string Font = "Quicksand Bold";
    float Size = 32.0f;
    float MinSize = 15.0f;  // shrinks to fit down to this, then ends in an ellipsis
    bool AutoSize = true;
    glm::vec4 Color{1.0f};
    float OutlineWidth = 0.0f;
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    UiAlign Horizontal = UiAlign::Center;
    UiAlign Vertical = UiAlign::Center;
    bool Wrap = true;
    float LineSpacing = 1.0f;
    bool Markup = true;  // false for text that the player typed: tags show as written
    bool operator==(const UiTextStyle&) const = default;
};

// A glyph quad relative to the top left of the text box; the colour is straight alpha.
struct UiTextQuad {
    UiRect Rect;
    UiRect Uv;
    int Page = 0;
    glm::vec4 Color{1.0f};
};

struct UiTextBlock {
    std::vector<UiTextQuad> Quads;
    glm::vec2 Min{0.0f};  // the extent of the lines within the box
    glm::vec2 Max{0.0f};
};

class UiTextLayout {
public:
    virtual ~UiTextLayout() = default;
    virtual UiTextBlock Layout(std::string_view text, const UiTextStyle& style, glm::vec2 box, float density) = 0;
    // The size the text takes at the style's size, wrapping at `maxWidth` (which may be infinite).
    virtual glm::vec2 Measure(std::string_view text, const UiTextStyle& style, float maxWidth) = 0;
};

// Handed to a canvas once; any member may be empty, and then what needs it draws or plays nothing.
struct UiServices {
    const UiSpriteSource* Sprites = nullptr;
    UiTextLayout* Text = nullptr;
    std::function<void(std::string_view cue)> PlaySound;
};

}  // namespace plumerin
