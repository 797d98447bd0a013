/*
 * Breaks and cuts lines of hand-made glyphs, with no font involved. Glyphs gives each character an
 * advance of ten, BreakLines splits them into lines, and Text turns a line back into a string to
 * compare. Ellipsise then works in place on one finished line.
 */
#include "engine/gui/text/text_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

// Every character ten pixels wide, so widths read off the text.
std::vector<ShapedGlyph> Glyphs(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t c : text) glyphs.push_back({c, 0, 0, {255, 255, 255, 255}, 10.0f});
    return glyphs;
}

std::string Text(const TextLine& line) {
    std::string text;
    // The ellipsis is outside ASCII, so '~' stands for it and one glyph stays one char; the
    // ellipsis test computes its widths from that.
    for (const auto& glyph : line.Glyphs) text.push_back(glyph.Code == U'\u2026' ? '~' : static_cast<char>(glyph.Code));
    return text;
}

struct BreakCase {
    std::u32string Text;
    float MaxWidth;
    bool Wrap;
    std::vector<std::string> Lines;
    std::vector<float> Widths;
};

TEST(TextLines, BreaksAtSpacesThenInsideWordsAndAtNewlines) {
    // Trailing spaces stay in the line but not in its width: "one two " has eight glyphs yet
    // measures 70, which is also why "one " fits in 30. A word is split only when it is wider than
    // the limit by itself.
    const std::vector<BreakCase> cases{
        {U"one two three", 80, true, {"one two ", "three"}, {70, 50}},
        {U"one two three", 200, true, {"one two three"}, {130}},
        {U"one two three", 30, true, {"one ", "two ", "thr", "ee"}, {30, 30, 30, 20}},
        {U"abcdefgh", 30, true, {"abc", "def", "gh"}, {30, 30, 20}},
        {U"ab abcdefgh", 40, true, {"ab ", "abcd", "efgh"}, {20, 40, 40}},
        {U"well-known", 60, true, {"well-", "known"}, {50, 50}},
        {U"a  \n  b", 100, true, {"a  ", "  b"}, {10, 30}} /* spaces a newline leaves are kept */,
        {U"one two three", 40, false, {"one two three"}, {130}},
        {U"top\nbottom", 1000, false, {"top", "bottom"}, {30, 60}},
        {U"", 100, true, {""}, {0}},
    };
    for (const auto& c : cases) {
        const auto lines = BreakLines(Glyphs(c.Text), c.MaxWidth, c.Wrap);
        std::vector<std::string> texts;
        std::vector<float> widths;
        for (const auto& line : lines) {
            texts.push_back(Text(line));
            widths.push_back(line.Width);
        }
        const std::string name(c.Text.begin(), c.Text.end());
        EXPECT_EQ(texts, c.Lines) << name;
        EXPECT_EQ(widths, c.Widths) << name;
    }
}

TEST(TextLines, KerningCountsInsideALineButNotAtItsStart) {
    auto glyphs = Glyphs(U"AV AV");
    for (auto& glyph : glyphs) glyph.Kerning = -2.0f;
    const auto lines = BreakLines(glyphs, 30, true);
    // The -2 applies between glyphs: the second line's V starts at 10 - 2 = 8 and the line ends at
    // 18, while its A stays at 0.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].Glyphs[0].X, 0.0f);
    EXPECT_FLOAT_EQ(lines[1].Glyphs[1].X, 8.0f);
    EXPECT_FLOAT_EQ(lines[1].Width, 18.0f);
}

TEST(TextLines, EllipsisReplacesWhatNoLongerFits) {
    const ShapedGlyph ellipsis{U'\u2026', 0, 0, {255, 255, 255, 255}, 10.0f};
    const std::vector<std::pair<float, std::string>> cases{
        {100, "golden ac~"}, {75, "golden~"} /* the space before the cut goes too */, {5, "~"}};
    for (const auto& [width, expected] : cases) {
        auto line = BreakLines(Glyphs(U"golden acorns"), 1000, false).front();
        // Room is kept for the ellipsis: nine glyphs plus it fill 100, and six plus it take 70 of
        // 75. At 5 nothing fits, yet the ellipsis remains, 10 wide.
        Ellipsise(line, ellipsis, width);
        EXPECT_EQ(Text(line), expected) << width;
        EXPECT_FLOAT_EQ(line.Width, 10.0f * static_cast<float>(expected.size()));
    }
}

}  // namespace
}  // namespace plumerin
