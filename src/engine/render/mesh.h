// A mesh on the GPU: vertex and index buffers in a vertex array that also takes per-instance attributes.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/mesh_data.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace plumerin {

// What each drawn copy of a mesh carries; a single draw is an instanced draw of one.
struct MeshInstance {
    glm::mat4 Model{1.0f};
    glm::vec4 Color{1.0f};
    // 1 is fully coloured; below, the part above that fraction of the mesh's height is pale clay.
    float Fill = 1.0f;
};

class Mesh {
public:
    explicit Mesh(const MeshData& data);

    GLsizei IndexCount() const { return _indexCount; }
    const Bounds& LocalBounds() const { return _bounds; }
    // Binds the vertex array with its instance attributes reading `buffer` from `firstInstance` on.
    void Bind(GLuint instanceBuffer, std::size_t firstInstance) const;

private:
    GlName _vertexArray;
    GlName _vertices;
    GlName _indices;
    GLsizei _indexCount = 0;
    Bounds _bounds;
};

}  // namespace plumerin
