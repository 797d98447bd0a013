// Texts that never depend on locale: composite formatting, shortest number texts, UTF-8 and ASCII case helpers.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace plumerin {

// The shortest text that reads back as the same value, with an exponent for very large or small magnitudes:
// "26", "12.5", "0.1", "1E+10", "1E-05", "-0". Single precision switches to an exponent past 7 digits, double past 15.
std::string FloatText(float value);
std::string DoubleText(double value);
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }
// The form preferences and JSON use.
constexpr std::string_view LowerBoolText(bool value) { return value ? "true" : "false"; }

namespace detail {

struct SignedFormatArg {
    std::int64_t Value;
    // The argument's width, for the two's complement a negative number shows in hexadecimal.
    int Bytes;
};

using FormatArg = std::variant<SignedFormatArg, std::uint64_t, float, double, bool, std::string_view, std::string>;

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::same_as<T, bool>)
        return value;
    else if constexpr (std::same_as<T, char>)
        return std::string(1, value);
    else if constexpr (std::signed_integral<T>)
        return SignedFormatArg{value, static_cast<int>(sizeof(T))};
    else if constexpr (std::unsigned_integral<T>)
        return std::uint64_t{value};
    else if constexpr (std::same_as<T, float>)
        return value;
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string_view(value);
    else {
        static_assert(
            requires { ToText(value); }, "Format needs a ToText(value) overload, found by ADL, for this type");
        return std::string(ToText(value));
    }
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

}  // namespace detail

// Composite formatting: "{0} of {1}", "{0:N2}", "{1,-8:D3}", with "{{" and "}}" for braces. Specifiers: N (group
// separator ","), D (zero padded integer), F (fixed), X/x (hexadecimal), each with an optional digit count; none
// gives integers, FloatText/DoubleText, "True"/"False", text, or ToText(value) for other types. Exact halves of
// F and N round away from zero. A bad index or specifier throws std::invalid_argument naming the format.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeFormatArg(args)...};
    return detail::FormatList(format, list);
}

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes the code point at `position` and moves past it. An invalid or cut-off sequence gives U+FFFD and is
// skipped as far as it was a valid start, so that every byte belongs to exactly one code point.
char32_t DecodeUtf8(std::string_view text, std::size_t& position);
// Surrogates and values past U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& text, char32_t codePoint);

// `for (char32_t c : Utf8CodePoints(text))`.
class Utf8CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t position) : _text(text), _position(position) { Decode(); }
        char32_t operator*() const { return _current; }
        Iterator& operator++() {
            _position = _next;
            Decode();
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iterator& other) const { return _position == other._position; }
        // The byte offset of the current code point.
        std::size_t Offset() const { return _position; }

    private:
        void Decode() {
            _next = _position;
            if (_position < _text.size()) _current = DecodeUtf8(_text, _next);
        }
        std::string_view _text;
        std::size_t _position = 0;
        std::size_t _next = 0;
        char32_t _current = 0;
    };

    explicit Utf8CodePoints(std::string_view text) : _text(text) {}
    Iterator begin() const { return {_text, 0}; }
    Iterator end() const { return {_text, _text.size()}; }

private:
    std::string_view _text;
};

std::size_t CountCodePoints(std::string_view text);
// The length in UTF-16 code units, as phone keyboards and text fields count it: past U+FFFF a code point is two.
std::size_t Utf16Length(std::string_view text);
// The longest start of text with at most `count` code points; never cuts inside a sequence.
std::string_view TruncateCodePoints(std::string_view text, std::size_t count);

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string ToLowerAscii(std::string_view text);
// Negative, zero or positive as a sorts before, with or after b, ignoring ASCII case.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A map key order that ignores ASCII case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

// Without spaces, tabs, carriage returns and line feeds at either end.
std::string_view TrimAscii(std::string_view text);

// Every byte but the unreserved ASCII letters, digits and "-._~" as %XX with upper-case hex, so UTF-8 text and
// blanks ("%20") travel safely inside a link's query.
std::string EscapeUriDataString(std::string_view text);

}  // namespace plumerin
