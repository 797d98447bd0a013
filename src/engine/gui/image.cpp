/*
 * Draws an element's sprite, or a flat colour when it names none, as quads handed to the painter.
 * Load reads the settings; Draw looks the sprite up again on each call, fits the rect if the
 * aspect is to be kept, and picks one of four ways to fill it: one quad, nine pieces, repeated
 * tiles, or a part cut by the fill amount. The cutting ways share UvAt, which keeps the texture in
 * step with the geometry. Positions are in design pixels with y growing downwards.
 */
#include "engine/gui/image.h"

#include "engine/base/log.h"
#include "engine/gui/ui_attributes.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// Its zero size and empty border let flat colour pass through each drawing path: FitAspect returns
// the rect unchanged, slicing leaves just the centre piece, and tiling draws one quad.
const UiSprite kFlat{UiTextureRef{}, {0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f}, {}};

// The point of `uv` at the same relative place as `point` in `rect`.
glm::vec2 UvAt(const UiRect& rect, const UiRect& uv, glm::vec2 point) {
    // An empty rect would divide by zero, so it maps to the start of the uv range.
    const glm::vec2 t = rect.Empty() ? glm::vec2(0.0f) : (point - rect.Min()) / rect.Size();
    return uv.Min() + t * uv.Size();
}

// Largest centred rect with the proportions of `size`: a 50 x 50 sprite in a 200 x 100 rect scales
// by min(4, 2) = 2 and becomes 100 x 100, set in by 50 at the left and right. A size or rect
// without area returns the rect as it is.
UiRect FitAspect(const UiRect& rect, glm::vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f || rect.Empty()) return rect;
    const float scale = std::min(rect.Width / size.x, rect.Height / size.y);
    const glm::vec2 fitted = size * scale;
    const glm::vec2 min = rect.Center() - fitted * 0.5f;
    return {min.x, min.y, fitted.x, fitted.y};
}

}  // namespace

// Null means that a named sprite was not found or that there is no sprite source; an empty name is
// no failure and gives the flat sprite.
const UiSprite* SpriteOrFlat(const UiServices& services, std::string_view name) {
    if (name.empty()) return &kFlat;
    return services.Sprites ? services.Sprites->FindSprite(name) : nullptr;
}

void Image::Load(const TemplateAttributes& attributes) {
    LoadGraphic(attributes, true);
    _sprite = attributes.String("sprite");
    Kind = Choice<Type>(
        attributes, "type",
        {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"tiled", Type::Tiled}, {"filled", Type::Filled}},
        Type::Simple);
    PreserveAspect = attributes.Bool("preserveAspect", false);
    Method = Choice<FillMethod>(
        attributes, "fillMethod",
        {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial}},
        FillMethod::Horizontal);
    // The default origin depends on the fill method, so the method has to be read first.
    const FillOrigin origin = Method == FillMethod::Horizontal ? FillOrigin::Left
                              : Method == FillMethod::Vertical ? FillOrigin::Bottom
                                                               : FillOrigin::Top;
    Origin = Choice<FillOrigin>(attributes, "fillOrigin",
                                {{"left", FillOrigin::Left},
                                 {"top", FillOrigin::Top},
                                 {"right", FillOrigin::Right},
                                 {"bottom", FillOrigin::Bottom}},
                                origin);
    Clockwise = attributes.Bool("clockwise", true);
    // Clamped because DrawFilled would reach outside the rect with a larger amount, and DrawRadial
    // would sweep more than one turn.
    FillAmount = std::clamp(attributes.Float("fill", 1.0f), 0.0f, 1.0f);
    FillCenter = attributes.Bool("fillCenter", true);
    BorderScale = attributes.Float("borderScale", 1.0f);
}

std::vector<std::string> Image::SpriteNames() const {
    if (_sprite.empty()) return {};
    return {_sprite};
}

const UiSprite* Image::Find(const UiServices& services) {
    const auto* sprite = SpriteOrFlat(services, _sprite);
    // Draw comes here each time, so the last reported name is remembered to log a missing sprite
    // once and not on every draw. Without a sprite source nothing is logged, as the name could not
    // be checked.
    if (!sprite && services.Sprites && _reported != _sprite) {
        _reported = _sprite;
        LogError(Object().Path() + ": no sprite '" + _sprite + "'");
    }
    return sprite;
}

