// Shapes that rays can hit, on their object's layer, and the world's raycast that finds the nearest.
#pragma once

#include "engine/render/layer_mask.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"

#include <optional>

namespace plumerin {

class World;

// Shapes are in the object's space, scaled and turned with it. A shape without height is never hit, nor is one
// on an inactive object or a disabled collider.
class Collider : public Component {
public:
    // The distance along a world ray to the first hit, or nothing.
    std::optional<float> Raycast(const Ray& ray) const;

protected:
    virtual std::optional<float> IntersectLocal(const Ray& ray) const = 0;
    virtual bool IsFlat() const = 0;
};

// centre="x y z" size="w h d"
class BoxCollider : public Collider {
public:
    void Load(const TemplateAttributes& attributes);
    glm::vec3 Centre{0.0f};
    glm::vec3 Size{1.0f};

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
    bool IsFlat() const override { return Size.x <= 0.0f || Size.y <= 0.0f || Size.z <= 0.0f; }
};

// centre="x y z" radius
class SphereCollider : public Collider {
public:
    void Load(const TemplateAttributes& attributes);
    glm::vec3 Centre{0.0f};
    float Radius = 0.5f;

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
    bool IsFlat() const override { return Radius <= 0.0f; }
};

// A vertical hexagonal prism from its base: base="x y z" radius (centre to corner) height orientation="flat|pointy"
class HexPrismCollider : public Collider {
public:
    void Load(const TemplateAttributes& attributes);
    HexPrism Shape;

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
    bool IsFlat() const override { return Shape.Height <= 0.0f || Shape.Radius <= 0.0f; }
};

// A vertical cylinder from its base: base="x y z" radius height
class CylinderCollider : public Collider {
public:
    void Load(const TemplateAttributes& attributes);
    VerticalCylinder Shape;

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
    bool IsFlat() const override { return Shape.Height <= 0.0f || Shape.Radius <= 0.0f; }
};

struct RaycastHit {
    Handle<Collider> Collider;
    glm::vec3 Point{0.0f};
    float Distance = 0.0f;
};

// The nearest hit among the live colliders of the world's scenes whose object layer is in `mask`.
std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, LayerMask mask = AllLayers);

}  // namespace plumerin
