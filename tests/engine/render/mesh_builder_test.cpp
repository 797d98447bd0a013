/*
 * Checks that generated meshes are closed, wound outwards and of the right size, without comparing
 * them vertex by vertex. A table of shapes feeds one parameterised test, which builds each mesh,
 * runs the edge and winding checks, then compares bounds and enclosed volume with known values.
 * Two further tests look at the flat faces of a hex slab and at joining parts with a tint or a
 * mirroring transform.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace plumerin {
namespace {

using Key = std::tuple<long, long, long>;

// Rounds a position to a ten-thousandth of a unit, so that x = 0.50001 and x = 0.5 both become
// 5000. Corners split into several vertices for their normals, or differing by float noise, then
// count as one point, without which almost every hard edge would look open.
Key Weld(glm::vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

// A closed, consistently wound surface uses each directed edge once and its reverse once.
void ExpectClosedAndOutward(const MeshData& mesh) {
    // A failed ASSERT leaves only this helper; the test that called it goes on to its next line.
    ASSERT_FALSE(mesh.Indices.empty());
    ASSERT_EQ(mesh.Indices.size() % 3, 0u);
    std::map<std::pair<Key, Key>, int> edges;
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vertex* v[3];
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_LT(mesh.Indices[i + k], mesh.Vertices.size());
            v[k] = &mesh.Vertices[mesh.Indices[i + k]];
        }
        // The cross product points to the side from which the corners run counter-clockwise, and
        // its length is twice the triangle's area, so zero means a collapsed triangle.
        const glm::vec3 face = glm::cross(v[1]->Position - v[0]->Position, v[2]->Position - v[0]->Position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        for (std::size_t k = 0; k < 3; ++k) {
            // The edge is stored with its direction. Two neighbours wound alike cross their common
            // edge in opposite directions, so a count of 2 means a flipped or doubled triangle,
            // and a missing reverse means a hole.
            ++edges[{Weld(v[k]->Position), Weld(v[(k + 1) % 3]->Position)}];
            EXPECT_GT(glm::dot(glm::normalize(face), v[k]->Normal), 0.0f)
                << "vertex normal disagrees with winding in triangle " << i / 3;
            EXPECT_NEAR(glm::length(v[k]->Normal), 1.0f, 1e-4f);
        }
        // Adds the signed volume of the tetrahedron between the origin and this triangle. Over a
        // closed surface the parts outside cancel, so the sum is positive when faces point
        // outwards, wherever the origin lies.
        volume += glm::dot(v[0]->Position, glm::cross(v[1]->Position, v[2]->Position)) / 6.0f;
    }
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << "directed edge used " << count << " times";
        const auto reverse = edges.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != edges.end()) << "open edge";
    }
    EXPECT_GT(volume, 0.0f) << "faces point inwards";
}

// Size is the full extent on each axis and Volume the expected content. Tolerance is a fraction of
// Volume, not an absolute amount: 0.01 on 1.873 allows about 0.019. Make is a function, so a mesh
// is built only when its test runs.
struct PrimitiveCase {
    std::string Name;
    std::function<MeshData()> Make;
    glm::vec3 Size;
    float Volume;
    float Tolerance;
};

// Area of a regular hexagon from its centre-to-corner radius; radius 1 gives about 2.598.
float HexArea(float radius) { return 1.5f * std::sqrt(3.0f) * radius * radius; }

// The list is a local static, built on first call, so it is ready whenever the test registration
// below asks for it. Each Name becomes part of a test name, so it must be unique and hold only
// letters, digits or underscores.
const std::vector<PrimitiveCase>& Cases() {
    // Flat segments enclose less than the true curve, which is why curved shapes get wider
    // tolerances. The 32-sided cylinder holds about 1.56 where a true one holds 1.571, and the
    // fully rounded box is a coarse sphere of diameter 1, whose ideal volume is 0.5236. The
    // L-shaped extrusion is exact: a 2 by 2 square less one unit square, 1 high, gives 3.
    static const std::vector<PrimitiveCase> cases{
        {"SharpBox", [] { return MeshBuilder::Box({{1, 2, 3}}); }, {1, 2, 3}, 6.0f, 1e-4f},
        {"RoundedBox", [] { return MeshBuilder::Box({{2, 1, 1}, 0.2f, 3}); }, {2, 1, 1}, 1.873f, 0.01f},
        {"FullyRoundedBox", [] { return MeshBuilder::Box({{1, 1, 1}, 0.5f, 4}); }, {1, 1, 1}, 0.5236f, 0.05f},
        {"Cylinder", [] { return MeshBuilder::Cylinder({0.5f, 2.0f, 32}); }, {1, 2, 1}, 1.56f, 0.02f},
        {"HexPrism", [] { return MeshBuilder::Cylinder({1.0f, 1.0f, 6}); }, {2, 1, std::sqrt(3.0f)}, HexArea(1), 1e-3f},
        {"BevelledCylinder", [] { return MeshBuilder::Cylinder({0.5f, 1.0f, 24, 0.1f}); }, {1, 1, 1}, 0.77f, 0.02f},
        {"Cone", [] { return MeshBuilder::Cone({1.0f, 3.0f, 48}); }, {2, 3, 2}, 3.14f, 0.02f},
        {"Sphere", [] { return MeshBuilder::Sphere({1.0f, 32, 16}); }, {2, 2, 2}, 4.19f, 0.1f},
        {"Lathe",
         [] { return MeshBuilder::Lathe({{{0, 0}, {1, 0}, {1, 1}, {0.5f, 2}, {0, 2}}, 64}); },
         {2, 2, 2},
         5.4f,
         0.1f},
        {"ConcaveExtrusion",
         [] { return MeshBuilder::Extrusion({{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1.0f}); },
         {2, 1, 2},
         3.0f,
         1e-4f},
        {"BevelledExtrusion",
         [] { return MeshBuilder::Extrusion({{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1.0f, 0.2f, 3}); },
         {2, 1, 2},
         3.93f,
         0.03f},
        {"FlatTopSlab",
         [] { return MeshBuilder::HexSlab({1.0f, 0.2f, 0.05f, 3, HexOrientation::FlatTop}); },
         {2, 0.2f, std::sqrt(3.0f)},
         HexArea(1) * 0.2f,
         0.03f},
        {"PointyTopSlab",
         [] { return MeshBuilder::HexSlab({1.0f, 0.2f, 0.05f, 3, HexOrientation::PointyTop}); },
         {std::sqrt(3.0f), 0.2f, 2},
         HexArea(1) * 0.2f,
         0.03f},
    };
    return cases;
}

class Primitive : public testing::TestWithParam<PrimitiveCase> {};

// Sums the same signed tetrahedra as the closed-surface check, but returns the total for
// comparison. The result means something only for a closed mesh, and is negative if the faces
// point inwards.
float Volume(const MeshData& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const glm::vec3 a = mesh.Vertices[mesh.Indices[i]].Position;
        const glm::vec3 b = mesh.Vertices[mesh.Indices[i + 1]].Position;
        const glm::vec3 c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

TEST_P(Primitive, IsClosedWoundOutwardAndSized) {
    const auto& param = GetParam();
    const MeshData mesh = param.Make();
    ExpectClosedAndOutward(mesh);
    const Bounds bounds = mesh.ComputeBounds();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(bounds.Size()[axis], param.Size[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(Volume(mesh), param.Volume, param.Volume * param.Tolerance);
}

INSTANTIATE_TEST_SUITE_P(MeshBuilder, Primitive, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

TEST(MeshBuilder, SlabTopIsOneFlatFaceAndSidesAreFaceted) {
    const MeshData slab = MeshBuilder::HexSlab({1.0f, 0.2f, 0.05f, 3, HexOrientation::FlatTop});
    int up = 0;
    for (const auto& v : slab.Vertices) {
        // The slab is centred on y = 0, so a thickness of 0.2 puts its top at 0.1. A bevel vertex
        // with an upright normal would lie lower and fail here.
        if (v.Normal.y > 0.9999f) {
            EXPECT_NEAR(v.Position.y, 0.1f, 1e-5f) << "only the top is flat and facing up";
            ++up;
        }
        // The walls are flat per edge: a horizontal normal is one of the six edge normals.
        if (std::abs(v.Normal.y) < 1e-5f) {
            // Edge normals of a flat-top hexagon lie at 30 degrees plus multiples of 60. Adding
            // 720 keeps the value positive for fmod: -90 becomes 600, which leaves 0. Rounding may
            // land just below a multiple, hence the second test near 60.
            const float angle = std::atan2(v.Normal.z, v.Normal.x) * 180.0f / 3.14159265f;
            const float offset = std::fmod(angle - 30.0f + 720.0f, 60.0f);
            EXPECT_TRUE(offset < 0.01f || offset > 59.99f) << "wall normal at " << angle << " degrees";
        }
    }
    // A hexagonal top needs at least its six corners; a builder may add more, such as a centre.
    EXPECT_GE(up, 6);
}

TEST(MeshBuilder, AppendPlacesTintsAndKeepsMirroredPartsOutward) {
    MeshBuilder builder;
    builder.Append(MeshBuilder::Box({}), glm::translate(glm::mat4(1.0f), {5, 0, 0}), {1.0f, 0.5f, 0.0f, 1.0f});
    // Scaling x by -1 reverses the winding of every triangle, so Append has to turn them back, or
    // the closed-surface check finds normals against the winding. The box sits 5 units away, so
    // the two parts share no edges that could confuse the count.
    builder.Append(MeshBuilder::Cone({}), glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    const MeshData mesh = std::move(builder).Build();
    ExpectClosedAndOutward(mesh);
    const Bounds bounds = mesh.ComputeBounds();
    EXPECT_NEAR(bounds.Max.x, 5.5f, 1e-5f);
    EXPECT_NEAR(bounds.Min.x, -0.5f, 1e-5f);
    // The first vertex comes from the first part appended, the tinted box. Half of 255 is 127.5,
    // which is rounded up to 128 and not cut to 127.
    EXPECT_EQ(mesh.Vertices.front().Color, glm::u8vec4(255, 128, 0, 255));
}

}  // namespace
}  // namespace plumerin
