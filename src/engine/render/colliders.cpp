/*
 * Tests world rays against colliders by carrying each ray into the collider's own space, where the
 * shape is upright and unscaled. The shared Raycast does that conversion and turns the distance
 * back into world units, so a shape only supplies its local intersection and tells when it is
 * flat. The world's search runs this over the live colliders on the masked layers and keeps the
 * closest hit.
 */
#include "engine/render/colliders.h"

#include "engine/render/mesh_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace plumerin {
std::optional<float> Collider::Raycast(const Ray& ray) const {
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    // A scale of zero on any axis squashes the shape flat, and leaves no inverse.
    if (IsFlat() || std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // The w of 1 lets the object's translation act on the origin; the 0 below keeps it off the
    // direction.
    const glm::vec3 origin{toLocal * glm::vec4(ray.Origin, 1.0f)};
    const glm::vec3 direction{toLocal * glm::vec4(ray.Direction, 0.0f)};
    // Local distances count in local units; one world unit along the ray is |direction| of them.
    const float stretch = glm::length(direction);
    const auto local = IntersectLocal({origin, direction / stretch});
    if (!local) return std::nullopt;
    // For a ray of unit direction, an object scaled by 2 has a stretch of 0.5, so a hit 3 local
    // units along lies 3 / 0.5 = 6 world units away.
    return *local / stretch;
}

void BoxCollider::Load(const TemplateAttributes& attributes) {
    Centre = attributes.Vec3("centre", Centre);
    Size = attributes.Vec3("size", Size);
}

std::optional<float> BoxCollider::IntersectLocal(const Ray& ray) const {
    // Centre is the middle of the box, so a size of 2 reaches 1 to each side. Raycast has already
    // turned away sizes of zero or less, which keeps the minimum below the maximum.
    return IntersectAabb(ray, Centre - Size * 0.5f, Centre + Size * 0.5f);
}

void SphereCollider::Load(const TemplateAttributes& attributes) {
    Centre = attributes.Vec3("centre", Centre);
    Radius = attributes.Float("radius", Radius);
}

std::optional<float> SphereCollider::IntersectLocal(const Ray& ray) const {
    return IntersectSphere(ray, Centre, Radius);
}

void HexPrismCollider::Load(const TemplateAttributes& attributes) {
    Shape.BaseCentre = attributes.Vec3("base", Shape.BaseCentre);
    Shape.Radius = attributes.Float("radius", Shape.Radius);
    Shape.Height = attributes.Float("height", Shape.Height);
    Shape.Orientation = LoadHexOrientation(attributes);
}

std::optional<float> HexPrismCollider::IntersectLocal(const Ray& ray) const { return IntersectHexPrism(ray, Shape); }

void CylinderCollider::Load(const TemplateAttributes& attributes) {
    Shape.BaseCentre = attributes.Vec3("base", Shape.BaseCentre);
    Shape.Radius = attributes.Float("radius", Shape.Radius);
    Shape.Height = attributes.Float("height", Shape.Height);
}

std::optional<float> CylinderCollider::IntersectLocal(const Ray& ray) const { return IntersectCylinder(ray, Shape); }

std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    for (const auto& scene : world.Scenes()) {
        // Only the active part of each tree is visited.
        for (auto* collider : scene->Root().GetComponentsInChildren<Collider>()) {
            if (!collider->IsActiveAndEnabled() || !InMask(mask, collider->Object().Layer())) continue;
            const auto distance = collider->Raycast(ray);
            // On equal distances the collider found first stays, so scene order and then tree
            // order settle a tie.
            if (!distance || (nearest && nearest->Distance <= *distance)) continue;
            nearest = RaycastHit{Handle<Collider>(collider), ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace plumerin
