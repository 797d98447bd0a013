// Surfaces made by sweeping a 2D profile around a closed outline: the shared core of lathes, cylinders,
// extrusions and the tile slab.
#pragma once

#include "engine/render/mesh_data.h"

#include <glm/vec2.hpp>

#include <vector>

namespace plumerin {

// A profile point at offset d lands at Base + Miter * d in the ground plane (x, z).
struct OutlinePoint {
    glm::vec2 Base{0.0f};
    glm::vec2 Miter{0.0f};
};

struct SweepShape {
    // Counter-clockwise in (x, z).
    std::vector<OutlinePoint> Outline;
    // (offset along the miter, height), from the bottom cap to the top cap.
    std::vector<glm::vec2> Profile;
    // Turns sharper than this, around the outline or along the profile, get a hard edge.
    float CreaseDegrees = 40.0f;
};

// The swept surface with flat caps on the first and last rings, unless a ring shrinks to a point.
MeshData Sweep(const SweepShape& shape);

// Outline points for a circle (a lathe) with Base at the axis and the offset as radius.
std::vector<OutlinePoint> CircleOutline(int sides);

// Outline points for a polygon, whose offsets move its edges outward (positive) or inward (negative).
std::vector<OutlinePoint> PolygonOutline(const std::vector<glm::vec2>& polygon);

// A side wall from `bottom` to `top` with rounded bevels: offsets 0 on the wall, -bevel at the caps.
std::vector<glm::vec2> BevelledWallProfile(float bottom, float top, float bottomBevel, float topBevel, int segments);

}  // namespace plumerin
