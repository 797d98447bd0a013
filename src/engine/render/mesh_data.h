// Meshes on the CPU: vertices with normal, colour and texture coordinate, and 32-bit triangle indices.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace plumerin {

struct Vertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    glm::u8vec4 Color{255};
    glm::vec2 Uv{0.0f};
};

struct Bounds {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};

    glm::vec3 Size() const { return Max - Min; }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
};

struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
    // The box around every vertex; all zero for an empty mesh.
    Bounds ComputeBounds() const;
    // Adds `part` moved by `transform`, its vertex colours multiplied by `color`.
    void Append(const MeshData& part, const glm::mat4& transform = glm::mat4(1.0f),
                const glm::vec4& color = glm::vec4(1.0f));
};

}  // namespace plumerin
