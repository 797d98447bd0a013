/*
 * Splits, joins and extends web addresses. Parsing and resolving go through a libcurl URL handle
 * that is read part by part and freed on each return path, while adding a query parameter is plain
 * text work. An address curl rejects gives an empty optional.
 */
#include "engine/services/content/content_url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace plumerin {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    // The text is curl's allocation, so it is copied before curl_free.
    std::string value(text);
    curl_free(text);
    return value;
}

bool IsWebScheme(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

}  // namespace

std::optional<ContentUrl> ParseAbsoluteUrl(std::string_view address) {
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    ContentUrl parts;
    parts.Scheme = Part(url.get(), CURLUPART_SCHEME).value_or("");
    parts.Host = Part(url.get(), CURLUPART_HOST).value_or("");
    const auto query = Part(url.get(), CURLUPART_QUERY);
    parts.HasQuery = query.has_value();
    parts.Query = query.value_or("");
    return parts;
}

std::optional<std::string> ResolveWebUrl(std::string_view base, std::string_view reference) {
    UrlHandle url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0) != CURLUE_OK) return std::nullopt;
    // Setting a second address on a filled handle resolves it against the first: base path
    // /maps/list.json with reference a.bin gives /maps/a.bin.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(reference).c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto scheme = Part(url.get(), CURLUPART_SCHEME);
    // Checked after resolving, since an absolute reference can bring its own scheme.
    if (!scheme || !IsWebScheme(*scheme)) return std::nullopt;
    return Part(url.get(), CURLUPART_URL);
}

std::string AppendQueryParameter(std::string_view address, std::string_view parameter) {
    // A fragment stays last: the parameter goes in front of it.
    const auto end = std::min(address.find('#'), address.size());
    // A "?" behind the "#" belongs to the fragment and does not count. With y=2, a?x=1#top becomes
    // a?x=1&y=2#top.
    const bool hasQuery = address.substr(0, end).find('?') != std::string_view::npos;
    std::string result(address.substr(0, end));
    result += hasQuery ? "&" : "?";
    result += parameter;
    result += address.substr(end);
    return result;
}

}  // namespace plumerin
