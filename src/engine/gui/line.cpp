/*
 * Draws a path as separate quads, one for each segment of non-zero length. Load reads the points
 * as a flat list of numbers and stores them in pairs; Draw scales them by the placement and
 * measures them from the rect's top left, so they move with the element. With fewer than two
 * points nothing is drawn.
 */
#include "engine/gui/line.h"

#include <glm/geometric.hpp>

#include <cstddef>

namespace plumerin {

void Line::Load(const TemplateAttributes& attributes) {
    LoadGraphic(attributes, false);
    Width = attributes.Float("width", Width);
    Sprite = attributes.String("sprite");
    const auto numbers = attributes.Floats("points");
    if (numbers.size() % 2 != 0) attributes.Fail("points", "needs pairs of numbers: \"x y x y ...\"");
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2)
        Points.emplace_back(numbers[index], numbers[index + 1]);
}

std::vector<std::string> Line::SpriteNames() const {
    if (Sprite.empty()) return {};
    return {Sprite};
}

// Each segment is a quad reaching half a width past its ends, which fills the joints between segments.
void Line::Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) {
    const UiSprite* sprite = SpriteOrFlat(services, Sprite);
    if (!sprite) return;
    const float half = Width * 0.5f * placement.Scale;
    const UiRect& uv = sprite->Uv;
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        const glm::vec2 a = placement.Rect.Min() + Points[i] * placement.Scale;
        const glm::vec2 b = placement.Rect.Min() + Points[i + 1] * placement.Scale;
        const float length = glm::length(b - a);
        // Two equal points would divide by zero below.
        if (length <= 0.0f) continue;
        const glm::vec2 along = (b - a) / length * half;
        // Both vectors are half a width long, at right angles. With width 6 and scale 1, a segment
        // from (0, 0) to (10, 0) covers (-3, -3) to (13, 3).
        const glm::vec2 across(-along.y, along.x);
        painter.Quad({a - along - across, b + along - across, b + along + across, a - along + across},
                     {uv.Min(), glm::vec2(uv.Right(), uv.Y), uv.Max(), glm::vec2(uv.X, uv.Bottom())}, sprite->Texture,
                     Color);
    }
}

}  // namespace plumerin