// Flat colour and unresolved sprites have no size of their own and return nothing, which leaves
// the size to the layout.
std::optional<glm::vec2> Image::NaturalSize(const UiServices& services, float /*width*/) {
    if (_sprite.empty() || !services.Sprites) return {};
    const auto* sprite = services.Sprites->FindSprite(_sprite);
    if (!sprite) return {};
    return sprite->Size;
}

void Image::Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) {
    const auto* sprite = Find(services);
    if (!sprite) return;
    // Sliced and tiled images ignore PreserveAspect, since they fill any rect without stretching
    // the sprite as a whole.
    const UiRect rect = PreserveAspect && Kind != Type::Sliced && Kind != Type::Tiled
                            ? FitAspect(placement.Rect, sprite->Size)
                            : placement.Rect;
    switch (Kind) {
        case Type::Simple:
            painter.Rect(rect, sprite->Uv, sprite->Texture, Color);
            break;
        case Type::Sliced:
            // Slicing and tiling work from the sprite's own pixel size, so they need the
            // placement's scale to shrink or grow with the element; the other ways follow the rect
            // alone.
            DrawSliced(painter, *sprite, rect, placement.Scale);
            break;
        case Type::Tiled:
            DrawTiled(painter, *sprite, rect, placement.Scale);
            break;
        case Type::Filled:
            if (Method == FillMethod::Radial)
                DrawRadial(painter, *sprite, rect);
            else
                DrawFilled(painter, *sprite, rect);
            break;
    }
}

// Corners keep their size (shrunk together when the rect is too small for them); edges stretch one way.
void Image::DrawSliced(UiPainter& painter, const UiSprite& sprite, const UiRect& rect, float scale) const {
    const UiInsets& border = sprite.Border;
    const float wanted = scale * BorderScale;
    // Each axis shrinks by itself: borders of 20 + 20 in a rect 30 wide give 30 / 40 = 0.75, so
    // the corners are 15 wide and meet. Axes without a border skip the division.
    const float fitX = border.Horizontal() > 0.0f ? std::min(1.0f, rect.Width / (border.Horizontal() * wanted)) : 1.0f;
    const float fitY = border.Vertical() > 0.0f ? std::min(1.0f, rect.Height / (border.Vertical() * wanted)) : 1.0f;
    const float kx = wanted * fitX;
    const float ky = wanted * fitY;
    const float xs[4] = {rect.X, rect.X + border.Left * kx, rect.Right() - border.Right * kx, rect.Right()};
    const float ys[4] = {rect.Y, rect.Y + border.Top * ky, rect.Bottom() - border.Bottom * ky, rect.Bottom()};
    // Borders are given in sprite pixels, so this converts them to texture coordinates. The
    // texture cuts use the unscaled border: shrunken corners still show their whole picture.
    const glm::vec2 uvPerPixel =
        sprite.Size.x > 0.0f && sprite.Size.y > 0.0f ? sprite.Uv.Size() / sprite.Size : glm::vec2(0.0f);
    const UiRect& uv = sprite.Uv;
    const float us[4] = {uv.X, uv.X + border.Left * uvPerPixel.x, uv.Right() - border.Right * uvPerPixel.x, uv.Right()};
    const float vs[4] = {uv.Y, uv.Y + border.Top * uvPerPixel.y, uv.Bottom() - border.Bottom * uvPerPixel.y,
                         uv.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !FillCenter) continue;
            const UiRect piece = UiRect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Pieces vanish where a border is zero or the corners meet, and are not worth a quad.
            if (piece.Empty()) continue;
            painter.Rect(piece, UiRect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                         sprite.Texture, Color);
        }
    }
}

// Whole copies from the top left at the sprite's size; the last row and column are cut, texture and all.
void Image::DrawTiled(UiPainter& painter, const UiSprite& sprite, const UiRect& rect, float scale) const {
    const glm::vec2 tile = sprite.Size * scale * BorderScale;
    // Without a positive step the loops below would never end, so a sprite without a size is drawn
    // once over the whole rect.
    if (tile.x <= 0.0f || tile.y <= 0.0f) {
        painter.Rect(rect, sprite.Uv, sprite.Texture, Color);
        return;
    }
    for (float y = rect.Y; y < rect.Bottom(); y += tile.y) {
        for (float x = rect.X; x < rect.Right(); x += tile.x) {
            const UiRect whole{x, y, tile.x, tile.y};
            // A 64 wide tile in a 150 wide rect starts at 0, 64 and 128; the last is cut to 22 and
            // shows 22 / 64 of the texture's width.
            const UiRect piece = whole.Intersect(rect);
            painter.Rect(piece,
                         UiRect::FromMinMax(UvAt(whole, sprite.Uv, piece.Min()), UvAt(whole, sprite.Uv, piece.Max())),
                         sprite.Texture, Color);
        }
    }
}

