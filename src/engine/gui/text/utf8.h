// UTF-8 decoding for displayed text: whatever the bytes, every one of them ends up shown as something.
#pragma once

#include <string>
#include <string_view>

namespace plumerin {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes UTF-8. Each maximal ill-formed piece (a stray continuation byte, a cut-off sequence, an overlong or
// surrogate form, a value past U+10FFFF) becomes one U+FFFD, and decoding goes on with the next byte after it.
std::u32string DecodeUtf8(std::string_view bytes);

}  // namespace plumerin
