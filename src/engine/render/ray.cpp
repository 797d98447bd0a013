/*
 * Finds where a ray first meets a plane or a solid, as a distance in multiples of its direction's
 * length. The box, the prism and the cylinder narrow one interval of the ray, slab by slab, and
 * miss as soon as it is empty; the sphere and the plane are solved directly. A ray that starts
 * inside a solid hits it at distance 0.
 */
#include "engine/render/ray.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumerin {
namespace {

// The part of the ray between two parallel planes, narrowed step by step; a convex shape is where all overlap.
struct Span {
    // Starting at zero cuts off everything behind the origin.
    float Near = 0.0f;
    float Far = std::numeric_limits<float>::infinity();

    // Keeps the part where lo <= dot(point, axis) <= hi.
    bool Clip(const Ray& ray, const glm::vec3& axis, float lo, float hi) {
        const float start = glm::dot(ray.Origin, axis);
        const float speed = glm::dot(ray.Direction, axis);
        // A ray parallel to the planes never crosses them: it is between them for its whole length
        // or not at all. This also avoids dividing by zero.
        if (std::abs(speed) < 1e-12f) return start >= lo && start <= hi;
        float enter = (lo - start) / speed;
        float leave = (hi - start) / speed;
        // Against the axis the ray meets the high plane first. From 5 with speed -1 and planes at
        // 1 and 3, the distances come out as 4 and 2 and are swapped.
        if (enter > leave) std::swap(enter, leave);
        Near = std::max(Near, enter);
        Far = std::min(Far, leave);
        return Near <= Far;
    }
};

}  // namespace

std::optional<float> IntersectPlane(const Ray& ray, const glm::vec3& normal, const glm::vec3& point) {
    const float speed = glm::dot(ray.Direction, normal);
    // A parallel ray counts as a miss even when it lies in the plane.
    if (std::abs(speed) < 1e-12f) return std::nullopt;
    // The sign of the normal cancels out, so the plane is hit from either side.
    const float distance = glm::dot(point - ray.Origin, normal) / speed;
    if (distance < 0.0f) return std::nullopt;
    return distance;
}

std::optional<float> IntersectAabb(const Ray& ray, const glm::vec3& min, const glm::vec3& max) {
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 unit{0.0f};
        unit[axis] = 1.0f;
        if (!span.Clip(ray, unit, min[axis], max[axis])) return std::nullopt;
    }
    return span.Near;
}

// Solves the quadratic without its leading coefficient, which is 1 only for a direction of unit
// length; the ray must be normalized.
std::optional<float> IntersectSphere(const Ray& ray, const glm::vec3& centre, float radius) {
    const glm::vec3 offset = ray.Origin - centre;
    const float half = glm::dot(offset, ray.Direction);
    const float rest = glm::dot(offset, offset) - radius * radius;
    const float discriminant = half * half - rest;
    if (discriminant < 0.0f) return std::nullopt;
    const float root = std::sqrt(discriminant);
    // When even the far crossing lies behind the origin, so does the whole sphere.
    if (-half + root < 0.0f) return std::nullopt;
    return std::max(-half - root, 0.0f);
}

std::optional<float> IntersectHexPrism(const Ray& ray, const HexPrism& prism) {
    Span span;
    const float bottom = prism.BaseCentre.y;
    if (!span.Clip(ray, {0.0f, 1.0f, 0.0f}, bottom, bottom + prism.Height)) return std::nullopt;
    // Distance from the centre to an edge, with Radius reaching to a corner: radius 1 gives about
    // 0.866.
    const float apothem = prism.Radius * std::sqrt(3.0f) * 0.5f;
    // Opposite edges share an axis, so three slabs bound the hexagon.
    const auto normals = HexEdgeNormals(prism.Orientation);
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec3 axis{normals[i].x, 0.0f, normals[i].y};
        // The slab is centred on the prism's own position along this axis, not on the world
        // origin.
        const float centre = glm::dot(prism.BaseCentre, axis);
        if (!span.Clip(ray, axis, centre - apothem, centre + apothem)) return std::nullopt;
    }
    return span.Near;
}

std::optional<float> IntersectCylinder(const Ray& ray, const VerticalCylinder& cylinder) {
    Span span;
    const float bottom = cylinder.BaseCentre.y;
    if (!span.Clip(ray, {0.0f, 1.0f, 0.0f}, bottom, bottom + cylinder.Height)) return std::nullopt;
    // In the ground plane the ray is inside the circle between the roots of |o + t d|^2 = r^2.
    const glm::vec2 origin{ray.Origin.x - cylinder.BaseCentre.x, ray.Origin.z - cylinder.BaseCentre.z};
    const glm::vec2 direction{ray.Direction.x, ray.Direction.z};
    const float a = glm::dot(direction, direction);
    const float c = glm::dot(origin, origin) - cylinder.Radius * cylinder.Radius;
    // A vertical ray keeps its place in the ground plane, so it is inside the circle all along or
    // never, and the height slab alone sets the distance.
    if (a < 1e-12f) {
        if (c > 0.0f) return std::nullopt;
    } else {
        const float b = glm::dot(origin, direction);
        const float discriminant = b * b - a * c;
        if (discriminant < 0.0f) return std::nullopt;
        const float root = std::sqrt(discriminant);
        // Example: origin (-2, 0), direction (1, 0) and radius 1 give a = 1, b = -2, c = 3 and a
        // root of 1, so the ray is inside from 1 to 3.
        span.Near = std::max(span.Near, (-b - root) / a);
        span.Far = std::min(span.Far, (-b + root) / a);
        if (span.Near > span.Far) return std::nullopt;
    }
    return span.Near;
}

}  // namespace plumerin
