// Draws an interface's draw list through the sprite batch: sprite pages, glyph pages and flat colour.
#pragma once

#include "engine/gui/draw_list.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <vector>

namespace plumerin {

class GlyphAtlas;

class UiRenderer {
public:
    UiRenderer();

    // Uploads the atlas pages, in page order, as the textures of sprite quads.
    void SetSpritePages(std::vector<Texture> pages);
    // Uploads the glyph pages that are new or changed since the last call.
    void SyncGlyphPages(const GlyphAtlas& atlas);
    // Appends every quad of the list in order, in screen space at the list's pixel scale.
    void Submit(const UiDrawList& list, SpriteBatch& batch) const;

private:
    TextureRef TextureOf(UiTextureRef texture) const;

    Texture _white;
    std::vector<Texture> _spritePages;
    std::vector<Texture> _glyphPages;
    std::vector<std::uint64_t> _glyphVersions;
};

}  // namespace plumerin
