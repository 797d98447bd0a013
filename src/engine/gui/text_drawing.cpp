#include "engine/gui/text_drawing.h"

namespace plumerin {

TextureRef TextDrawing::Page(int page) {
    const auto index = static_cast<std::size_t>(page);
    const GlyphPage& glyphs = _typesetter.Atlas().Pages().at(index);
    const glm::ivec2 size{glyphs.Width, glyphs.Height};
    while (_pages.size() <= index) _pages.push_back({0, Texture::FromCoverage(glyphs.Pixels, size)});
    auto& uploaded = _pages[index];
    if (uploaded.Version != glyphs.Version) uploaded = {glyphs.Version, Texture::FromCoverage(glyphs.Pixels, size)};
    return uploaded.Pixels.Ref();
}

}  // namespace plumerin
