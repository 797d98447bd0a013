#include "engine/gui/text_drawing.h"

namespace plumerin {

TextureRef TextDrawing::Page(int page) {
    const auto index = static_cast<std::size_t>(page);
    const GlyphPage& glyphs = _typesetter.Atlas().Pages().at(index);
    const glm::ivec2 size{glyphs.Width, glyphs.Height};
    while (_pages.size() <= index) _pages.push_back({0, Texture::FromCoverage(glyphs.Pixels, size)});
    auto& uploaded = _pages[index];
    if (uploaded.Version == glyphs.Version) return uploaded.Pixels.Ref();
    // Labels lay out while the frame is batched, so a page grows after earlier labels of the frame have named
    // it: its texture is rewritten in place, which keeps those names alive and gives them the grown page.
    if (uploaded.Pixels.Size() == size)
        uploaded.Pixels.ReplaceCoverage(glyphs.Pixels);
    else
        uploaded.Pixels = Texture::FromCoverage(glyphs.Pixels, size);
    uploaded.Version = glyphs.Version;
    return uploaded.Pixels.Ref();
}

}  // namespace plumerin
