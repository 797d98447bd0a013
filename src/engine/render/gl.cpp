/*
 * Creates one GL object per call, owned by a GlName that deletes it with the call of the same
 * kind, so creation and destruction both need the GL context current.
 */
#include "engine/render/gl.h"

namespace plumerin {
namespace {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
GlName Make() {
    GLuint name = 0;
    Generate(1, &name);
    // Delete is a template argument, so the lambda captures nothing and converts to GlName's plain
    // function pointer.
    return {name, [](GLuint n) { Delete(1, &n); }};
}

}  // namespace

GlName MakeBuffer() { return Make<glGenBuffers, glDeleteBuffers>(); }
GlName MakeVertexArray() { return Make<glGenVertexArrays, glDeleteVertexArrays>(); }
GlName MakeTexture() { return Make<glGenTextures, glDeleteTextures>(); }
GlName MakeFramebuffer() { return Make<glGenFramebuffers, glDeleteFramebuffers>(); }
GlName MakeRenderbuffer() { return Make<glGenRenderbuffers, glDeleteRenderbuffers>(); }

}  // namespace plumerin
