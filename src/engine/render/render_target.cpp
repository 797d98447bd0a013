/*
 * Builds framebuffers to draw into and moves their pixels on to a texture, another framebuffer or
 * memory. With one sample, drawing goes straight into the texture's framebuffer; with more, it
 * goes into a multisampled one that ResolveInto blits down. BlitTo and ReadPixels read the
 * texture's framebuffer, so a multisampled frame has to pass through Resolve before they can see
 * it. Drawing and copying change the GL framebuffer bindings without putting the earlier ones
 * back, so callers bind their own again.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plumerin {
namespace {

// A count of 1 is passed as 0, GL's way of asking for plain single-sampled storage. The count has
// to match the colour attachment's, or the framebuffer is incomplete.
GlName MakeDepth(glm::ivec2 size, int samples) {
    GlName depth = MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, size.x, size.y);
    return depth;
}

// Looks at whatever is bound to GL_FRAMEBUFFER, so call it after the attachments are in place and
// before another framebuffer is bound.
void CheckComplete(const char* what, glm::ivec2 size, int samples) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return;
    throw std::runtime_error(std::string("render target ") + what + " " + std::to_string(size.x) + "x" +
                             std::to_string(size.y) + " with " + std::to_string(samples) +
                             " samples is incomplete (status " + std::to_string(status) + ")");
}

// With a driver limit of 4, a wish for 8 gives 4 and a wish for 0 gives 1. The inner max keeps the
// upper bound from dropping below the lower one, which std::clamp does not allow.
int SupportedSamples(int wanted) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::clamp(wanted, 1, std::max(most, 1));
}

}  // namespace

// _samples holds the count granted, which may be lower than the one in the options, so the later
// branches test _samples and not the request.
RenderTarget::RenderTarget(const RenderTargetOptions& options)
    : _size(options.Size),
      _format(options.Format),
      _samples(SupportedSamples(options.Samples)),
      _color(Texture::Storage(options.Size, options.Format)),
      _textureFramebuffer(MakeFramebuffer()) {
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    // Depth belongs to the framebuffer that is drawn into. With multisampling the texture's
    // framebuffer only receives colour blits and goes without.
    if (_samples == 1 && options.Depth) {
        _depth = MakeDepth(_size, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Get());
    }
    CheckComplete("texture", _size, 1);
    if (_samples > 1) {
        _sampleFramebuffer = MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer.Get());
        _sampleColor = MakeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, _sampleColor.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples,
                                         options.Format == ColorFormat::Rgb8 ? GL_RGB8 : GL_RGBA8, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sampleColor.Get());
        if (options.Depth) {
            _depth = MakeDepth(_size, _samples);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Get());
        }
        CheckComplete("multisample", _size, _samples);
    }
    // Leaves framebuffer 0 bound, not the one bound before the call; making a target in the middle
    // of a frame therefore means binding again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _sampleFramebuffer.Get() : _textureFramebuffer.Get());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (_samples > 1) ResolveInto(_textureFramebuffer.Get());
}

// Both callers make sure that _samples is above 1, since _sampleFramebuffer is not created
// otherwise. The two rectangles are equal because a multisampled blit cannot stretch.
void RenderTarget::ResolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sampleFramebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Depth is not needed after the frame; saying so spares tilers from writing it back.
    const GLenum depth = GL_DEPTH_ATTACHMENT;
    // Invalidation has to act on the sample framebuffer, not on the destination just written. Only
    // depth is given up, so the colour samples can be resolved again; GL ignores the request if
    // the target has no depth.
    glBindFramebuffer(GL_FRAMEBUFFER, _sampleFramebuffer.Get());
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
}

void RenderTarget::BlitTo(GLuint framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _textureFramebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // At equal sizes nearest copies pixel for pixel; a stretch such as 540x960 to 1080x1920 blends
    // neighbours instead.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::Present(GLuint framebuffer, glm::ivec2 size) const {
    // The format check comes last because it binds the framebuffer and queries GL, which the two
    // cheaper tests can spare.
    if (_samples == 1 || size != _size || !SameColorFormat(framebuffer)) {
        Resolve();
        BlitTo(framebuffer, size);
        return;
    }
    ResolveInto(framebuffer);
}

// A resolving blit is refused unless both formats are the same; the channel sizes tell RGB8 from RGBA8.
bool RenderTarget::SameColorFormat(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The window's framebuffer has no numbered colour attachments; its colour buffer is queried as
    // GL_BACK.
    const GLenum attachment = framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    const auto size = [&](GLenum channel) {
        GLint bits = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, channel, &bits);
        return bits;
    };
    // An Rgb8 target matches only a framebuffer without alpha bits. A window with sizes 8, 8, 8, 8
    // fails the test, and Present then goes through the texture.
    const GLint alpha = _format == ColorFormat::Rgb8 ? 0 : 8;
    return size(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) == 8 && size(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) == 8 &&
           size(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE) == 8 && size(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) == alpha;
}

Bitmap RenderTarget::ReadPixels() const { return ReadFramebuffer(_textureFramebuffer.Get(), _size); }

Bitmap ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    Bitmap image{size,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // GL counts rows from the bottom.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and then 1 and 3 change
    // places, and the middle row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* top = image.Pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = image.Pixels.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace plumerin
