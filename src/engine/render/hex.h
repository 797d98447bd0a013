// Hexagon corners in the ground plane (x, z), shared by the tile mesh and the cell picking.
#pragma once

#include <glm/vec2.hpp>

#include <array>

namespace plumerin {

// FlatTop has corners at 0, 60, ... degrees, PointyTop at 30, 90, ... degrees (angle from +x towards +z).
enum class HexOrientation { FlatTop, PointyTop };

// Corners at distance `radius` from the centre, counter-clockwise in (x, z).
std::array<glm::vec2, 6> HexCorners(float radius, HexOrientation orientation);

// The outward normals of the six edges, edge i running from corner i to corner i + 1.
std::array<glm::vec2, 6> HexEdgeNormals(HexOrientation orientation);

}  // namespace plumerin
