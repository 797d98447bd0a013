/*
 * Runs the typesetter on real Quicksand and DejaVu Sans files read from the system font folders.
 * Text and a style go into Layout, which picks a size, breaks lines, fills the atlas and returns
 * quads with positions and texture coordinates; Measure and FitSize give sizes alone. The fixture
 * builds a fresh typesetter with both fonts for each of its tests, and tests that need another
 * style change a copy. Positions and sizes are in design units, and the density argument sets how
 * many pixels one unit covers.
 */
#include "engine/gui/text/typesetter.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace plumerin {
namespace {

// A missing font throws and fails the test with its path, instead of handing an empty buffer to
// AddFont.
std::vector<std::byte> ReadFont(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(std::string("missing test font ") + path);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> result(bytes.size());
    std::transform(bytes.begin(), bytes.end(), result.begin(), [](char c) { return static_cast<std::byte>(c); });
    return result;
}

class TypesetterTest : public testing::Test {
protected:
    TypesetterTest()
        : Quicksand(
              Fonts.AddFont("Quicksand-Bold.ttf", ReadFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"))),
          DejaVu(Fonts.AddFont("DejaVuSans.ttf", ReadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))) {
        // The order is the fallback order: DejaVu serves the characters that Quicksand lacks.
        Style.Fonts = {Quicksand, DejaVu};
        Style.Size = 24.0f;
    }

    // The union of every quad, which is where ink can land.
    static std::pair<glm::vec2, glm::vec2> InkBounds(const TextBlock& block) {
        // Starting beyond any real coordinate lets the first quad replace both corners; a block
        // without quads keeps this inverted range.
        glm::vec2 min{1e9f};
        glm::vec2 max{-1e9f};
        for (const auto& quad : block.Quads) {
            min = glm::min(min, quad.Min);
            max = glm::max(max, quad.Max);
        }
        return {min, max};
    }

    // Declared before the ids, because members are initialised in this order and both ids come
    // from Fonts.AddFont.
    Typesetter Fonts;
    FontId Quicksand;
    FontId DejaVu;
    TextStyle Style;
};

constexpr const char* Long = "Collect all the golden acorns before the timer runs out and win a chest";

// One text with its box and style settings, then what Layout must report: the line count, whether
// the size went below the style's, and whether text was cut.
struct LayoutCase {
    const char* Name;
    const char* Text;
    glm::vec2 Box;
    HorizontalAlign Align;
    VerticalAlign Vertical;
    bool Wrap;
    float OutlineWidth;
    int Lines;
    bool Shrinks;
    bool Truncated;
};

TEST_F(TypesetterTest, LaysOutWithinTheBoxAlignedShrunkOrCut) {
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // Where text is cut it has also been shrunk, so both cut cases expect the two flags together.
    // The outline takes room too: 6 on both sides of a 40 high box leave 28 for the line.
    const std::vector<LayoutCase> cases{
        {"fits", "Level 24", {300, 60}, H::Center, V::Middle, true, 0, 1, false, false},
        {"left top", "Level 24", {300, 60}, H::Left, V::Top, true, 0, 1, false, false},
        {"right bottom", "Level 24", {300, 60}, H::Right, V::Bottom, true, 0, 1, false, false},
        {"outline room", "Level 24", {300, 60}, H::Left, V::Top, true, 3, 1, false, false},
        {"outline shrinks it", "Playing", {300, 40}, H::Left, V::Bottom, true, 6, 1, true, false},
        {"wraps", Long, {300, 200}, H::Center, V::Middle, true, 0, 3, false, false},
        {"shrinks to fit", Long, {200, 60}, H::Center, V::Middle, true, 0, 3, true, false},
        {"shrinks on one line", "Collect the acorns", {150, 40}, H::Center, V::Middle, false, 0, 1, true, false},
        {"cut on one line", Long, {150, 40}, H::Left, V::Middle, false, 0, 1, true, true},
        {"cut after the lines that fit", Long, {150, 44}, H::Center, V::Top, true, 2, 2, true, true},
        {"hard breaks without wrap", "one\ntwo", {300, 100}, H::Center, V::Middle, false, 0, 2, false, false},
    };
    for (const auto& c : cases) {
        auto style = Style;
        style.Align = c.Align;
        style.VerticalAlignment = c.Vertical;
        style.Wrap = c.Wrap;
        style.OutlineWidth = c.OutlineWidth;
        for (const float density : {1.0f, 2.0f}) {
            const auto block = Fonts.Layout(c.Text, style, c.Box, density);
            const auto [min, max] = InkBounds(block);
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(density) + "x");
            EXPECT_EQ(block.Lines, c.Lines);
            EXPECT_EQ(block.Size < style.Size, c.Shrinks) << block.Size;
            EXPECT_GE(block.Size, style.MinSize);
            EXPECT_EQ(block.Truncated, c.Truncated);
            // Never spills: nothing, outline included, leaves the box.
            EXPECT_GE(min.x, 0.0f);
            EXPECT_GE(min.y, 0.0f);
            EXPECT_LE(max.x, c.Box.x);
            EXPECT_LE(max.y, c.Box.y);
            // The lines' extent sits where the alignment puts it, within a pixel of rounding.
            const glm::vec2 room = c.Box - (block.Max - block.Min) - 2.0f * c.OutlineWidth;
            // The fraction of the spare room that goes before the text. For an extent 100 wide in
            // a 300 box with outline 3, room is 194, so the left edge is expected at 3, 100 or
            // 197.
            const float along = c.Align == H::Left ? 0.0f : c.Align == H::Center ? 0.5f : 1.0f;
            const float down = c.Vertical == V::Top ? 0.0f : c.Vertical == V::Middle ? 0.5f : 1.0f;
            if (c.Lines == 1) EXPECT_NEAR(block.Min.x, c.OutlineWidth + room.x * along, 1.0f);
            EXPECT_NEAR(block.Min.y, c.OutlineWidth + room.y * down, 1.0f);
        }
    }
}

TEST_F(TypesetterTest, FitSizeIsTheLargestThatFitsAndLayoutUsesIt) {
    const float fit = Fonts.FitSize(Long, Style, {200, 60});
    EXPECT_EQ(Fonts.Layout(Long, Style, {200, 60}).Size, fit);
    auto fixed = Style;
    fixed.Size = fit;
    // Holds the size as given; the check at fit + 1 would mean nothing if the text could shrink
    // again.
    fixed.AutoSize = false;
    const auto measured = Fonts.Measure(Long, fixed, 200);
    EXPECT_LE(measured.Size.x, 200.0f);
    EXPECT_LE(measured.Size.y, 60.0f);
    fixed.Size = fit + 1.0f;
    const auto bigger = Fonts.Measure(Long, fixed, 200);
    EXPECT_TRUE(bigger.Size.y > 60.0f || bigger.Size.x > 200.0f) << "the fitted size is the largest that fits";
}

TEST_F(TypesetterTest, FallsBackPerGlyphToAFontThatHasIt) {
    const std::vector<FontId> fonts{Quicksand, DejaVu};
    EXPECT_EQ(Fonts.Resolve(fonts, U'L').Font, Quicksand);
    for (const char32_t code : {U'\u0416', U'\u03A9', U'\uFFFD'}) {
        // Quicksand alone must give glyph 0, the missing-glyph index; otherwise the fallback
        // checked below would not be needed.
        ASSERT_EQ(Fonts.Resolve(std::vector<FontId>{Quicksand}, code).Glyph, 0u) << "Quicksand gained the glyph";
        const auto source = Fonts.Resolve(fonts, code);
        EXPECT_EQ(source.Font, DejaVu);
        EXPECT_NE(source.Glyph, 0u);
    }
    // A line mixing scripts draws every character: one fill quad each, none of them a missing-glyph box.
    const auto block = Fonts.Layout("L\xD0\x96\xCE\xA9", Style, {300, 60});
    ASSERT_EQ(block.Quads.size(), 3u);
    // Equal texture coordinates show that the atlas entry belongs to the font that supplied the
    // glyph, whatever list of fonts the style named.
    const auto lonely = Fonts.Layout("\xD0\x96", Style, {300, 60});
    const auto alone = Fonts.Layout("\xD0\x96",
                                    [&] {
                                        auto dejaVuOnly = Style;
                                        dejaVuOnly.Fonts = {DejaVu};
                                        return dejaVuOnly;
                                    }(),
                                    {300, 60});
    EXPECT_EQ(lonely.Quads[0].UvMin, alone.Quads[0].UvMin) << "the same glyph image serves both";
}

TEST_F(TypesetterTest, KernsPairsFromTheFontsPositioningTable) {
    auto style = Style;
    style.Align = HorizontalAlign::Left;
    const auto pair = Fonts.Measure("AV", style, INFINITY);
    const auto a = Fonts.Measure("A", style, INFINITY);
    const auto v = Fonts.Measure("V", style, INFINITY);
    // The half-unit margin keeps rounding from passing as kerning.
    EXPECT_LT(pair.Size.x, a.Size.x + v.Size.x - 0.5f);
}

TEST_F(TypesetterTest, MonospacedDigitsKeepCountersStill) {
    // Left edges of the quads in text order, right-aligned so that a change in the width of later
    // digits would move what stands before them.
    const auto xs = [&](const char* text) {
        std::vector<float> lefts;
        auto style = Style;
        style.Align = HorizontalAlign::Right;
        for (const auto& quad : Fonts.Layout(text, style, {200, 40}).Quads) lefts.push_back(quad.Min.x);
        return lefts;
    };
    const auto width = [&](const char* text) {
        auto style = Style;
        style.Align = HorizontalAlign::Left;
        const auto block = Fonts.Layout(text, style, {200, 40});
        return block.Max.x - block.Min.x;
    };
    // Both strings have five characters, so equal cells give exactly equal widths.
    EXPECT_EQ(width("<mspace=0.6em>1,250</mspace>"), width("<mspace=0.6em>8,888</mspace>"));
    EXPECT_EQ(width("<mspace=0.6em>12:40</mspace>"), width("<mspace=0.6em>11:11</mspace>"));
    EXPECT_NE(width("1,250"), width("1,111")) << "without the span the digits differ, so the check can fail";
    // The comma stays where it was when the digits around it change.
    EXPECT_EQ(xs("<mspace=0.6em>1,250</mspace>")[1], xs("<mspace=0.6em>7,111</mspace>")[1]);
}

TEST_F(TypesetterTest, RasterisesAtThePixelDensityOnWholePixels) {
    const auto one = Fonts.Layout("Level 24", Style, {300, 60}, 1.0f);
    const auto two = Fonts.Layout("Level 24", Style, {300, 60}, 2.0f);
    ASSERT_EQ(one.Quads.size(), two.Quads.size());
    const int page = Fonts.Atlas().PageSize();
    for (std::size_t i = 0; i < one.Quads.size(); ++i) {
        // The same design size, drawn from a bitmap with twice the pixels.
        EXPECT_NEAR(two.Quads[i].Min.x, one.Quads[i].Min.x, 1.0f);
        // Texture coordinates are fractions of the page, so multiplying by its size gives the
        // bitmap width in texels.
        const float texelsOne = (one.Quads[i].UvMax.x - one.Quads[i].UvMin.x) * static_cast<float>(page);
        const float texelsTwo = (two.Quads[i].UvMax.x - two.Quads[i].UvMin.x) * static_cast<float>(page);
        // Bitmaps have whole-pixel sizes at either density, so the doubling is only approximate.
        EXPECT_NEAR(texelsTwo, 2.0f * texelsOne, 3.0f);
        // One texel to one pixel: corners on the pixel grid and the quad as wide as its bitmap.
        for (const auto corner : {two.Quads[i].Min, two.Quads[i].Max}) {
            // At density 2 a pixel is half a unit, so a corner at 10.5 is on the grid (21) and one
            // at 10.25 is not (20.5).
            EXPECT_FLOAT_EQ(corner.x * 2.0f, std::round(corner.x * 2.0f));
            EXPECT_FLOAT_EQ(corner.y * 2.0f, std::round(corner.y * 2.0f));
        }
        EXPECT_FLOAT_EQ((two.Quads[i].Max.x - two.Quads[i].Min.x) * 2.0f, texelsTwo);
    }
    const auto pages = Fonts.Atlas().Pages().size();
    Fonts.Layout("Level 24", Style, {300, 60}, 2.0f);
    EXPECT_EQ(Fonts.Atlas().Pages().size(), pages);
}

TEST_F(TypesetterTest, DrawsShadowsThenOutlinesThenFills) {
    auto style = Style;
    style.OutlineWidth = 3.0f;
    style.OutlineColor = {0x2B, 0x23, 0x50, 255};
    style.Shadow = {{0.0f, 3.0f}, 1.5f, {0x2B, 0x23, 0x50, 100}};
    style.Color = {255, 255, 255, 255};
    const auto block = Fonts.Layout("Lv", style, {200, 60}, 2.0f);
    // Two letters in three layers: quads 0-1 are shadows, 2-3 outlines, 4-5 fills. Quads 0, 2 and
    // 4 therefore all belong to the 'L'.
    ASSERT_EQ(block.Quads.size(), 6u);
    const auto& fill = block.Quads[4];
    const auto& outline = block.Quads[2];
    const auto& shadow = block.Quads[0];
    EXPECT_EQ(shadow.Color.a, 100);
    EXPECT_EQ(outline.Color, style.OutlineColor);
    EXPECT_EQ(fill.Color, style.Color);
    // The outline rings the fill by its width on every side; the shadow lies below it.
    EXPECT_NEAR(fill.Min.x - outline.Min.x, 3.0f, 0.5f);
    EXPECT_NEAR(outline.Max.x - fill.Max.x, 3.0f, 0.5f);
    EXPECT_NEAR(fill.Min.y - outline.Min.y, 3.0f, 0.5f);
    EXPECT_NEAR(outline.Max.y - fill.Max.y, 3.0f, 0.5f);
    // y grows downwards, so the shadow's offset of 3 puts its lower edge past the outline's.
    EXPECT_GT(shadow.Max.y, outline.Max.y + 2.0f);
    const auto translucent = Fonts.Layout("<color=#FFFFFF80>L</color>", style, {200, 60}, 2.0f);
    // With one letter the order is shadow, outline, fill, so index 1 is the outline. Its own alpha
    // is 255 and the tag's is 0x80, giving 128.
    EXPECT_EQ(translucent.Quads[1].Color.a, 128) << "the outline fades with its glyph";
}

// A name the player typed is shown as typed: its tags are characters, not colours.
TEST_F(TypesetterTest, PlainTextShowsTagsAsWritten) {
    auto style = Style;
    // With markup on, the tags draw nothing and only 'A' and 'l' leave quads.
    EXPECT_EQ(Fonts.Layout("<color=#FF0000>Al</color>", style, {400, 60}).Quads.size(), 2u);
    style.Markup = false;
    const auto plain = Fonts.Layout("<color=#FF0000>Al</color>", style, {400, 60});
    // The opening tag is 15 characters, the name 2 and the closing tag 8.
    EXPECT_EQ(plain.Quads.size(), 25u) << "one quad a character";
    for (const auto& quad : plain.Quads) EXPECT_EQ(quad.Color, style.Color);
}

TEST_F(TypesetterTest, ShowsInvalidBytesAsAReplacementGlyph) {
    const auto clean = Fonts.Layout("ab", Style, {300, 60});
    // C3 announces a two-byte sequence but 28 cannot continue it, so C3 alone is replaced and '('
    // survives. The literal is split because \x28b would be read as one longer hex escape.
    const auto broken = Fonts.Layout(
        "a\xC3\x28"
        "b",
        Style, {300, 60});
    EXPECT_EQ(broken.Quads.size(), clean.Quads.size() + 2) << "one replacement glyph and the '('";
}

TEST_F(TypesetterTest, AnUnreadableFontNamesItself) {
    const std::vector<std::byte> junk(64, std::byte{7});
    try {
        Fonts.AddFont("broken.ttf", junk);
        FAIL() << "junk was accepted as a font";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("broken.ttf"), std::string::npos) << error.what();
    }
}

TEST(TypesetterPaging, FillsMorePagesWhenTheFirstIsFull) {
    // A 128 page is too small for 26 letters at size 40, which forces a second one.
    Typesetter fonts(128);
    TextStyle style;
    style.Fonts = {fonts.AddFont("DejaVuSans.ttf", ReadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))};
    style.Size = 40.0f;
    const auto block = fonts.Layout("ABCDEFGHIJKLMNOPQRSTUVWXYZ", style, {900, 60});
    ASSERT_GE(fonts.Atlas().Pages().size(), 2u);
    std::vector<int> pages;
    for (const auto& quad : block.Quads) pages.push_back(quad.Page);
    // Glyphs enter the atlas in text order, so 'A' is on the first page and 'Z' on the newest.
    EXPECT_EQ(pages.front(), 0);
    EXPECT_EQ(pages.back(), static_cast<int>(fonts.Atlas().Pages().size()) - 1);
    fonts.Reset();
    EXPECT_TRUE(fonts.Atlas().Pages().empty());
}

}  // namespace
}  // namespace plumerin
