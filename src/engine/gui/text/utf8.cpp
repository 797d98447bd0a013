#include "engine/gui/text/utf8.h"

#include <cstdint>

namespace plumerin {
namespace {

// What a lead byte promises: the length, its payload bits and the range the second byte must fall in. Narrowing
// that range is what rules out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int Length = 0;  // 0 when the byte cannot start a sequence
    char32_t Bits = 0;
    std::uint8_t SecondLow = 0x80;
    std::uint8_t SecondHigh = 0xBF;
};

Lead LeadFor(std::uint8_t byte) {
    if (byte < 0x80) return {1, byte};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
    if (byte == 0xE0) return {3, byte & 0x0Fu, 0xA0, 0xBF};
    if (byte == 0xED) return {3, byte & 0x0Fu, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu};
    if (byte == 0xF0) return {4, byte & 0x07u, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u};
    if (byte == 0xF4) return {4, byte & 0x07u, 0x80, 0x8F};
    return {};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = LeadFor(static_cast<std::uint8_t>(bytes[i]));
        char32_t code = lead.Bits;
        int read = 1;
        while (read < lead.Length && i + read < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i + read]);
            const std::uint8_t low = read == 1 ? lead.SecondLow : 0x80;
            const std::uint8_t high = read == 1 ? lead.SecondHigh : 0xBF;
            if (byte < low || byte > high) break;
            code = (code << 6) | (byte & 0x3Fu);
            ++read;
        }
        text.push_back(lead.Length > 0 && read == lead.Length ? code : ReplacementCharacter);
        i += static_cast<std::size_t>(read);
    }
    return text;
}

}  // namespace plumerin
