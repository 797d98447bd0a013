// Web addresses of catalogs and bundles, parsed and resolved by the URL library rather than by hand.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

struct ContentUrl {
    std::string Scheme;
    std::string Host;
    // Without the "?"; empty when the address has none.
    std::string Query;
    bool HasQuery = false;
};

// The parts of an absolute address; nothing for a relative or malformed one.
std::optional<ContentUrl> ParseAbsoluteUrl(std::string_view address);
// `reference` taken relative to `base`, as a browser would; only http and https results are given.
std::optional<std::string> ResolveWebUrl(std::string_view base, std::string_view reference);
// Adds "name=value" as the address's last query parameter, after "?" or "&" as the address needs.
std::string AppendQueryParameter(std::string_view address, std::string_view parameter);

}  // namespace plumerin
