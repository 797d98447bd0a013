/*
 * Feeds markup to ParseRichText and checks the characters it returns, each with its code point,
 * colour and monospace setting. Describe folds the result back into a string with bracketed colour
 * runs, so a whole case reads as one comparison. Monospace spans and decoding are checked on the
 * characters directly.
 */
#include "engine/gui/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

constexpr glm::u8vec4 Base{255, 255, 255, 255};
constexpr glm::u8vec4 Gold{0xFF, 0xB2, 0x24, 255};

// The visible text with coloured runs in brackets: [g:...] gold, [r:...] translucent red, [?:...] anything else.
std::string Describe(const std::vector<RichCharacter>& characters) {
    std::string text;
    glm::u8vec4 current = Base;
    for (const auto& c : characters) {
        // The old run is closed before the new one opens, so going from gold to red gives
        // "[g:x][r:y]" rather than nested brackets.
        if (c.Color != current) {
            if (current != Base) text += "]";
            if (c.Color != Base)
                text += c.Color == Gold ? "[g:" : c.Color == glm::u8vec4{255, 0, 0, 128} ? "[r:" : "[?:";
            current = c.Color;
        }
        text.push_back(c.Code < 0x80 ? static_cast<char>(c.Code) : '?');
    }
    if (current != Base) text += "]";
    return text;
}

TEST(RichText, ReadsTagsAndShowsWhatIsNotOneAsWritten) {
    // A recognised tag vanishes, while a malformed one stays as text. In "<<b>>" the first '<'
    // starts no tag, <b> is then removed, and the last '>' is left, giving "<>".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Refill 900", "Refill 900"},
        {"a<color=#FFB224>bc</color>d", "a[g:bc]d"},
        {"<color=#ffb224>x<color=#FF000080>y</color>z</color>", "[g:x][r:y][g:z]"},
        {"<b>Bold</b>", "Bold"},
        {"</color>closing with nothing open", "closing with nothing open"},
        {"<color=#FFB22>short", "<color=#FFB22>short"},
        {"<color=#GGGGGG>x", "<color=#GGGGGG>x"},
        {"<i>x</i>", "<i>x</i>"},
        {"a < b <3", "a < b <3"},
        {"<color=#FFB224>never closed", "[g:never closed]"},
        {"<<b>>", "<>"},
        // Widths no label could hold, or no number at all, are typos too.
        {"<mspace=inf>x", "<mspace=inf>x"},
        {"<mspace=nanem>x", "<mspace=nanem>x"},
        {"<mspace=1e30>x", "<mspace=1e30>x"},
        {"<mspace=17em>x", "<mspace=17em>x"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(ParseRichText(markup, Base)), expected) << markup;
}

TEST(RichText, MonospaceSpansNestAndTakeEmOrPixels) {
    const auto characters = ParseRichText("a<mspace=0.6em>1<mspace=20>2</mspace>3</mspace>4<mspace=x>", Base);
    // "a1234" is five characters, and the rejected "<mspace=x>" adds its ten.
    ASSERT_EQ(characters.size(), 5u + 10u);
    EXPECT_FALSE(characters[0].Mono.IsOn());
    EXPECT_EQ(characters[1].Mono, (Monospace{0.6f, true}));
    EXPECT_EQ(characters[2].Mono, (Monospace{20.0f, false}));
    EXPECT_EQ(characters[3].Mono, (Monospace{0.6f, true}));
    EXPECT_FALSE(characters[4].Mono.IsOn());
    EXPECT_EQ(characters[5].Code, U'<') << "an unreadable width leaves the tag as text";
    // An em width scales with the first argument, 0.5 * 40 = 20, and a pixel width with the
    // second, 12 * 2 = 24.
    EXPECT_FLOAT_EQ((Monospace{0.5f, true}).CellWidth(40.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ((Monospace{12.0f, false}).CellWidth(40.0f, 2.0f), 24.0f);
}

TEST(RichText, DecodesUtf8AroundTags) {
    // D0 96 and CE A9 are two-byte sequences; FF can start none, so it becomes U+FFFD.
    const auto characters = ParseRichText("\xD0\x96<color=#FFB224>\xCE\xA9\xFF</color>", Base);
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_EQ(characters[0].Code, U'\u0416');
    EXPECT_EQ(characters[1].Code, U'\u03A9');
    EXPECT_EQ(characters[1].Color, Gold);
    EXPECT_EQ(characters[2].Code, U'\uFFFD');
}

}  // namespace
}  // namespace plumerin
