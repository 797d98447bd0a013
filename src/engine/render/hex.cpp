/*
 * Corners and edge normals both come from one helper that spaces six unit vectors 60 degrees
 * apart; they differ only in starting angle and length.
 */
#include "engine/render/hex.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace plumerin {
namespace {

std::array<glm::vec2, 6> Directions(float firstDegrees) {
    std::array<glm::vec2, 6> directions{};
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(firstDegrees + 60.0f * static_cast<float>(i));
        directions[static_cast<std::size_t>(i)] = {std::cos(angle), std::sin(angle)};
    }
    return directions;
}

float FirstCornerDegrees(HexOrientation orientation) { return orientation == HexOrientation::FlatTop ? 0.0f : 30.0f; }

}  // namespace

std::array<glm::vec2, 6> HexCorners(float radius, HexOrientation orientation) {
    auto corners = Directions(FirstCornerDegrees(orientation));
    for (auto& corner : corners) corner *= radius;
    return corners;
}

std::array<glm::vec2, 6> HexEdgeNormals(HexOrientation orientation) {
    // An edge's normal points halfway between its two corners: FlatTop edge 0 joins the corners at
    // 0 and 60 degrees and faces 30.
    return Directions(FirstCornerDegrees(orientation) + 30.0f);
}

}  // namespace plumerin
