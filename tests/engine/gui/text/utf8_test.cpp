/*
 * Checks DecodeUtf8 with a table of byte strings, valid and broken, against the code points it
 * must return.
 */
#include "engine/gui/text/utf8.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct Utf8Case {
    const char* Name;
    std::string Bytes;
    std::u32string Expected;
};

TEST(Utf8, DecodesWellFormedTextAndReplacesEachIllFormedPieceOnce) {
    constexpr char32_t R = ReplacementCharacter;
    // A prefix that could have become a character counts as one piece: E2 80 before 'Z' gives one
    // replacement. E0 80 could not, since E0 needs A0 to BF next, so the three bytes of that case
    // give three.
    const std::vector<Utf8Case> cases{
        {"ascii", "Level 24", U"Level 24"},
        {"two three and four bytes", "\xD0\x96\xE2\x80\xA6\xF0\x9F\x8D\x8E", U"\u0416\u2026\U0001F34E"},
        {"stray continuation", "a\x80z", {U'a', R, U'z'}},
        {"cut off before a good character", "\xE2\x80Z", {R, U'Z'}},
        {"cut off at the end", "ok\xF0\x9F\x8D", {U'o', U'k', R}},
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past the last code point", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"bytes that never start one", "\xFE\xFF", {R, R}},
        {"largest values", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\uFFFF\U0010FFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.Bytes), c.Expected) << c.Name;
}

}  // namespace
}  // namespace plumerin
