// SHA-256 digests of downloaded content, as the lower-case hexadecimal text that catalogs list.
#pragma once

#include <string>
#include <string_view>

namespace plumerin {

std::string Sha256Hex(std::string_view bytes);
// Exactly 64 lower-case hexadecimal digits: the only digests a catalog may give, and the cache's file names.
bool IsSha256Hex(std::string_view text);

}  // namespace plumerin
