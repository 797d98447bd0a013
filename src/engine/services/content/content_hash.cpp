/*
 * Turns bytes into a SHA-256 digest in lower-case hexadecimal and checks whether a text has that
 * form.
 */
#include "engine/services/content/content_hash.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace plumerin {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 digest failed");
    }
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(length) * 2);
    // Each byte gives two digits, high half first: 0x3f becomes "3f", so 32 digest bytes make 64
    // characters.
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0x0F];
    }
    return text;
}

bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (const char c : text) {
        // Upper-case digits fail too, so a digest has just one accepted spelling.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace plumerin
