/*
 * Measures and merges meshes held in CPU memory. A merge copies the part's vertices behind the
 * present ones, already moved and tinted, then its triangles with their indices shifted to match,
 * so earlier indices stay valid.
 */
#include "engine/render/mesh_data.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace plumerin {

Bounds MeshData::ComputeBounds() const {
    if (Vertices.empty()) return {};
    Bounds bounds{Vertices.front().Position, Vertices.front().Position};
    for (const auto& vertex : Vertices) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

void MeshData::Append(const MeshData& part, const glm::mat4& transform, const glm::vec4& color) {
    // Taken before any vertex is pushed: with 24 vertices present, the part's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface when the scale is uneven.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the triangles inside out; swapping two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    Vertices.reserve(Vertices.size() + part.Vertices.size());
    for (const auto& vertex : part.Vertices) {
        Vertex moved = vertex;
        moved.Position = glm::vec3(transform * glm::vec4(vertex.Position, 1.0f));
        moved.Normal = glm::normalize(normalMatrix * vertex.Normal);
        const glm::vec4 tinted = glm::vec4(vertex.Color) * color;
        // Adding a half makes the cast round: 255 tinted by 0.5 is 127.5 and becomes 128. The
        // clamp keeps factors above 1 from overflowing the byte.
        moved.Color = glm::u8vec4(glm::clamp(tinted + 0.5f, 0.0f, 255.0f));
        Vertices.push_back(moved);
    }
    Indices.reserve(Indices.size() + part.Indices.size());
    for (std::size_t i = 0; i + 2 < part.Indices.size(); i += 3) {
        Indices.push_back(base + part.Indices[i]);
        Indices.push_back(base + part.Indices[mirrored ? i + 2 : i + 1]);
        Indices.push_back(base + part.Indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace plumerin
