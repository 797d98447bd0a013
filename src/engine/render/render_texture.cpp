/*
 * Holds the options of an off-screen target and builds the target only when Target() is called, so
 * loading a template needs no GL context. A setter that really changes an option drops the target,
 * and the next Target() call builds one from the new options; setting the same value again keeps
 * the picture. PictureName and DrawPicture only use a target that already exists.
 */
#include "engine/render/render_texture.h"

namespace plumerin {

void RenderTexture::Load(const TemplateAttributes& attributes) {
    const glm::vec2 size = attributes.Vec2("size", glm::vec2(_options.Size));
    // Tested before the fraction is cut off: 0.5 is reported, while 256.9 passes and becomes 256.
    if (size.x < 1.0f || size.y < 1.0f) attributes.Fail("size", "needs a width and a height of at least 1");
    _options.Size = glm::ivec2(size);
    _options.Samples = attributes.Int("samples", _options.Samples);
    _options.Depth = attributes.Bool("depth", _options.Depth);
    // Only a true value changes the format; false or a missing attribute leaves the one already
    // set.
    if (attributes.Bool("seeThrough", false)) _options.Format = ColorFormat::Rgba8;
}

void RenderTexture::SetDepth(bool depth) {
    if (depth == _options.Depth) return;
    _options.Depth = depth;
    _target.reset();
}

void RenderTexture::SetSeeThrough(bool seeThrough) {
    const ColorFormat format = seeThrough ? ColorFormat::Rgba8 : ColorFormat::Rgb8;
    if (format == _options.Format) return;
    _options.Format = format;
    _target.reset();
}

unsigned RenderTexture::PictureName() const { return _target ? _target->ColorTexture().Ref().Id : 0; }

void RenderTexture::SetSize(glm::ivec2 size) {
    if (size == _options.Size) return;
    _options.Size = size;
    _target.reset();
}

const RenderTarget& RenderTexture::Target() {
    // If the constructor throws, _target stays empty and the next call tries again.
    if (!_target) _target = std::make_unique<RenderTarget>(_options);
    return *_target;
}

void RenderTexture::DrawPicture(SpriteBatch& batch, const Rect& destination, const glm::vec4& tint) const {
    if (!_target) return;
    const auto& texture = _target->ColorTexture();
    const Rect source{0.0f, 0.0f, static_cast<float>(texture.Size().x), static_cast<float>(texture.Size().y)};
    const glm::vec3 topLeft{destination.X, destination.Y, 0.0f};
    const glm::vec3 topRight{destination.Right(), destination.Y, 0.0f};
    const glm::vec3 bottomRight{destination.Right(), destination.Bottom(), 0.0f};
    const glm::vec3 bottomLeft{destination.X, destination.Bottom(), 0.0f};
    // The source's first row lands on the destination's bottom edge.
    batch.DrawQuad(texture.Ref(), source, {bottomLeft, bottomRight, topRight, topLeft}, tint);
}

}  // namespace plumerin
