/*
 * Collects quads into the draw list and condenses the list into a hash, so that a frame can be
 * compared with the one before. UiPainter::Rect turns a rectangle into four corners and passes
 * them to Quad, where fading, culling and premultiplying happen for both. Signature then reads
 * what Quad stored, in list order.
 */
#include "engine/gui/draw_list.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

namespace plumerin {

namespace {

// FNV-1a over the bytes of the values that decide what a quad looks like.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

}  // namespace

// Fields are mixed one by one because hashing a whole quad would take in padding and the
// unspecified bytes of an empty optional. A missing clip is hashed as a rect of -1s for the same
// reason.
std::uint64_t UiDrawList::Signature() const {
    std::uint64_t hash = 14695981039346656037ull;
    Mix(hash, &PixelScale, sizeof(PixelScale));
    for (const auto& quad : Quads) {
        Mix(hash, quad.Corners.data(), sizeof(quad.Corners));
        Mix(hash, quad.Uvs.data(), sizeof(quad.Uvs));
        Mix(hash, &quad.Texture.Kind, sizeof(quad.Texture.Kind));
        Mix(hash, &quad.Texture.Page, sizeof(quad.Texture.Page));
        Mix(hash, &quad.Color, sizeof(quad.Color));
        const UiRect clip = quad.Clip.value_or(UiRect{-1, -1, -1, -1});
        Mix(hash, &clip, sizeof(clip));
        Mix(hash, &quad.Layer, sizeof(quad.Layer));
    }
    return hash;
}

void UiPainter::Rect(const UiRect& destination, const UiRect& uv, UiTextureRef texture, const glm::vec4& color) {
    const glm::vec2 a = destination.Min();
    const glm::vec2 b = destination.Max();
    const glm::vec2 u = uv.Min();
    const glm::vec2 v = uv.Max();
    Quad({a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)}, {u, glm::vec2(v.x, u.y), v, glm::vec2(u.x, v.y)}, texture,
         color);
}

void UiPainter::Quad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, UiTextureRef texture,
                     const glm::vec4& color) {
    // Premultiplies: colour (1, 0.5, 0, 0.5) under group alpha 0.5 is stored as (0.25, 0.125, 0,
    // 0.25).
    const float alpha = color.a * _alpha;
    if (alpha <= 0.0f) return;
    if (_clip) {
        glm::vec2 min = corners[0];
        glm::vec2 max = corners[0];
        for (const auto& corner : corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
        // Tests only the bounding box, so a quad that is partly outside is kept whole and carries
        // its clip along.
        if (!_clip->Overlaps(UiRect::FromMinMax(min, max))) return;
    }
    _list.Quads.push_back({corners, uvs, texture, glm::vec4(glm::vec3(color) * alpha, alpha), _clip, _layer});
}

}  // namespace plumerin
