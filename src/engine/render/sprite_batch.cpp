/*
 * Turns sprites into a flat list of coloured triangles plus the sections that say how to draw
 * them. The draw calls check the clip, work out texture coordinates and a premultiplied colour,
 * and end in AddTriangle, which extends the last section or opens a new one. Space, clip and
 * opacity are state: a sprite takes whatever is current when it is drawn, and later changes leave
 * it alone. Clips and opacities are stacks whose top already combines the enclosing levels, so
 * pushes and pops must pair up.
 */
#include "engine/render/sprite_batch.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace plumerin {
namespace {

// Atlas pixels become fractions of the texture: in a 256 pixel wide texture, X 64 and Width 32
// give 0.25 and 0.125. The texture size must not be zero.
Rect ToUv(TextureRef texture, const Rect& source) {
    const glm::vec2 size{texture.Size};
    return {source.X / size.x, source.Y / size.y, source.Width / size.x, source.Height / size.y};
}

// The point of `uv` at the same place as `p` in `destination`.
glm::vec2 UvAt(const Rect& uv, const Rect& destination, glm::vec2 p) {
    const glm::vec2 t = (p - destination.Min()) / destination.Size();
    return uv.Min() + t * uv.Size();
}

// Where a ray from the centre, `angle` clockwise from straight up, leaves the rectangle.
glm::vec2 EdgePoint(const Rect& rect, float angle) {
    // Y grows downwards on screen, so up is negative: angle 0 gives (0, -1) and a quarter turn
    // gives (1, 0).
    const glm::vec2 direction{std::sin(angle), -std::cos(angle)};
    const glm::vec2 half = rect.Size() * 0.5f;
    // Distance along the ray to the vertical and to the horizontal sides; the nearer one is where
    // it leaves. A ray almost parallel to a pair of sides gets a huge distance instead of a
    // division by nearly zero, so the other pair wins. In a 100 by 40 rectangle, a quarter turn
    // gives tx 50 and ty 1e30, which lands on the right edge.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(tx, ty);
}

}  // namespace

void SpriteBatch::Clear() {
    _vertices.clear();
    _sections.clear();
    // Each stack keeps one base entry, because the drawing code reads back() without checking for
    // empty.
    _spaces.assign(1, SpriteSpace{});
    _clips.assign(1, std::nullopt);
    _alphas.assign(1, 1.0f);
    _density = 1.0f;
}

void SpriteBatch::UseScreenSpace(float pixelDensity) {
    // Remembered for UseWorldSpace as well: clips stay in design pixels there, and the renderer
    // needs the density to scale them.
    _density = pixelDensity;
    UseSpace({true, pixelDensity, glm::mat4(1.0f)});
}

void SpriteBatch::UseWorldSpace(const glm::mat4& viewProjection) { UseSpace({false, _density, viewProjection}); }

void SpriteBatch::UseSpace(const SpriteSpace& space) {
    // Only the latest space is compared. Sections refer to spaces by index, so earlier entries
    // must stay in place, and going from screen to world and back adds a new entry instead of
    // reusing the first.
    const auto& last = _spaces.back();
    if (last.Screen == space.Screen && last.PixelDensity == space.PixelDensity &&
        last.ViewProjection == space.ViewProjection) {
        return;
    }
    _spaces.push_back(space);
}

void SpriteBatch::PushClip(const Rect& designRect) {
    const auto& outer = _clips.back();
    // Storing the overlap means the top entry alone is the clip in force, and a pop brings back
    // the outer one unchanged.
    _clips.push_back(outer ? outer->Intersect(designRect) : designRect);
}

void SpriteBatch::PopClip() {
    // The base entry stays, so a surplus pop does nothing.
    if (_clips.size() > 1) _clips.pop_back();
}

// Holds the running product: pushing 0.5 twice draws at 0.25, and one pop returns to 0.5.
void SpriteBatch::PushAlpha(float alpha) { _alphas.push_back(_alphas.back() * glm::clamp(alpha, 0.0f, 1.0f)); }

void SpriteBatch::PopAlpha() {
    if (_alphas.size() > 1) _alphas.pop_back();
}

bool SpriteBatch::Culled(const Rect& destination) const {
    const auto& clip = _clips.back();
    if (!clip) return false;
    // World-space rectangles can't be compared with a clip in design pixels, so there only an
    // empty clip drops a sprite and the scissor box does the rest.
    return clip->Empty() || (_spaces.back().Screen && !clip->Overlaps(destination));
}

