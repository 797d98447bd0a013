#include "engine/gui/text/rich_text.h"

#include "engine/gui/text/utf8.h"

#include <charconv>
#include <optional>
#include <string>

namespace plumerin {
namespace {

// Tags are short ASCII; a longer run before '>' is text that happens to contain '<'.
constexpr std::size_t LongestTag = 32;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<glm::u8vec4> ParseColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    glm::u8vec4 color{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        const auto high = HexDigit(value[channel * 2 + 1]);
        const auto low = HexDigit(value[channel * 2 + 2]);
        if (!high || !low) return std::nullopt;
        color[static_cast<glm::length_t>(channel)] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return color;
}

std::optional<Monospace> ParseMonospace(std::string_view value) {
    Monospace mono;
    if (value.ends_with("em")) {
        value.remove_suffix(2);
    } else {
        mono.InEm = false;
    }
    const std::string number(value);
    const char* end = number.c_str() + number.size();
    const auto result = std::from_chars(number.c_str(), end, mono.Amount);
    // "inf", "nan" and widths past any label would reach the layout's whole-pixel arithmetic as garbage.
    const float widest = mono.InEm ? MaxMonospaceEm : MaxMonospacePixels;
    if (result.ec != std::errc() || result.ptr != end || !(mono.Amount > 0.0f) || !(mono.Amount <= widest))
        return std::nullopt;
    return mono;
}

// The markup state while reading: open spans, innermost last.
class SpanStack {
public:
    explicit SpanStack(glm::u8vec4 base) : _colors{base} {}

    // Applies `tag` (the text between < and >) and says whether it was one.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") return true;
        if (tag == "/color") return Pop(_colors);
        if (tag == "/mspace") return Pop(_monos);
        if (tag.starts_with("color=")) return Push(_colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("mspace=")) return Push(_monos, ParseMonospace(tag.substr(7)));
        return false;
    }

    RichCharacter Styled(char32_t code) const { return {code, _colors.back(), _monos.back()}; }

private:
    template <typename T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }

    // The bottom entry is the base style, which no closing tag removes.
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<glm::u8vec4> _colors;
    std::vector<Monospace> _monos{Monospace{}};
};

// The ASCII text of a tag starting at `open` ('<'), or nothing when no tag closes there.
std::optional<std::string> TagAt(const std::u32string& text, std::size_t open) {
    std::string tag;
    for (std::size_t i = open + 1; i < text.size() && i <= open + LongestTag; ++i) {
        const char32_t c = text[i];
        if (c == U'>') return tag;
        if (c == U'<' || c > 0x7F) return std::nullopt;
        tag.push_back(static_cast<char>(c));
    }
    return std::nullopt;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view utf8, glm::u8vec4 baseColor) {
    const auto text = DecodeUtf8(utf8);
    std::vector<RichCharacter> result;
    result.reserve(text.size());
    SpanStack spans(baseColor);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'<') {
            const auto tag = TagAt(text, i);
            if (tag && spans.Apply(*tag)) {
                i += tag->size() + 2;
                continue;
            }
        }
        result.push_back(spans.Styled(text[i]));
        ++i;
    }
    return result;
}

std::vector<RichCharacter> PlainText(std::string_view utf8, glm::u8vec4 baseColor) {
    std::vector<RichCharacter> result;
    for (const char32_t code : DecodeUtf8(utf8)) result.push_back({code, baseColor, {}});
    return result;
}

}  // namespace plumerin
