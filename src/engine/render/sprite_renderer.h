// Draws a sprite batch into the bound framebuffer: one upload, one draw call per section.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_batch.h"

#include <glm/vec2.hpp>

namespace plumerin {

class SpriteRenderer {
public:
    SpriteRenderer();

    // Blends premultiplied over what is there, without depth; `viewport` is in framebuffer pixels.
    void Render(const SpriteBatch& batch, glm::ivec2 viewport);

private:
    ShaderProgram _program;
    GlName _vertexArray;
    GlName _vertices;
    std::size_t _capacity = 0;
};

}  // namespace plumerin