glm::u8vec4 SpriteBatch::Premultiplied(const glm::vec4& tint) const {
    const float alpha = tint.a * _alphas.back();
    const glm::vec4 color{glm::vec3(tint) * alpha, alpha};
    // The conversion to bytes truncates, so adding 0.5 rounds, and clamping first keeps values
    // within a byte. Tint (1, 0.5, 0, 0.5) under a group opacity of 0.5 becomes (0.25, 0.125, 0,
    // 0.25), stored as (64, 32, 0, 64).
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void SpriteBatch::DrawMapped(TextureRef texture, const std::array<glm::vec3, 4>& corners,
                             const std::array<glm::vec2, 4>& uvs, glm::u8vec4 premultiplied) {
    const auto& clip = _clips.back();
    if (clip.has_value() && clip->Empty()) return;
    const float alpha = _alphas.back();
    // The colour is premultiplied already, so the group opacity scales all four channels: at 0.5,
    // a byte of 200 becomes 100.
    const glm::u8vec4 color = alpha >= 1.0f ? premultiplied : glm::u8vec4(glm::vec4(premultiplied) * alpha + 0.5f);
    const Corner a{corners[0], uvs[0]};
    const Corner b{corners[1], uvs[1]};
    const Corner c{corners[2], uvs[2]};
    const Corner d{corners[3], uvs[3]};
    AddTriangle(texture, a, b, c, color);
    AddTriangle(texture, a, c, d, color);
}

void SpriteBatch::AddTriangle(TextureRef texture, const Corner& a, const Corner& b, const Corner& c,
                              glm::u8vec4 color) {
    const std::size_t space = _spaces.size() - 1;
    const auto& clip = _clips.back();
    // Only the last section can grow, since its vertices must be consecutive and overlapping
    // sprites must keep their order. Textures drawn as A, B, A make three sections. Colour is
    // stored per vertex, so a change of tint or opacity does not split one.
    if (_sections.empty() || _sections.back().Texture != texture || _sections.back().Clip != clip ||
        _sections.back().Space != space) {
        _sections.push_back({texture, clip, space, _vertices.size(), 0});
    }
    for (const Corner* corner : {&a, &b, &c}) _vertices.push_back({corner->Position, corner->Uv, color});
    _sections.back().Count += 3;
}

void SpriteBatch::AddRect(TextureRef texture, const Rect& uv, const Rect& destination, glm::u8vec4 color) {
    if (destination.Empty()) return;
    const Corner topLeft{{destination.X, destination.Y, 0.0f}, uv.Min()};
    const Corner topRight{{destination.Right(), destination.Y, 0.0f}, {uv.Right(), uv.Y}};
    const Corner bottomRight{{destination.Right(), destination.Bottom(), 0.0f}, {uv.Right(), uv.Bottom()}};
    const Corner bottomLeft{{destination.X, destination.Bottom(), 0.0f}, {uv.X, uv.Bottom()}};
    AddTriangle(texture, topLeft, topRight, bottomRight, color);
    AddTriangle(texture, topLeft, bottomRight, bottomLeft, color);
}

void SpriteBatch::Draw(TextureRef texture, const Rect& source, const Rect& destination, const glm::vec4& tint) {
    if (Culled(destination)) return;
    AddRect(texture, ToUv(texture, source), destination, Premultiplied(tint));
}

void SpriteBatch::DrawQuad(TextureRef texture, const Rect& source, const std::array<glm::vec3, 4>& corners,
                           const glm::vec4& tint) {
    const auto& clip = _clips.back();
    // The corners may be rotated or in world units, so there is no rectangle to test against the
    // clip; only an empty clip is caught here.
    if (clip.has_value() && clip->Empty()) return;
    const Rect uv = ToUv(texture, source);
    const Corner topLeft{corners[0], uv.Min()};
    const Corner topRight{corners[1], {uv.Right(), uv.Y}};
    const Corner bottomRight{corners[2], {uv.Right(), uv.Bottom()}};
    const Corner bottomLeft{corners[3], {uv.X, uv.Bottom()}};
    const glm::u8vec4 color = Premultiplied(tint);
    AddTriangle(texture, topLeft, topRight, bottomRight, color);
    AddTriangle(texture, topLeft, bottomRight, bottomLeft, color);
}

void SpriteBatch::DrawNineSlice(TextureRef texture, const Rect& source, const NineSliceBorders& borders,
                                const Rect& destination, const glm::vec4& tint, float borderScale) {
    if (Culled(destination)) return;
    // Borders too wide for the destination shrink together, so the corners stay round rather than overlap.
    const float across = (borders.Left + borders.Right) * borderScale;
    const float down = (borders.Top + borders.Bottom) * borderScale;
    // With side borders of 20 each at scale 1 and a destination 30 wide, across is 40 and fit is
    // 0.75: the borders shrink to 15 each and the middle column has no width, so AddRect drops it.
    // The smaller ratio applies to both axes, which keeps the corners in proportion. Zero borders
    // skip the division.
    const float fit = std::min(
        {1.0f, across > 0.0f ? destination.Width / across : 1.0f, down > 0.0f ? destination.Height / down : 1.0f});
    const float scale = borderScale * fit;
    // The source is cut at the unscaled borders, in atlas pixels; only the destination cuts use
    // the scale.
    const std::array<float, 4> sourceX{source.X, source.X + borders.Left, source.Right() - borders.Right,
                                       source.Right()};
    const std::array<float, 4> sourceY{source.Y, source.Y + borders.Top, source.Bottom() - borders.Bottom,
                                       source.Bottom()};
    const std::array<float, 4> x{destination.X, destination.X + borders.Left * scale,
                                 destination.Right() - borders.Right * scale, destination.Right()};
    const std::array<float, 4> y{destination.Y, destination.Y + borders.Top * scale,
                                 destination.Bottom() - borders.Bottom * scale, destination.Bottom()};
    const glm::u8vec4 color = Premultiplied(tint);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                            sourceY[row + 1] - sourceY[row]};
            const Rect to{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            AddRect(texture, ToUv(texture, from), to, color);
        }
    }
}

