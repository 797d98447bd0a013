/*
 * Checks the text helpers by comparing their output with fixed expected strings. Most tests walk a
 * table of input and expectation, so a new case is usually one more row. Number texts are pinned
 * first, then the format strings that build on them, then UTF-8 decoding, counting and cutting,
 * and last the ASCII and URI helpers. Malformed input has rows of its own, because the exact error
 * text or number of replacement characters is part of what is pinned.
 */
#include "engine/base/text.h"

#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace plumerin {
namespace {

TEST(Text, FloatAndDoubleTextsAreShortestAndRoundTrip) {
    // The choice between plain digits and an exponent does not follow size alone: 1e7f is expected
    // as "1E+07", while the larger 16777216 keeps its eight digits.
    const struct {
        float Value;
        const char* Text;
    } floats[] = {
        {26.0f, "26"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {1e10f, "1E+10"},
        {-0.0f, "-0"},
        {0.0f, "0"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {1234567.0f, "1234567"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-3.25f, "-3.25"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.17549435e-38f, "1.1754944E-38"},
    };
    // Parsing the text back proves that no digit that matters was dropped. The comparison treats
    // -0 and 0 as equal, so only the text check guards the sign in the "-0" row.
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(FloatText(value), text);
        EXPECT_EQ(std::strtof(text, nullptr), value) << text;
    }
    const struct {
        double Value;
        const char* Text;
    } doubles[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.0 / 3.0, "0.3333333333333333"},
        {5e-324, "5E-324"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const auto& [value, text] : doubles) EXPECT_EQ(DoubleText(value), text);
    EXPECT_EQ(FloatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(DoubleText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(Text, FormatTable) {
    // The Format calls run while the table is being built, so an exception from one row ends the
    // test before a single row is compared. The F rows pin halves rounding away from zero (2.5
    // gives 3, -2.5 gives -3, 0.125 gives 0.13). 1.005 still gives 1.00, because the nearest
    // double lies just below it. Hex follows the width of the argument's type: -2 as a 16-bit
    // integer is FFFE, -1 as an int is FFFFFFFF.
    const struct {
        std::string Result;
        const char* Expected;
    } cases[] = {
        {Format("{0} of {1}", 3, 10), "3 of 10"},
        {Format("{1}{0}{1}", "a", std::string("b")), "bab"},
        {Format("{0:N0} | {1:N0} | {2:N0}", 1234567, -1000, 999u), "1,234,567 | -1,000 | 999"},
        {Format("{0:N2} | {1:N1} | {2:N}", 1234.5, -1234.56, 1000000), "1,234.50 | -1,234.6 | 1,000,000.00"},
        {Format("{0:D3} {1:D2} {2:D}", 7, -7, std::uint64_t{18446744073709551615u}), "007 -07 18446744073709551615"},
        {Format("{0:F0} {1:F0} {2:F2} {3:F1}", 2.5, -2.5, 0.125, 0.25f), "3 -3 0.13 0.3"},
        {Format("{0:F2} {1:F2} {2:F0} {3:F}", 1.005, 9.995, 0.4, 3), "1.00 9.99 0 3.00"},
        {Format("{0:F1} {1:F3}", 12.5f, 99.9996), "12.5 100.000"},
        {Format("{0:X2} {1:X2} {2:x} {3:X}", 255, 10, 255, -1), "FF 0A ff FFFFFFFF"},
        {Format("{0:X4}", std::int16_t{-2}), "FFFE"},
        {Format("{0} {1} {2} {3}", true, false, 0.1f, 0.1), "True False 0.1 0.1"},
        {Format("{0} {1}", 'x', std::string_view("yz")), "x yz"},
        {Format("{0} on {1}", Weekday::Friday, DateTime(2025, 3, 7)), "Friday on 2025-03-07T00:00:00.0000000Z"},
        {Format("{{0}} {0}}}", 1), "{0} 1}"},
        {Format("[{0,5}|{1,-4}|{2,3:D2}]", 42, "ab", 5), "[   42|ab  | 05]"},
        {Format("no arguments"), "no arguments"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
}

TEST(Text, FormatRejectsBadItemsNamingTheFormat) {
    // Turns a throw into its message. A call that does not throw returns "no error", which holds
    // none of the expected texts, so it fails the check as well. Exceptions of other types pass
    // through and fail the test.
    const auto fails = [](auto format) {
        try {
            format();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(fails([] { return Format("{1} of {0}", 3); }), "format \"{1} of {0}\": index 1 but 1 argument(s)");
    EXPECT_NE(fails([] { return Format("{0:Q}", 3); }).find("\"{0:Q}\""), std::string::npos);
    EXPECT_NE(fails([] { return Format("{0:D2}", 2.5); }).find("\"{0:D2}\""), std::string::npos);
    EXPECT_NE(fails([] { return Format("{0:N2}", "text"); }).find("not a number"), std::string::npos);
    // Argument 0 is supplied here, so the rejection has to come from the malformed item itself.
    for (const auto* bad : {"{0", "}", "{}", "{x}", "{-1}", "{0,}", "{0:F123}"})
        EXPECT_NE(fails([bad] { return Format(bad, 1); }).find(std::string("\"") + bad + "\""), std::string::npos)
            << bad;
}

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (const char32_t point : Utf8CodePoints(text)) points.push_back(point);
    return points;
}

TEST(Text, Utf8DecodesAndReplacesInvalidBytes) {
    constexpr char32_t X = ReplacementCharacter;
    // The "b" is a literal of its own because it is a hex digit and would otherwise be read as
    // part of the \xFF escape. A cut-off but valid start gives one replacement, while bytes that
    // cannot continue each give their own: after ED, A0 is not allowed, so ED A0 80 gives three.
    const struct {
        std::string_view Text;
        std::vector<char32_t> Points;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'a', 0xE9, 0x20AC, 0x1F600}},
        {"a\xFF"
         "b",
         {U'a', X, U'b'}},
        {"\xE2\x82", {X}},  // cut off: one replacement for the valid start
        {"\xE2\x82z", {X, U'z'}},
        {"\xC0\xAF", {X, X}},                // overlong
        {"\xED\xA0\x80", {X, X, X}},         // a surrogate
        {"\xF4\x90\x80\x80", {X, X, X, X}},  // past U+10FFFF
        {"", {}},
    };
    // Counting has to agree with decoding, replacements included.
    for (const auto& [text, points] : cases) {
        EXPECT_EQ(CodePoints(text), points);
        EXPECT_EQ(CountCodePoints(text), points.size());
    }
    std::string written;
    // The casts give the list one element type, which the loop needs to deduce it. The surrogate
    // 0xD800 has no UTF-8 form and is written as EF BF BD.
    for (const char32_t point : {U'a', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}, char32_t{0xD800}})
        AppendUtf8(written, point);
    EXPECT_EQ(written, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBD");
}

TEST(Text, TruncateNeverCutsASequence) {
    // Four code points in eight bytes, of lengths 1, 2, 4 and 1, so a limit of 2 keeps three bytes
    // and a limit of 3 keeps seven.
    const std::string_view text = "a\xC3\xA9\xF0\x9F\x98\x80z";
    EXPECT_EQ(TruncateCodePoints(text, 0), "");
    EXPECT_EQ(TruncateCodePoints(text, 2), "a\xC3\xA9");
    EXPECT_EQ(TruncateCodePoints(text, 3), "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(TruncateCodePoints(text, 99), text);
    EXPECT_EQ(TruncateCodePoints("\xE2\x82\xE2\x82\xAC", 1), "\xE2\x82") << "a broken start counts as one";
}

TEST(Text, AsciiCaseHelpers) {
    EXPECT_TRUE(EqualsIgnoreCase("LevelIndex", "levelINDEX"));
    EXPECT_FALSE(EqualsIgnoreCase("Level", "Levels"));
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\x89", "\xC3\xA9")) << "only ASCII letters fold";
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
    EXPECT_EQ(ToLowerAscii("Plumerin 7!"), "plumerin 7!");
    const std::map<std::string, int, LessIgnoreCase> keys{{"Coins", 1}};
    EXPECT_EQ(keys.count("COINS"), 1u);
    EXPECT_EQ(TrimAscii(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimAscii("  "), "");
}

// Unreserved characters stay; every other byte, UTF-8 included, is %XX in upper-case hex.
TEST(Text, EscapesADataStringByteByByte) {
    // A space becomes %20, not a plus sign.
    EXPECT_EQ(EscapeUriDataString("UserId:abc\nLevel: 12"), "UserId%3Aabc%0ALevel%3A%2012");
    EXPECT_EQ(EscapeUriDataString("A-z_0.9~"), "A-z_0.9~");
    // The ë is expected as its two UTF-8 bytes C3 AB, so this source has to be compiled as UTF-8.
    EXPECT_EQ(EscapeUriDataString("Zoë&?=/+%"), "Zo%C3%AB%26%3F%3D%2F%2B%25");
    EXPECT_EQ(EscapeUriDataString(""), "");
}

}  // namespace
}  // namespace plumerin
