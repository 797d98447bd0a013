/*
 * Uploads a whole batch into one vertex buffer and walks its sections in order, since blending
 * without depth makes later sprites cover earlier ones. For each section it sets the transform if
 * the space changed, then the scissor box and texture, and draws that range of vertices.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/shader_sources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstddef>

namespace plumerin {
namespace {

// With a buffer bound, GL reads the attribute pointer as a byte offset into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

glm::mat4 SpaceTransform(const SpriteSpace& space, glm::ivec2 viewport) {
    if (!space.Screen) return space.ViewProjection;
    const glm::vec2 design = glm::vec2(viewport) / space.PixelDensity;
    // Passing the height as the bottom and 0 as the top makes y grow downwards. A 1920 by 1080
    // viewport at density 2 spans 960 by 540 design pixels.
    return glm::ortho(0.0f, design.x, design.y, 0.0f, -1.0f, 1.0f);
}

void ApplyClip(const std::optional<Rect>& clip, float density, glm::ivec2 viewport) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Scissor boxes count rows from the bottom of the framebuffer.
    const auto left = static_cast<GLint>(std::floor(clip->X * density));
    const auto right = static_cast<GLint>(std::ceil(clip->Right() * density));
    const auto top = static_cast<GLint>(std::floor(clip->Y * density));
    const auto bottom = static_cast<GLint>(std::ceil(clip->Bottom() * density));
    glScissor(left, viewport.y - bottom, right - left, bottom - top);
}

}  // namespace

SpriteRenderer::SpriteRenderer()
    : _program("sprite", shaders::SpriteVertex, shaders::SpriteFragment),
      _vertexArray(MakeVertexArray()),
      _vertices(MakeBuffer()) {
    glBindVertexArray(_vertexArray.Get());
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so the binding
    // has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    constexpr GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SpriteVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(SpriteVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(SpriteVertex, Color)));
    glBindVertexArray(0);
    _program.Use();
    _program.Set("uTexture", 0);
}

void SpriteRenderer::Render(const SpriteBatch& batch, glm::ivec2 viewport) {
    const auto vertices = batch.Vertices();
    if (vertices.empty()) return;
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    const auto bytes = static_cast<GLsizeiptr>(vertices.size_bytes());
    // Orphaning the old storage lets the driver keep drawing from it while this frame's vertices go in.
    if (vertices.size() > _capacity) _capacity = vertices.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(SpriteVertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glActiveTexture(GL_TEXTURE0);
    // Matches no real index, so the first section always sets the transform.
    std::size_t space = static_cast<std::size_t>(-1);
    for (const auto& section : batch.Sections()) {
        const auto& spaceInfo = batch.Spaces()[section.Space];
        if (section.Space != space) {
            space = section.Space;
            _program.Set("uTransform", SpaceTransform(spaceInfo, viewport));
        }
        ApplyClip(section.Clip, spaceInfo.PixelDensity, viewport);
        glBindTexture(GL_TEXTURE_2D, section.Texture.Id);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(section.First), static_cast<GLsizei>(section.Count));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace plumerin
