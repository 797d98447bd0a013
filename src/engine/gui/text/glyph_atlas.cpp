#include "engine/gui/text/glyph_atlas.h"

#include "engine/gui/text/pixel_index.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC  // the packer stays private to this file, whoever else uses it
#include <stb_rect_pack.h>

#include <fmt/format.h>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace plumerin {

// The skyline of one page. The context points into the nodes, so a packer never moves.
struct GlyphAtlas::Packer {
    stbrp_context Context{};
    std::vector<stbrp_node> Nodes;
};

GlyphAtlas::GlyphAtlas(int pageSize, int padding) : _pageSize(pageSize), _padding(padding) {
    assert(pageSize > padding && padding >= 0);
}

GlyphAtlas::~GlyphAtlas() = default;

AtlasRegion GlyphAtlas::Add(int width, int height, std::span<const std::uint8_t> coverage) {
    assert(coverage.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (width + 2 * _padding > _pageSize || height + 2 * _padding > _pageSize) {
        throw std::length_error(
            fmt::format("glyph atlas: a {}x{} bitmap does not fit a {}px page", width, height, _pageSize));
    }
    AtlasRegion region{0, {0, 0}, {width, height}};
    // Newest page first: older ones are mostly full, but a small glyph may still slip into one.
    std::size_t page = _pages.size();
    while (page > 0 && !TryPack(page - 1, width, height, region.Position)) --page;
    if (page == 0) {
        OpenPage();
        page = _pages.size();
        [[maybe_unused]] const bool packed = TryPack(page - 1, width, height, region.Position);
        assert(packed);
    }
    region.Page = static_cast<int>(page - 1);
    Copy(region, coverage);
    return region;
}

glm::vec2 GlyphAtlas::UvOf(glm::ivec2 pixel) const { return glm::vec2(pixel) / static_cast<float>(_pageSize); }

void GlyphAtlas::Clear() {
    _pages.clear();
    _packers.clear();
}

void GlyphAtlas::OpenPage() {
    GlyphPage page;
    page.Version = ++_lastVersion;
    page.Width = _pageSize;
    page.Height = _pageSize;
    page.Pixels.assign(static_cast<std::size_t>(_pageSize) * static_cast<std::size_t>(_pageSize), 0);
    _pages.push_back(std::move(page));
    auto packer = std::make_unique<Packer>();
    // Packing into a page shrunk by the padding, each rectangle grown by it, leaves a padding-wide gap
    // between any two bitmaps and along every edge.
    const int packed = _pageSize - _padding;
    packer->Nodes.resize(static_cast<std::size_t>(packed));
    stbrp_init_target(&packer->Context, packed, packed, packer->Nodes.data(), packed);
    _packers.push_back(std::move(packer));
}

bool GlyphAtlas::TryPack(std::size_t page, int width, int height, glm::ivec2& position) {
    stbrp_rect rect{};
    rect.w = width + _padding;
    rect.h = height + _padding;
    if (stbrp_pack_rects(&_packers[page]->Context, &rect, 1) == 0) return false;
    position = {rect.x + _padding, rect.y + _padding};
    return true;
}

void GlyphAtlas::Copy(const AtlasRegion& region, std::span<const std::uint8_t> coverage) {
    auto& page = _pages[static_cast<std::size_t>(region.Page)];
    for (int row = 0; row < region.Size.y; ++row) {
        const auto target = PixelIndex(region.Position.x, region.Position.y + row, page.Width);
        std::memcpy(page.Pixels.data() + target, coverage.data() + PixelIndex(0, row, region.Size.x),
                    static_cast<std::size_t>(region.Size.x));
    }
    page.Version = ++_lastVersion;
}

}  // namespace plumerin
