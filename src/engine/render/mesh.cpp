/*
 * Uploads mesh data once into static buffers and records its layout in a vertex array. The
 * per-vertex attributes are fixed in the constructor, while the per-instance ones are only enabled
 * there and get their source in Bind, which therefore has to run before a draw.
 */
#include "engine/render/mesh.h"

#include <cstddef>

namespace plumerin {
namespace {

// Model takes four locations, 4 to 7, as a mat4 attribute fills one per column; InstanceColor
// follows at 8 and InstanceFill at 9.
enum Attribute : GLuint { Position, Normal, Color, Uv, Model, InstanceColor = Model + 4, InstanceFill };

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

Mesh::Mesh(const MeshData& data)
    : _vertexArray(MakeVertexArray()),
      _vertices(MakeBuffer()),
      _indices(MakeBuffer()),
      _indexCount(static_cast<GLsizei>(data.Indices.size())),
      _bounds(data.ComputeBounds()) {
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Vertices.size() * sizeof(Vertex)), data.Vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array's state, so this must happen while the
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Indices.size() * sizeof(std::uint32_t)),
                 data.Indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(Position);
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(Normal);
    glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Normal)));
    glEnableVertexAttribArray(Color);
    // GL_TRUE maps the bytes 0..255 to 0..1 in the shader.
    glVertexAttribPointer(Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, Color)));
    glEnableVertexAttribArray(Uv);
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, Uv)));
    for (GLuint i = Model; i <= InstanceFill; ++i) {
        glEnableVertexAttribArray(i);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
}

void Mesh::Bind(GLuint instanceBuffer, std::size_t firstInstance) const {
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr GLsizei stride = sizeof(MeshInstance);
    // OpenGL ES 3.0 draws have no base instance, so the start is built into the pointers, and
    // another range of the same buffer needs another Bind.
    const std::size_t base = firstInstance * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(Model + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstance, Model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(InstanceColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, Color)));
    glVertexAttribPointer(InstanceFill, 1, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, Fill)));
}

}  // namespace plumerin
