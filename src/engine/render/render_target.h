// Off-screen drawing: a framebuffer with colour and depth, optionally multisampled with a resolve to a texture.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

#include <glm/vec2.hpp>

namespace plumerin {

struct RenderTargetOptions {
    glm::ivec2 Size{540, 960};
    // The resolve copies samples into this target's own texture of the same format; the copy on to the window
    // afterwards may convert, but RGB8 matches the window and costs no conversion.
    ColorFormat Format = ColorFormat::Rgb8;
    // 1 draws straight into the texture; more draws into multisampled buffers that Resolve copies out.
    int Samples = 1;
    bool Depth = true;
};

class RenderTarget {
public:
    // Throws a one-line error when the driver refuses the combination.
    explicit RenderTarget(const RenderTargetOptions& options);

    glm::ivec2 Size() const { return _size; }
    int Samples() const { return _samples; }
    // Makes this the draw framebuffer with a viewport over all of it.
    void Bind() const;
    // Brings the multisampled pixels into ColorTexture; nothing to do without multisampling.
    void Resolve() const;
    const Texture& ColorTexture() const { return _color; }
    // Copies the resolved colour into `framebuffer` (0 is the window's), stretched to `size`.
    void BlitTo(GLuint framebuffer, glm::ivec2 size) const;
    // Puts the frame into `framebuffer`, stretched to `size`. Samples resolve straight into a framebuffer of the
    // same size and colour format, sparing a full-screen pass; ColorTexture is then left as it was. Otherwise this
    // is Resolve and BlitTo.
    void Present(GLuint framebuffer, glm::ivec2 size) const;
    // The single-sampled framebuffer around ColorTexture.
    GLuint ColorFramebuffer() const { return _textureFramebuffer.Get(); }
    // The resolved colour, top row first.
    Bitmap ReadPixels() const;

private:
    void ResolveInto(GLuint framebuffer) const;
    bool SameColorFormat(GLuint framebuffer) const;

    glm::ivec2 _size;
    ColorFormat _format;
    int _samples;
    Texture _color;
    GlName _textureFramebuffer;
    GlName _sampleFramebuffer;
    GlName _sampleColor;
    GlName _depth;
};

// Reads `size` pixels from the bottom left of `framebuffer` into an image, top row first.
Bitmap ReadFramebuffer(GLuint framebuffer, glm::ivec2 size);

}  // namespace plumerin
