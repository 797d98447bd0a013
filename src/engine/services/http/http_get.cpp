/*
 * Runs one GET through a fresh libcurl handle and blocks until it ends. During the transfer curl
 * calls OnBody and OnHeader, which both write into one Transfer on the caller's stack; its
 * response is moved out at the end. Calls share nothing but curl's global set-up. An HTTP error
 * status still counts as a response.
 */
#include "engine/services/http/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace plumerin {
namespace {

struct Transfer {
    HttpResponse Response;
    std::size_t MaxBodyBytes = 0;
    bool TooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto bytes = size * count;
    // Tested before the append, so the body never grows past the limit; an answer of exactly that
    // size still passes.
    if (transfer.Response.Body.size() + bytes > transfer.MaxBodyBytes) {
        transfer.TooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.Response.Body.append(data, bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->Response.Headers;
    const std::string_view line(data, size * count);
    // A status line starts each answer of a redirect chain; only the last answer's headers are kept.
    if (line.starts_with("HTTP/")) headers.clear();
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        auto value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        // "Content-Type: text/html\r\n" is stored as Content-Type and text/html. With nothing but
        // blanks after the colon, first is npos and cannot go into substr, so the value is empty.
        value = first == std::string_view::npos ? std::string_view{} : value.substr(first, last - first + 1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

void InitialiseOnce() {
    static std::once_flag once;
    // Worker threads may arrive together; call_once makes the others wait until the set-up has
    // finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Result<HttpResponse> HttpGet(const HttpGetRequest& request) {
    InitialiseOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Failure{"GET " + request.Url + ": could not start a transfer"};
    Transfer transfer;
    transfer.MaxBodyBytes = request.MaxBodyBytes;
    auto* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // To curl a timeout of 0 means no limit at all.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    // Worker threads must not be interrupted by curl's own alarm signals.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    const auto code = curl_easy_perform(handle);
    // Asked before the curl code, because a refused body also ends in a write error, which would
    // hide the real reason.
    if (transfer.TooLarge)
        return Failure{"GET " + request.Url + ": the answer is larger than " + std::to_string(request.MaxBodyBytes) +
                       " bytes"};
    if (code != CURLE_OK) return Failure{"GET " + request.Url + ": " + curl_easy_strerror(code)};
    // curl writes a long through this pointer, so Status has to stay one.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer.Response.Status);
    return std::move(transfer.Response);
}

}  // namespace plumerin
