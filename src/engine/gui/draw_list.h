// What the interface draws: quads in design pixels with texture coordinates, premultiplied colour, clip and layer.
// A renderer turns each quad into one textured quad of its sprite batch, in order.
#pragma once

#include "engine/gui/ui_rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace plumerin {

// Which texture a quad samples: a page of the sprite atlas, a page of the glyph atlas, a picture that a camera
// draws into (a render texture), or none (flat colour).
enum class UiTextureKind { None, Sprites, Glyphs, Picture };

struct UiTextureRef {
    UiTextureKind Kind = UiTextureKind::None;
    // The page of an atlas; for a picture, the GL name of its colour texture.
    int Page = 0;
    bool operator==(const UiTextureRef&) const = default;
};

// Corners run clockwise on screen from the top left; a triangle repeats its last corner.
struct UiQuad {
    std::array<glm::vec2, 4> Corners{};
    std::array<glm::vec2, 4> Uvs{};  // 0..1 across the page
    UiTextureRef Texture;
    glm::vec4 Color{1.0f};  // alpha already multiplied into the colour and by the groups above
    std::optional<UiRect> Clip;
    int Layer = 0;  // the sort order of the canvas the quad belongs to; quads arrive sorted by it
};

struct UiDrawList {
    std::vector<UiQuad> Quads;
    // Real pixels per design pixel; the renderer draws the design-pixel quads at this density.
    float PixelScale = 1.0f;
    void Clear() { Quads.clear(); }
    // Equal for two lists that draw the same; a frame whose list did not change need not be drawn again.
    std::uint64_t Signature() const;
};

// Adds one element's quads with its clip, group alpha and layer, dropping what is invisible or clipped away.
class UiPainter {
public:
    UiPainter(UiDrawList& list, std::optional<UiRect> clip, float alpha, int layer)
        : _list(list), _clip(clip), _alpha(alpha), _layer(layer) {}

    // `color` is straight alpha.
    void Rect(const UiRect& destination, const UiRect& uv, UiTextureRef texture, const glm::vec4& color);
    void Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, UiTextureRef texture,
              const glm::vec4& color);
    float PixelScale() const { return _list.PixelScale; }

private:
    UiDrawList& _list;
    std::optional<UiRect> _clip;
    float _alpha;
    int _layer;
};

}  // namespace plumerin
