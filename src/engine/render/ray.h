// Rays and the shapes that colliders are made of. Each test gives the distance along the ray to the first
// hit, 0 when the ray starts inside, or nothing when it misses or the shape lies behind.
#pragma once

#include "engine/render/hex.h"

#include <glm/vec3.hpp>

#include <optional>

namespace plumerin {

struct Ray {
    glm::vec3 Origin{0.0f};
    // Unit length.
    glm::vec3 Direction{0.0f, 0.0f, -1.0f};

    glm::vec3 At(float distance) const { return Origin + Direction * distance; }
};

// Hits from either side; nothing when the ray runs parallel to the plane.
std::optional<float> IntersectPlane(const Ray& ray, const glm::vec3& normal, const glm::vec3& point);
std::optional<float> IntersectAabb(const Ray& ray, const glm::vec3& min, const glm::vec3& max);
std::optional<float> IntersectSphere(const Ray& ray, const glm::vec3& centre, float radius);

// A hexagonal prism standing on the ground plane; Radius is centre to corner.
struct HexPrism {
    glm::vec3 BaseCentre{0.0f};
    float Radius = 0.5f;
    float Height = 1.0f;
    HexOrientation Orientation = HexOrientation::FlatTop;
};
std::optional<float> IntersectHexPrism(const Ray& ray, const HexPrism& prism);

struct VerticalCylinder {
    glm::vec3 BaseCentre{0.0f};
    float Radius = 0.5f;
    float Height = 1.0f;
};
std::optional<float> IntersectCylinder(const Ray& ray, const VerticalCylinder& cylinder);

}  // namespace plumerin