// Keeps a strip of the rect and the matching strip of the texture, so the picture is uncovered and
// not squeezed. A rect 100 wide at 0.25 from the right keeps a width of 25 starting at 75.
// Horizontal fills start at the left for any origin but Right, vertical ones at the bottom for any
// but Top.
void Image::DrawFilled(UiPainter& painter, const UiSprite& sprite, const UiRect& rect) const {
    if (FillAmount <= 0.0f) return;
    UiRect part = rect;
    if (Method == FillMethod::Horizontal) {
        part.Width = rect.Width * FillAmount;
        if (Origin == FillOrigin::Right) part.X = rect.Right() - part.Width;
    } else {
        part.Height = rect.Height * FillAmount;
        if (Origin != FillOrigin::Top) part.Y = rect.Bottom() - part.Height;
    }
    painter.Rect(part, UiRect::FromMinMax(UvAt(rect, sprite.Uv, part.Min()), UvAt(rect, sprite.Uv, part.Max())),
                 sprite.Texture, Color);
}

// A fan from the centre to the rect's outline, through every corner the sweep passes.
void Image::DrawRadial(UiPainter& painter, const UiSprite& sprite, const UiRect& rect) const {
    if (FillAmount <= 0.0f || rect.Empty()) return;
    constexpr float kTurn = glm::two_pi<float>();
    // A quarter turn per origin, less one quarter: Left becomes -90 degrees, Top 0, which is
    // straight up.
    const float start = static_cast<float>(Origin) * kTurn * 0.25f - kTurn * 0.25f;  // left, top, right, bottom
    const float sweep = FillAmount * kTurn;
    const float sign = Clockwise ? 1.0f : -1.0f;
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    // Angles go clockwise on screen from straight up.
    const auto outline = [&](float angle) {
        const glm::vec2 direction(std::sin(angle), -std::cos(angle));
        // Distance along the ray to the vertical sides, and below to the horizontal ones; the
        // nearer one is where it leaves the rect. The huge value stands in for sides that a
        // parallel ray never meets.
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
        return centre + direction * std::min(tx, ty);
    };
    // Steps are angles travelled from the start, in whichever direction the sweep turns. In a
    // square filled to 0.5 clockwise from the top they are 0, 45, 135 and 180 degrees, which makes
    // three triangles.
    std::vector<float> steps{0.0f, sweep};
    for (const glm::vec2 corner : {glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
        // Scaled by the half size, so that the angle points at the real corner: about 63 degrees,
        // not 45, for the top right of a rect twice as wide as high.
        const float angle = std::atan2(corner.x * half.x, -corner.y * half.y);
        // Two turns are added because fmod keeps the sign of its input, and the difference can be
        // as low as minus one turn.
        const float step = std::fmod(sign * (angle - start) + 2.0f * kTurn, kTurn);
        if (step > 0.0f && step < sweep) steps.push_back(step);
    }
    // Corners were added in a fixed order after both ends of the sweep; neighbours must be in
    // sweep order to form triangles.
    std::sort(steps.begin(), steps.end());
    const glm::vec2 middle = UvAt(rect, sprite.Uv, centre);
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const glm::vec2 a = outline(start + sign * steps[i]);
        const glm::vec2 b = outline(start + sign * steps[i + 1]);
        const glm::vec2 ua = UvAt(rect, sprite.Uv, a);
        const glm::vec2 ub = UvAt(rect, sprite.Uv, b);
        // Kept clockwise on screen whichever way the sweep turns.
        if (Clockwise)
            painter.Quad({centre, a, b, b}, {middle, ua, ub, ub}, sprite.Texture, Color);
        else
            painter.Quad({centre, b, a, a}, {middle, ub, ua, ua}, sprite.Texture, Color);
    }
}

}  // namespace plumerin
