#include "engine/render/gl.h"

namespace plumerin {

GlName MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint n) { glDeleteBuffers(1, &n); }};
}

GlName MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return {name, [](GLuint n) { glDeleteVertexArrays(1, &n); }};
}

GlName MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](GLuint n) { glDeleteTextures(1, &n); }};
}

GlName MakeFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return {name, [](GLuint n) { glDeleteFramebuffers(1, &n); }};
}

GlName MakeRenderbuffer() {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    return {name, [](GLuint n) { glDeleteRenderbuffers(1, &n); }};
}

}  // namespace plumerin
