// The interface and world-space text as textured, tinted triangles from atlases, collected in submission
// order into sections that share a texture, a clip and a space. Colours are premultiplied.
#pragma once

#include "engine/render/rect.h"
#include "engine/render/texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

struct SpriteVertex {
    glm::vec3 Position{0.0f};
    glm::vec2 Uv{0.0f};
    glm::u8vec4 Color{255};
};

// Screen space counts design pixels from the top left, drawn at PixelDensity framebuffer pixels each.
struct SpriteSpace {
    bool Screen = true;
    float PixelDensity = 1.0f;
    glm::mat4 ViewProjection{1.0f};
};

// One draw call's worth: consecutive vertices that share all of these.
struct SpriteSection {
    TextureRef Texture;
    // In design pixels; none draws unclipped.
    std::optional<Rect> Clip;
    std::size_t Space = 0;
    std::size_t First = 0;
    std::size_t Count = 0;
};

// How much of a nine-slice source is border, in atlas pixels.
struct NineSliceBorders {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

// Horizontal grows from the left, Vertical from the bottom, Radial clockwise from twelve o'clock.
enum class FillMethod { Horizontal, Vertical, Radial };

class SpriteBatch {
public:
    SpriteBatch() { Clear(); }

    // Forgets everything drawn and returns to screen space at density 1, unclipped, fully opaque.
    void Clear();
    void UseScreenSpace(float pixelDensity);
    // Following sprites take positions in world units, such as labels over the board.
    void UseWorldSpace(const glm::mat4& viewProjection);

    // Clips to the overlap with any enclosing clip; sprites wholly outside are dropped here.
    void PushClip(const Rect& designRect);
    void PopClip();
    // Multiplies the opacity of everything drawn until the matching pop, like a group fading as one.
    void PushAlpha(float alpha);
    void PopAlpha();

    // `source` is in atlas pixels; the tint is straight alpha.
    void Draw(TextureRef texture, const Rect& source, const Rect& destination, const glm::vec4& tint = glm::vec4(1.0f));
    // Corners from the top left, clockwise on screen; for rotated sprites, particles and world quads.
    void DrawQuad(TextureRef texture, const Rect& source, const std::array<glm::vec3, 4>& corners,
                  const glm::vec4& tint = glm::vec4(1.0f));
    // Corners and their texture coordinates given one by one (0..1 across the texture), with a premultiplied colour;
    // for quads that arrive already mapped, such as an interface's draw list.
    void DrawMapped(TextureRef texture, const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                    glm::u8vec4 premultiplied);
    // Corners keep their size (times `borderScale`, shrunk to fit), edges stretch one way and the middle both.
    void DrawNineSlice(TextureRef texture, const Rect& source, const NineSliceBorders& borders, const Rect& destination,
                       const glm::vec4& tint = glm::vec4(1.0f), float borderScale = 1.0f);
    // Shows `amount` (0 to 1) of the sprite, for bars and timers.
    void DrawFilled(TextureRef texture, const Rect& source, const Rect& destination, FillMethod method, float amount,
                    const glm::vec4& tint = glm::vec4(1.0f));

    std::span<const SpriteVertex> Vertices() const { return _vertices; }
    std::span<const SpriteSection> Sections() const { return _sections; }
    std::span<const SpriteSpace> Spaces() const { return _spaces; }

private:
    struct Corner {
        glm::vec3 Position;
        glm::vec2 Uv;
    };

    // A space equal to the current one keeps the current section going.
    void UseSpace(const SpriteSpace& space);
    bool Culled(const Rect& destination) const;
    glm::u8vec4 Premultiplied(const glm::vec4& tint) const;
    void AddTriangle(TextureRef texture, const Corner& a, const Corner& b, const Corner& c, glm::u8vec4 color);
    void AddRect(TextureRef texture, const Rect& uv, const Rect& destination, glm::u8vec4 color);

    std::vector<SpriteVertex> _vertices;
    std::vector<SpriteSection> _sections;
    std::vector<SpriteSpace> _spaces;
    std::vector<std::optional<Rect>> _clips;
    std::vector<float> _alphas;
    float _density = 1.0f;
};

}  // namespace plumerin