void SpriteBatch::DrawFilled(TextureRef texture, const Rect& source, const Rect& destination, FillMethod method,
                             float amount, const glm::vec4& tint) {
    amount = glm::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || Culled(destination)) return;
    const Rect uv = ToUv(texture, source);
    const glm::u8vec4 color = Premultiplied(tint);
    if (method == FillMethod::Horizontal) {
        const Rect shown{destination.X, destination.Y, destination.Width * amount, destination.Height};
        // The texture is cropped by the same share as the rectangle, so the sprite is revealed
        // rather than squashed.
        AddRect(texture, {uv.X, uv.Y, uv.Width * amount, uv.Height}, shown, color);
        return;
    }
    if (method == FillMethod::Vertical) {
        const float height = destination.Height * amount;
        // At amount 0.25, a sprite 100 high shows its lowest 25 pixels with the bottom quarter of
        // the texture.
        const Rect shown{destination.X, destination.Bottom() - height, destination.Width, height};
        AddRect(texture, {uv.X, uv.Bottom() - uv.Height * amount, uv.Width, uv.Height * amount}, shown, color);
        return;
    }
    // A fan from the centre, with a point at every corner passed so the edges stay straight.
    const float end = amount * glm::two_pi<float>();
    // Angle from straight up to the top right corner: 45 degrees for a square, about 63 when the
    // width is twice the height. The list below mirrors it to the other corners in clockwise
    // order, so the angles come out sorted.
    const float cornerAngle = std::atan2(destination.Width, destination.Height);
    std::vector<float> angles{0.0f};
    for (const float corner : {cornerAngle, glm::pi<float>() - cornerAngle, glm::pi<float>() + cornerAngle,
                               glm::two_pi<float>() - cornerAngle}) {
        // A corner exactly at the end is left out because the end is added anyway, and a repeated
        // angle would make an empty triangle. A square at amount 0.5 gets 0, 45, 135 and 180
        // degrees, three triangles in all.
        if (corner < end) angles.push_back(corner);
    }
    angles.push_back(end);
    const auto corner = [&](glm::vec2 p) { return Corner{{p, 0.0f}, UvAt(uv, destination, p)}; };
    const Corner centre = corner(destination.Center());
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        AddTriangle(texture, centre, corner(EdgePoint(destination, angles[i])),
                    corner(EdgePoint(destination, angles[i + 1])), color);
    }
}

}  // namespace plumerin
