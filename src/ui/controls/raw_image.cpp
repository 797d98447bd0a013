/*
 * Draws the held render texture as one tinted quad over the element's rect. The texture is held
 * through a handle and looked up at each draw.
 */
#include "ui/controls/raw_image.h"

#include "engine/render/render_texture.h"

namespace plumerin {

RenderTexture* RawImage::Texture() const { return _texture.Get(); }

void RawImage::SetTexture(RenderTexture* texture) { _texture = texture; }

void RawImage::Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& /*services*/) {
    const auto* texture = _texture.Get();
    const unsigned name = texture != nullptr ? texture->PictureName() : 0;
    // Name 0 covers both a texture that is gone and one without a picture yet.
    if (name == 0) return;
    const UiRect& rect = placement.Rect;
    // Corners run clockwise from the top left, and the uvs must keep that order: the top-left
    // corner samples (0, 1).
    const std::array<glm::vec2, 4> corners{rect.Min(), glm::vec2(rect.Max().x, rect.Min().y), rect.Max(),
                                           glm::vec2(rect.Min().x, rect.Max().y)};
    // GL keeps the picture's rows bottom up: its first row lands on the bottom edge.
    const std::array<glm::vec2, 4> uvs{glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 0.0f),
                                       glm::vec2(0.0f, 0.0f)};
    painter.Quad(corners, uvs, UiTextureRef{UiTextureKind::Picture, static_cast<int>(name)}, Color);
}

}  // namespace plumerin
