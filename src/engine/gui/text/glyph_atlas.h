// Pages of packed coverage bitmaps that a sprite batch samples: the CPU side, which the caller uploads.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plumerin {

// One byte of coverage a pixel, rows top down (v = 0 is the first row). Upload it as a one-channel texture with
// the swizzle (1, 1, 1, r), and a sprite shader that multiplies by the vertex colour draws it like any sprite.
// Version changes whenever pixels change, and no two states of a page share one, even across Clear:
// re-upload a page whose version differs from the one uploaded.
struct GlyphPage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
    std::uint64_t Version = 0;
};

struct AtlasRegion {
    int Page = 0;
    glm::ivec2 Position{0, 0};  // top left, in pixels
    glm::ivec2 Size{0, 0};
};

class GlyphAtlas {
public:
    // `padding` empty pixels are kept around every bitmap, so that filtering never reads a neighbour.
    explicit GlyphAtlas(int pageSize = 1024, int padding = 2);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    // Packs a width x height coverage bitmap, opening a page when none has room. Throws std::length_error
    // when the bitmap is larger than a page.
    AtlasRegion Add(int width, int height, std::span<const std::uint8_t> coverage);
    const std::vector<GlyphPage>& Pages() const { return _pages; }
    int PageSize() const { return _pageSize; }
    // Drops every page; what was handed out no longer holds.
    void Clear();
    // Texture coordinates of a region's corners.
    glm::vec2 UvOf(glm::ivec2 pixel) const;

private:
    struct Packer;

    void OpenPage();
    bool TryPack(std::size_t page, int width, int height, glm::ivec2& position);
    void Copy(const AtlasRegion& region, std::span<const std::uint8_t> coverage);

    int _pageSize;
    int _padding;
    std::vector<GlyphPage> _pages;
    std::vector<std::unique_ptr<Packer>> _packers;  // one for each page
    std::uint64_t _lastVersion = 0;
};

}  // namespace plumerin
