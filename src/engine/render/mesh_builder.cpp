/*
 * Turns shape descriptions into indexed triangle meshes by two routes. Boxes are built here, as
 * six separate grids whose outer points are rounded onto the bevel. Everything else becomes an
 * outline and a bottom-to-top profile handed to Sweep, with cylinders, cones and spheres going
 * through Lathe first. Bevels and counts are clamped before use, so oversized bevels and too few
 * segments, sides or rings still give a shape.
 */
#include "engine/render/mesh_builder.h"

#include "engine/render/sweep.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// Grid lines along one axis of a rounded box: dense in the bevels, none across the flat middle.
std::vector<float> BoxAxisLines(float half, float radius, int segments) {
    if (radius <= 0.0f) return {-half, half};
    std::vector<float> lines;
    // With half 0.5, radius 0.1 and 2 segments this gives -0.5, -0.471 and -0.4; the loop below
    // mirrors them to 0.4, 0.471 and 0.5.
    for (int k = 0; k <= segments; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        // The last line must sit exactly on the flat part, or the two middle lines leave a sliver between them.
        lines.push_back(-(half - radius) - (k == segments ? 0.0f : radius * std::cos(angle)));
    }
    for (int k = segments; k >= 0; --k) lines.push_back(-lines[static_cast<std::size_t>(k)]);
    return lines;
}

// One side of the box: Axis is held at Sign times the half size while the grid runs along U and V.
struct BoxFace {
    int Axis;
    float Sign;
    int U;
    int V;
};

// U x V points out of each face, so the grid's triangles wind counter-clockwise seen from outside.
constexpr BoxFace BoxFaces[] = {{0, 1.0f, 1, 2},  {0, -1.0f, 2, 1}, {1, 1.0f, 2, 0},
                                {1, -1.0f, 0, 2}, {2, 1.0f, 0, 1},  {2, -1.0f, 1, 0}};

void AddBoxFace(MeshData& mesh, const BoxFace& face, glm::vec3 half, float radius,
                const std::vector<std::vector<float>>& lines) {
    const glm::vec3 inner = half - radius;
    const auto& us = lines[static_cast<std::size_t>(face.U)];
    const auto& vs = lines[static_cast<std::size_t>(face.V)];
    // Indices count from here because all six faces share one mesh.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (std::size_t i = 0; i < us.size(); ++i) {
        for (std::size_t j = 0; j < vs.size(); ++j) {
            glm::vec3 q{0.0f};
            q[face.Axis] = face.Sign * half[face.Axis];
            q[face.U] = us[i];
            q[face.V] = vs[j];
            // Points past the inner box are pushed onto a sphere of the bevel radius around it.
            const glm::vec3 core = glm::clamp(q, -inner, inner);
            glm::vec3 normal{0.0f};
            normal[face.Axis] = face.Sign;
            // q lies on the outer face, a full radius from the core along Axis, so the vector is
            // never zero. Neighbouring faces compute the same position and normal along their
            // shared border, which keeps the shading smooth although the vertices are duplicated.
            if (radius > 0.0f) normal = glm::normalize(q - core);
            const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(us.size() - 1),
                               static_cast<float>(j) / static_cast<float>(vs.size() - 1)};
            mesh.Vertices.push_back({core + normal * radius, normal, glm::u8vec4(255), uv});
        }
    }
    const auto at = [&](std::size_t i, std::size_t j) { return first + static_cast<std::uint32_t>(i * vs.size() + j); };
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            // When the bevel takes up the whole half size, both middle lines land on 0 and the
            // strip between them has no area.
            if (us[i] == us[i + 1] || vs[j] == vs[j + 1]) continue;
            mesh.Indices.insert(mesh.Indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.Indices.insert(mesh.Indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
}

}  // namespace

