/*
 * Turns a UiDrawList into sprite batch quads, choosing a texture for each by kind and page. The
 * glyph textures mirror the atlas pages one to one, so SyncGlyphPages has to run after the atlas
 * changes and before Submit, which is const and uploads nothing. A page that has no texture falls
 * back to the single white pixel and so draws as flat colour.
 */
#include "engine/gui/ui_renderer.h"

#include "engine/gui/text/glyph_atlas.h"

#include <algorithm>

namespace plumerin {
namespace {

Texture WhitePixel() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    return Texture::FromRgba8(white, {1, 1});
}

// Coverage reads as premultiplied white with that alpha, so the quad's colour tints it.
Texture GlyphTexture(const GlyphPage& page) { return Texture::FromCoverage(page.Pixels, {page.Width, page.Height}); }

Rect ToRect(const UiRect& rect) { return {rect.X, rect.Y, rect.Width, rect.Height}; }

}  // namespace

UiRenderer::UiRenderer() : _white(WhitePixel()) {}

void UiRenderer::SetSpritePages(std::vector<Texture> pages) { _spritePages = std::move(pages); }

void UiRenderer::SyncGlyphPages(const GlyphAtlas& atlas) {
    const auto& pages = atlas.Pages();
    if (_glyphPages.size() > pages.size()) {
        _glyphPages.erase(_glyphPages.begin() + static_cast<std::ptrdiff_t>(pages.size()), _glyphPages.end());
        _glyphVersions.resize(pages.size());
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A page whose stored version still matches is not uploaded again; both vectors share one
        // index, so they must change together.
        if (i < _glyphPages.size() && _glyphVersions[i] == pages[i].Version) continue;
        auto texture = GlyphTexture(pages[i]);
        if (i < _glyphPages.size()) {
            _glyphPages[i] = std::move(texture);
            _glyphVersions[i] = pages[i].Version;
        } else {
            _glyphPages.push_back(std::move(texture));
            _glyphVersions.push_back(pages[i].Version);
        }
    }
}

TextureRef UiRenderer::TextureOf(UiTextureRef texture) const {
    // The clamp comes before the cast because -1 as std::size_t would be a huge index.
    const auto page = static_cast<std::size_t>(std::max(texture.Page, 0));
    switch (texture.Kind) {
        case UiTextureKind::Sprites:
            return page < _spritePages.size() ? _spritePages[page].Ref() : _white.Ref();
        case UiTextureKind::Glyphs:
            return page < _glyphPages.size() ? _glyphPages[page].Ref() : _white.Ref();
        case UiTextureKind::Picture:
            // Here the page number is itself the GL texture name, and 0 is no texture in GL.
            return texture.Page > 0 ? TextureRef{static_cast<GLuint>(texture.Page), {1, 1}} : _white.Ref();
        case UiTextureKind::None:
            break;
    }
    return _white.Ref();
}

void UiRenderer::Submit(const UiDrawList& list, SpriteBatch& batch) const {
    batch.UseScreenSpace(list.PixelScale);
    for (const auto& quad : list.Quads) {
        if (quad.Clip) batch.PushClip(ToRect(*quad.Clip));
        const std::array<glm::vec3, 4> corners{glm::vec3(quad.Corners[0], 0.0f), glm::vec3(quad.Corners[1], 0.0f),
                                               glm::vec3(quad.Corners[2], 0.0f), glm::vec3(quad.Corners[3], 0.0f)};
        // Adding a half makes the truncating cast round: 0.5 gives 127.5 + 0.5 = 128, and 1.0
        // gives 255.5, cut to 255.
        const glm::u8vec4 color(glm::clamp(quad.Color, 0.0f, 1.0f) * 255.0f + 0.5f);
        batch.DrawMapped(TextureOf(quad.Texture), corners, quad.Uvs, color);
        if (quad.Clip) batch.PopClip();
    }
}

}  // namespace plumerin
