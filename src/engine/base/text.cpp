/*
 * Formats numbers and templates such as "{0,8:N2}", and holds helpers for UTF-8, ASCII case,
 * trimming and URI escaping. FormatList copies literal text and hands each braced item to
 * ItemText, which picks the argument, parses the specifier and pads what ArgumentText returns.
 * Integers and reals then part ways, into IntegerText and RealText. A bad template ends in
 * FailFormat, which throws std::invalid_argument, whereas malformed UTF-8 is decoded to a
 * replacement character and raises no error. The functions keep no state between calls.
 */
#include "engine/base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace plumerin {
namespace {

// Shortest round-trip digits from the standard library, laid out fixed or with an exponent as the magnitude
// asks: fixed while the decimal point falls within max(digits, fixedDigits) places and no more than three zeros
// follow the point.
template <class T>
std::string ShortestText(T value, int fixedDigits) {
    // NaN and the infinities must leave first: the code below relies on finding an 'e' in the
    // text.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific).ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = text.front() == '-';
    const auto exponentAt = text.find('e');
    std::string digits;
    // Collects the bare digits: 1234.5 is printed as "1.2345e+03", giving the digits "12345",
    // exponent 3 and scale 4.
    for (const char c : text.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exponent = 0;
    // Skips the plus sign because from_chars accepts a minus but not a plus.
    const auto exponentText = text.substr(exponentAt + (text[exponentAt + 1] == '+' ? 2 : 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // the value is 0.digits times ten to the scale
    std::string result = negative ? "-" : "";
    // With fixedDigits at 7, 1e6 has scale 7 and stays "1000000", while 1e7 has scale 8 and
    // becomes "1E+07". At the small end 0.0001 has scale -3 and stays fixed, while 0.00001 has
    // scale -4 and becomes "1E-05".
    if (scale > std::max(count, fixedDigits) || scale < -3) {
        result += digits.front();
        if (count > 1) result += "." + digits.substr(1);
        return result + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // For 0.05 the digits are "5" and the scale is -1, so one zero follows the point.
    if (scale <= 0) return result + "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    // For 1500 the digits are "15" and the scale is 4, so two zeros are added. Zero itself has one
    // digit and scale 1 and comes out as "0".
    if (scale >= count) return result + digits + std::string(static_cast<std::size_t>(scale - count), '0');
    const auto point = static_cast<std::size_t>(scale);
    return result + digits.substr(0, point) + "." + digits.substr(point);
}

// Quotes the whole template, so the message shows which one failed. It does not return, which lets
// the switch defaults below end with it.
[[noreturn]] void FailFormat(std::string_view format, std::string_view fault) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + std::string(fault));
}

// Adds one unit in the last place to a decimal text such as "-2.4" (giving "-2.5") or "9.9" (giving "10.0").
void IncrementMagnitude(std::string& text) {
    // Goes from the last digit to the left: a 9 becomes 0 and carries on across the point, and the
    // first other digit takes the unit and ends the loop.
    for (auto i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        // Reaching the sign means that every digit was a 9: "-9.9" is now "-0.0" and becomes
        // "-10.0".
        if (text[i] == '-') {
            text.insert(i + 1, 1, '1');
            return;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(0, 1, '1');
}

// Fixed decimals of the exact binary value, with halves rounded away from zero. A half in the last place means
// value * 2^(decimals + 1) is an odd whole number, and then the value has decimals + 1 digits exactly.
std::string FixedText(double value, int decimals) {
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    // For 2.5 with no decimals, scaled is 5, which is odd, so it is a half. 2.675 with two
    // decimals is not one, since its binary value lies just below, and it prints as "2.67". If
    // scaling overflows to infinity, the value is too large to have a fraction.
    const bool half = std::isfinite(scaled) && scaled == std::floor(scaled) && std::fmod(scaled, 2.0) == 1.0;
    if (!half) return fmt::format("{:.{}f}", value, decimals);
    // Formatting alone would round an exact half to the even digit. Instead 0.125 with two
    // decimals is printed in full, cut to "0.12" and raised to "0.13".
    auto text = fmt::format("{:.{}f}", value, decimals + 1);
    text.pop_back();
    // With no decimals the cut leaves a bare point, as in "2.", which has to go before the
    // increment.
    if (text.back() == '.') text.pop_back();
    IncrementMagnitude(text);
    return text;
}

std::string GroupThousands(std::string text) {
    // Leaves the sign out of the count, so "-123456" becomes "-123,456" and not "-,123,456".
    const auto start = text.starts_with('-') ? std::size_t{1} : std::size_t{0};
    auto end = std::min(text.find('.'), text.size());
    // Inserts from right to left, so the positions still to come do not shift: "1234567.89"
    // becomes "1234,567.89" and then "1,234,567.89".
    while (end > start + 3) {
        end -= 3;
        text.insert(end, 1, ',');
    }
    return text;
}

// A Letter of 0 means no specifier, and Digits of -1 means no count was given, which differs from
// a count of 0.
struct Specifier {
    char Letter = 0;
    int Digits = -1;
};

Specifier ParseSpecifier(std::string_view format, std::string_view spec) {
    if (spec.empty()) return {};
    // Splits "N2" into the letter N and the count 2. The letter is not checked here; IntegerText
    // and RealText refuse those they don't know.
    Specifier result{spec.front()};
    const auto digits = spec.substr(1);
    if (digits.empty()) return result;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result.Digits);
    // The number must reach the end of the specifier, so "F2x" fails, and so does a count above
    // 99.
    if (error != std::errc() || end != digits.data() + digits.size() || result.Digits > 99)
        FailFormat(format, "bad specifier \"" + std::string(spec) + "\"");
    return result;
}

// The zero decimals of a whole number under F or N; two when the specifier gives no count.
std::string Decimals(Specifier spec) {
    const int count = spec.Digits < 0 ? 2 : spec.Digits;
    // A count of 0 drops the point as well.
    return count > 0 ? "." + std::string(static_cast<std::size_t>(count), '0') : "";
}

// Takes the number in two forms: sign and magnitude for decimal output, and the raw bits for
// hexadecimal.
std::string IntegerText(std::string_view format, Specifier spec, bool negative, std::uint64_t magnitude,
                        std::uint64_t bits) {
    const auto sign = negative ? std::string("-") : std::string();
    const int digits = std::max(spec.Digits, 0);
    switch (spec.Letter) {
        case 0:
            return sign + std::to_string(magnitude);
        case 'D':
        case 'd':
            // The count covers digits without the sign, so -42 under D5 gives "-00042".
            return sign + fmt::format("{:0{}}", magnitude, digits);
        case 'X':
            // Uses the bits, so a negative number shows its two's complement and no minus sign.
            return fmt::format("{:0{}X}", bits, digits);
        case 'x':
            return fmt::format("{:0{}x}", bits, digits);
        case 'F':
        case 'f':
            return sign + std::to_string(magnitude) + Decimals(spec);
        case 'N':
        case 'n':
            return sign + GroupThousands(std::to_string(magnitude)) + Decimals(spec);
        default:
            FailFormat(format, "unknown specifier for an integer: " + std::string(1, spec.Letter));
    }
}

std::string RealText(std::string_view format, Specifier spec, double value, bool single) {
    switch (spec.Letter) {
        case 0:
            // A float arrives widened to double. Casting it back recovers it exactly, so 0.1f
            // prints as "0.1" and not with the digits of the wider type.
            return single ? FloatText(static_cast<float>(value)) : DoubleText(value);
        case 'F':
        case 'f':
            return FixedText(value, spec.Digits < 0 ? 2 : spec.Digits);
        case 'N':
        case 'n':
            return GroupThousands(FixedText(value, spec.Digits < 0 ? 2 : spec.Digits));
        default:
            FailFormat(format, "unknown specifier for a number with a fraction: " + std::string(1, spec.Letter));
    }
}

std::string ArgumentText(std::string_view format, const detail::FormatArg& arg, Specifier spec) {
    if (const auto* value = std::get_if<detail::SignedFormatArg>(&arg)) {
        // Subtracts in unsigned arithmetic because negating the smallest 64-bit value would
        // overflow; here it correctly gives 2^63.
        const auto magnitude =
            value->Value < 0 ? 0 - static_cast<std::uint64_t>(value->Value) : static_cast<std::uint64_t>(value->Value);
        // Cuts the sign-extended value to the argument's own width, so a one-byte -1 gives FF
        // under X. Eight bytes are handled apart because shifting by 64 is undefined.
        const auto mask = value->Bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * value->Bytes)) - 1;
        return IntegerText(format, spec, value->Value < 0, magnitude, static_cast<std::uint64_t>(value->Value) & mask);
    }
    if (const auto* value = std::get_if<std::uint64_t>(&arg)) return IntegerText(format, spec, false, *value, *value);
    if (const auto* value = std::get_if<float>(&arg)) return RealText(format, spec, *value, true);
    if (const auto* value = std::get_if<double>(&arg)) return RealText(format, spec, *value, false);
    // The numeric types have all returned by now, so a specifier on a bool or a text is refused,
    // not ignored.
    if (spec.Letter != 0) FailFormat(format, "a specifier for an argument that is not a number");
    if (const auto* value = std::get_if<bool>(&arg)) return std::string(BoolText(*value));
    if (const auto* value = std::get_if<std::string_view>(&arg)) return std::string(*value);
    return std::get<std::string>(arg);
}

int ParseNumber(std::string_view format, std::string_view text, std::string_view what) {
    int value = 0;
    // Blanks around the number are allowed, as in "{ 0 , 5 }". An empty index, as in "{}", is an
    // error.
    const auto trimmed = TrimAscii(text);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
        FailFormat(format, "bad " + std::string(what) + " \"" + std::string(text) + "\"");
    return value;
}

// One "{index[,alignment][:specifier]}" item, without its braces.
std::string ItemText(std::string_view format, std::string_view item, std::span<const detail::FormatArg> args) {
    // The colon is looked for first, so a comma counts as the alignment mark only when it stands
    // before it. "0,8:N2" splits into index 0, alignment 8 and specifier "N2".
    const auto colon = item.find(':');
    const auto spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const auto head = item.substr(0, colon);
    const auto comma = head.find(',');
    const int index = ParseNumber(format, head.substr(0, comma), "index");
    // A negative index must be refused before the cast, which would turn it into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= args.size())
        FailFormat(format, "index " + std::to_string(index) + " but " + std::to_string(args.size()) + " argument(s)");
    auto text = ArgumentText(format, args[static_cast<std::size_t>(index)], ParseSpecifier(format, spec));
    if (comma == std::string_view::npos) return text;
    const int alignment = ParseNumber(format, head.substr(comma + 1), "alignment");
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    // The width is a minimum counted in bytes; longer text is not cut.
    if (text.size() >= width) return text;
    const std::string padding(width - text.size(), ' ');
    // A positive alignment pads on the left and a negative one on the right: "42" becomes "   42"
    // with 5 and "42   " with -5.
    return alignment < 0 ? text + padding : padding + text;
}

}  // namespace

// The limits decide when an exponent appears: 1e14 as a double prints in full, and 1e15 prints as
// "1E+15".
std::string FloatText(float value) { return ShortestText(value, 7); }
std::string DoubleText(double value) { return ShortestText(value, 15); }

namespace detail {

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    result.reserve(format.size() + 16 * args.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before single ones, so "{{0}}" gives the literal text "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            result += c;
            ++i;
        } else if (c == '{') {
            // The first '}' closes the item, so an item cannot contain a brace.
            const auto close = format.find('}', i);
            if (close == std::string_view::npos) FailFormat(format, "a '{' without its '}'");
            result += ItemText(format, format.substr(i + 1, close - i - 1), args);
            i = close;
        } else if (c == '}') {
            FailFormat(format, "a '}' without its '{' (write \"}}\" for a brace)");
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace detail

// The position must be inside the text. It moves on by at least one byte even for malformed input,
// so a decoding loop comes to an end.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    const auto byteAt = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byteAt(position++);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t codePoint = 0;
    // The second byte's range also rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Covers stray continuation bytes and leads that no valid sequence starts with; just that
        // one byte is consumed.
        return ReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        if (position >= text.size()) return ReplacementCharacter;
        const unsigned next = byteAt(position);
        // The byte that does not fit is left unread and starts the next character: E2 41 gives a
        // replacement character and then 'A'.
        if (next < low || next > high) return ReplacementCharacter;
        // Only the second byte has a narrowed range; later ones may be any continuation byte.
        low = 0x80;
        high = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
        ++position;
    }
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so they are replaced
    // before encoding.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = ReplacementCharacter;
    const auto put = [&text](char32_t bits) { text += static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // The lead byte holds the top bits and the next byte the low six: U+00E9 becomes C3 A9.
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::size_t CountCodePoints(std::string_view text) {
    const Utf8CodePoints points(text);
    return static_cast<std::size_t>(std::distance(points.begin(), points.end()));
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Code points above U+FFFF take a surrogate pair in UTF-16, hence two units.
    for (const char32_t code : Utf8CodePoints(text)) units += code > 0xFFFF ? 2 : 1;
    return units;
}

// The result is a view into the argument, so the caller's text must outlive it. A count beyond the
// end gives the whole text.
std::string_view TruncateCodePoints(std::string_view text, std::size_t count) {
    const Utf8CodePoints points(text);
    auto it = points.begin();
    for (std::size_t i = 0; i < count && it != points.end(); ++i) ++it;
    return text.substr(0, it.Offset());
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (auto& c : result) c = ToLowerAscii(c);
    return result;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const auto length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        // Compares as unsigned so that bytes from 0x80 up sort after ASCII even where char is
        // signed.
        const auto left = static_cast<unsigned char>(ToLowerAscii(a[i]));
        const auto right = static_cast<unsigned char>(ToLowerAscii(b[i]));
        if (left != right) return left < right ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // The second search cannot come up empty, because a character that is not blank was found
    // above.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Works byte by byte, so a character outside ASCII gives one escape for each of its UTF-8 bytes:
// U+00E9 becomes "%C3%A9", and a space becomes "%20".
std::string EscapeUriDataString(std::string_view text) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
            continue;
        }
        escaped += '%';
        escaped += Hex[byte >> 4];
        escaped += Hex[byte & 0x0F];
    }
    return escaped;
}

}  // namespace plumerin
