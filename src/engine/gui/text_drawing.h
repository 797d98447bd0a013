// What labels drawn through a sprite batch share: the typesetter, the fonts they use unless told otherwise,
// and the glyph pages on the GPU.
#pragma once

#include "engine/gui/text/typesetter.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <vector>

namespace plumerin {

class TextDrawing {
public:
    TextDrawing(Typesetter& typesetter, std::vector<FontId> fonts)
        : _typesetter(typesetter), _fonts(std::move(fonts)) {}

    Typesetter& Setter() const { return _typesetter; }
    const std::vector<FontId>& Fonts() const { return _fonts; }
    // The page as a texture, uploaded again whenever its glyphs changed; needs a current GL context.
    TextureRef Page(int page);

private:
    struct Uploaded {
        std::uint64_t Version = 0;
        Texture Pixels;
    };

    Typesetter& _typesetter;
    std::vector<FontId> _fonts;
    std::vector<Uploaded> _pages;
};

}  // namespace plumerin
