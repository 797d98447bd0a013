/*
 * Puts bitmaps into an atlas with Add, then compares the returned regions with one another and
 * with the bytes stored in Pages(). Each test builds its own atlas, so page counts and versions
 * start fresh. Filled makes the input bitmaps and Apart judges the gap between two regions.
 */
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/pixel_index.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plumerin {
namespace {

// Column 0 of row height is one past the last pixel, so its index is the buffer length: 18x14
// gives 252.
std::vector<std::uint8_t> Filled(int width, int height, std::uint8_t value) {
    return std::vector<std::uint8_t>(PixelIndex(0, height, width), value);
}

// A gap along one axis is enough, and regions on different pages cannot touch.
bool Apart(const AtlasRegion& a, const AtlasRegion& b, int gap) {
    return a.Page != b.Page || a.Position.x + a.Size.x + gap <= b.Position.x ||
           b.Position.x + b.Size.x + gap <= a.Position.x || a.Position.y + a.Size.y + gap <= b.Position.y ||
           b.Position.y + b.Size.y + gap <= a.Position.y;
}

TEST(GlyphAtlas, OpensPagesWhenFullAndKeepsBitmapsPaddedApart) {
    constexpr int Padding = 2;
    GlyphAtlas atlas(64, Padding);
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 20; ++i) regions.push_back(atlas.Add(18, 14, Filled(18, 14, static_cast<std::uint8_t>(i + 1))));
    // With 2 pixels around and between them, three fit across (2 + 3 * 20 = 62) and three down (2
    // + 3 * 16 = 50), so a grid holds nine a page.
    ASSERT_GE(atlas.Pages().size(), 2u) << "twenty 18x14 bitmaps do not fit one 64px page";
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const auto& r = regions[i];
        EXPECT_GE(r.Position.x, Padding);
        EXPECT_GE(r.Position.y, Padding);
        EXPECT_LE(r.Position.x + r.Size.x + Padding, 64);
        EXPECT_LE(r.Position.y + r.Size.y + Padding, 64);
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            EXPECT_TRUE(Apart(r, regions[j], Padding)) << i << " " << j;
        // Every pixel of the region holds its own bitmap, so no later one overwrote it.
        const auto& page = atlas.Pages()[static_cast<std::size_t>(r.Page)];
        for (int y = 0; y < r.Size.y; ++y) {
            for (int x = 0; x < r.Size.x; ++x) {
                ASSERT_EQ(page.Pixels[PixelIndex(r.Position.x + x, r.Position.y + y, 64)], i + 1);
            }
        }
    }
}

TEST(GlyphAtlas, VersionsChangeWithEveryWriteAndNeverRepeatAfterClear) {
    GlyphAtlas atlas(32, 1);
    atlas.Add(4, 4, Filled(4, 4, 9));
    const auto first = atlas.Pages()[0].Version;
    atlas.Add(4, 4, Filled(4, 4, 9));
    EXPECT_NE(atlas.Pages()[0].Version, first);
    const auto before = atlas.Pages()[0].Version;
    atlas.Clear();
    EXPECT_TRUE(atlas.Pages().empty());
    // Two writes follow the clear, as two preceded it: a counter restarted by Clear would only
    // reach the old value and fail.
    atlas.Add(4, 4, Filled(4, 4, 9));
    atlas.Add(4, 4, Filled(4, 4, 9));
    EXPECT_GT(atlas.Pages()[0].Version, before) << "a caller holding the old version must re-upload";
    EXPECT_EQ(atlas.UvOf({8, 16}), glm::vec2(0.25f, 0.5f));
}

TEST(GlyphAtlas, RefusesABitmapLargerThanAPage) {
    GlyphAtlas atlas(32, 2);
    // Padding counts on both sides: 30 + 4 = 34 exceeds the page, while 28 + 4 = 32 just fits.
    EXPECT_THROW(atlas.Add(30, 4, Filled(30, 4, 1)), std::length_error);
    EXPECT_NO_THROW(atlas.Add(28, 28, Filled(28, 28, 1)));
}

}  // namespace
}  // namespace plumerin