MeshData MeshBuilder::Box(const BoxShape& shape) {
    const glm::vec3 half = shape.Size * 0.5f;
    // The limit keeps the inner box from turning inside out; at the limit it is flat along the
    // shortest axis.
    const float radius = std::clamp(shape.Bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // BoxAxisLines divides by the segment count.
    const int segments = std::max(shape.BevelSegments, 1);
    const std::vector<std::vector<float>> lines{BoxAxisLines(half.x, radius, segments),
                                                BoxAxisLines(half.y, radius, segments),
                                                BoxAxisLines(half.z, radius, segments)};
    MeshData mesh;
    for (const auto& face : BoxFaces) AddBoxFace(mesh, face, half, radius, lines);
    return mesh;
}

MeshData MeshBuilder::Cylinder(const CylinderShape& shape) {
    const float half = shape.Height * 0.5f;
    const float bevel = std::clamp(shape.Bevel, 0.0f, std::min(shape.Radius, half));
    LatheShape lathe{{}, shape.Sides};
    for (const glm::vec2 point : BevelledWallProfile(-half, half, bevel, bevel, std::max(shape.BevelSegments, 1))) {
        // The profile's x is an offset from the wall, so the radius is added to get a distance
        // from the axis.
        lathe.Profile.push_back({shape.Radius + point.x, point.y});
    }
    return Lathe(lathe);
}

MeshData MeshBuilder::Cone(const ConeShape& shape) {
    const float half = shape.Height * 0.5f;
    // The base lies off the axis and gets a cap; the tip has radius 0 and needs none.
    return Lathe({{{shape.Radius, -half}, {0.0f, half}}, shape.Sides});
}

MeshData MeshBuilder::Sphere(const SphereShape& shape) {
    LatheShape lathe{{}, shape.Sides};
    const int rings = std::max(shape.Rings, 2);
    for (int i = 0; i <= rings; ++i) {
        // Runs from -90 to 90 degrees, south pole first, to keep the profile going bottom to top;
        // with 8 rings, i = 4 is the equator.
        const float angle = glm::pi<float>() * (static_cast<float>(i) / static_cast<float>(rings) - 0.5f);
        // The poles are set to exactly 0 because the cosine of a rounded half pi is not, and an
        // end off the axis would be capped.
        lathe.Profile.push_back(
            {i == 0 || i == rings ? 0.0f : shape.Radius * std::cos(angle), shape.Radius * std::sin(angle)});
    }
    return Lathe(lathe);
}

MeshData MeshBuilder::Lathe(const LatheShape& shape) {
    // Fewer than three sides would enclose no area.
    return Sweep({CircleOutline(std::max(shape.Sides, 3)), shape.Profile, shape.CreaseDegrees});
}

MeshData MeshBuilder::Extrusion(const ExtrusionShape& shape) {
    const float half = shape.Depth * 0.5f;
    // At half the depth the two bevels meet in the middle of the wall.
    const float bevel = std::clamp(shape.Bevel, 0.0f, half);
    return Sweep({PolygonOutline(shape.Outline),
                  BevelledWallProfile(-half, half, bevel, bevel, std::max(shape.BevelSegments, 1))});
}

MeshData MeshBuilder::HexSlab(const HexSlabShape& shape) {
    const auto corners = HexCorners(shape.Radius, shape.Orientation);
    const float half = shape.Height * 0.5f;
    // The lower bevel is at most 0.6 of this one, so together they use no more than 0.96 of the
    // height and some straight wall remains. By default the cap is 0.09, the top bevel 0.04 and
    // the lower one 0.024.
    const float bevel = std::clamp(shape.Bevel, 0.0f, shape.Height * 0.6f);
    // A smaller bevel underneath leaves a groove between stacked slabs, which makes a pile countable.
    const float under = std::min(bevel * 0.6f, shape.Height - bevel);
    return Sweep({PolygonOutline({corners.begin(), corners.end()}),
                  BevelledWallProfile(-half, half, under, bevel, std::max(shape.BevelSegments, 1))});
}

// Returns the builder so that parts can be chained; Build then moves the merged mesh out and needs
// a temporary or moved builder.
MeshBuilder& MeshBuilder::Append(const MeshData& part, const glm::mat4& transform, const glm::vec4& color) {
    _data.Append(part, transform, color);
    return *this;
}

}  // namespace plumerin
