// Triangles that fill a simple polygon, for caps of extrusions and flat interface shapes.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace plumerin {

// Twice the signed area: positive when the points run counter-clockwise (x right, y up).
float SignedArea2(std::span<const glm::vec2> polygon);

// Ear clipping of a simple polygon given counter-clockwise; returns index triples, counter-clockwise too.
std::vector<std::uint32_t> TriangulatePolygon(std::span<const glm::vec2> polygon);

}  // namespace plumerin
