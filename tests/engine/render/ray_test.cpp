/*
 * Checks the ray intersection functions against a table of shapes, probes and expected distances.
 * Each row of Cases wraps one intersection call in a function taking just the ray, so planes,
 * boxes, spheres, prisms and cylinders share a single parameterised test. A row without a distance
 * expects a miss.
 */
#include "engine/render/ray.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <functional>
#include <optional>
#include <string>

namespace plumerin {
namespace {

// Expected is measured along Probe from its origin, and std::nullopt means that the ray must miss.
// A ray starting inside a box counts as a hit at distance 0.
struct RayCase {
    std::string Name;
    std::function<std::optional<float>(const Ray&)> Test;
    Ray Probe;
    std::optional<float> Expected;
};

// The direction is normalised so that hit distances come out in world units: from y = 5 down to a
// plane at y = 2 gives 3. The two points must differ, as a zero vector has no direction.
Ray Toward(glm::vec3 from, glm::vec3 to) { return {from, glm::normalize(to - from)}; }

// The position is the middle of the base, not of the body: this prism fills y = 0 to 0.5, so a ray
// falling from y = 3 meets it after 2.5 and one passing at y = 0.6 misses.
const HexPrism FlatHex{{0, 0, 0}, 1.0f, 0.5f, HexOrientation::FlatTop};
const HexPrism PointyHex{{0, 0, 0}, 1.0f, 0.5f, HexOrientation::PointyTop};
// Stands on y = 1 and ends at y = 3. A ray 0.3 beside its axis meets the side where sqrt(0.5² -
// 0.3²) = 0.4 is left in depth, hence 5 - 0.4 = 4.6 for the off-centre probe.
const VerticalCylinder Pillar{{2, 1, 0}, 0.5f, 2.0f};

// A flat-top hex reaches its corner (1) along x but only its edge (0.866) along z; pointy-top the other way.
const std::vector<RayCase> Cases{
    {"PlaneFromAbove", [](const Ray& r) { return IntersectPlane(r, {0, 1, 0}, {0, 2, 0}); },
     Toward({0, 5, 0}, {0, 0, 0}), 3.0f},
    {"PlaneBehind", [](const Ray& r) { return IntersectPlane(r, {0, 1, 0}, {0, 2, 0}); }, Toward({0, 5, 0}, {0, 9, 0}),
     std::nullopt},
    {"PlaneParallel", [](const Ray& r) { return IntersectPlane(r, {0, 1, 0}, {0, 2, 0}); },
     Toward({0, 5, 0}, {1, 5, 0}), std::nullopt},
    {"BoxFront", [](const Ray& r) { return IntersectAabb(r, {-1, -1, -1}, {1, 1, 1}); }, Toward({0, 0, 5}, {0, 0, 0}),
     4.0f},
    {"BoxInside", [](const Ray& r) { return IntersectAabb(r, {-1, -1, -1}, {1, 1, 1}); }, Toward({0, 0, 0}, {0, 0, 1}),
     0.0f},
    {"BoxMissBeside", [](const Ray& r) { return IntersectAabb(r, {-1, -1, -1}, {1, 1, 1}); },
     Toward({1.5f, 0, 5}, {1.5f, 0, 0}), std::nullopt},
    {"BoxBehind", [](const Ray& r) { return IntersectAabb(r, {-1, -1, -1}, {1, 1, 1}); }, Toward({0, 0, 5}, {0, 0, 9}),
     std::nullopt},
    {"SphereFront", [](const Ray& r) { return IntersectSphere(r, {0, 0, 0}, 2.0f); }, Toward({0, 0, 5}, {0, 0, 0}),
     3.0f},
    {"SphereGrazeMiss", [](const Ray& r) { return IntersectSphere(r, {0, 0, 0}, 2.0f); },
     Toward({2.01f, 0, 5}, {2.01f, 0, 0}), std::nullopt},
    {"FlatHexCorner", [](const Ray& r) { return IntersectHexPrism(r, FlatHex); }, Toward({5, 0.25f, 0}, {0, 0.25f, 0}),
     4.0f},
    {"FlatHexEdge", [](const Ray& r) { return IntersectHexPrism(r, FlatHex); }, Toward({0, 0.25f, 5}, {0, 0.25f, 0}),
     5.0f - 0.8660254f},
    {"FlatHexMissNearEdge", [](const Ray& r) { return IntersectHexPrism(r, FlatHex); },
     Toward({0.1f, 0.25f, 0.9f}, {0.1f, 0.25f, 5}), std::nullopt},
    {"PointyHexCorner", [](const Ray& r) { return IntersectHexPrism(r, PointyHex); },
     Toward({0, 0.25f, 5}, {0, 0.25f, 0}), 4.0f},
    {"HexTop", [](const Ray& r) { return IntersectHexPrism(r, FlatHex); }, Toward({0.3f, 3, 0.3f}, {0.3f, 0, 0.3f}),
     2.5f},
    {"HexAboveMiss", [](const Ray& r) { return IntersectHexPrism(r, FlatHex); }, Toward({5, 0.6f, 0}, {0, 0.6f, 0}),
     std::nullopt},
    {"CylinderSide", [](const Ray& r) { return IntersectCylinder(r, Pillar); }, Toward({2, 2, 5}, {2, 2, 0}), 4.5f},
    {"CylinderTop", [](const Ray& r) { return IntersectCylinder(r, Pillar); }, Toward({2.2f, 6, 0}, {2.2f, 0, 0}),
     3.0f},
    {"CylinderUnderneathMiss", [](const Ray& r) { return IntersectCylinder(r, Pillar); },
     Toward({2, 0.5f, 5}, {2, 0.5f, 0}), std::nullopt},
    {"CylinderOffCentre", [](const Ray& r) { return IntersectCylinder(r, Pillar); }, Toward({2.3f, 2, 5}, {2.3f, 2, 0}),
     4.6f},
};

class RayShapes : public testing::TestWithParam<RayCase> {};

TEST_P(RayShapes, HitsAtTheExpectedDistance) {
    const auto& param = GetParam();
    const auto hit = param.Test(param.Probe);
    // Stops here on a mismatch, so a hit below implies that Expected holds a value to read.
    ASSERT_EQ(hit.has_value(), param.Expected.has_value());
    if (hit) EXPECT_NEAR(*hit, *param.Expected, 1e-3f);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ray, RayShapes, testing::ValuesIn(Cases), [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace plumerin
