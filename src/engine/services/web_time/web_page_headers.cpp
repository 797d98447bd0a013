/*
 * Fetches a page's headers with one blocking libcurl request, during which KeepHeader collects
 * header lines and DropBody discards the body. HttpHeadersProvider runs that request on the worker
 * and turns its Failure into an exception once the await is over. UnreachableHeadersProvider
 * throws the same type of exception without any request.
 */
#include "engine/services/web_time/web_page_headers.h"

#include "engine/base/text.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace plumerin {
namespace {

// libcurl aborts the transfer when a callback returns another count than it was given, so the full
// size is reported although nothing is kept. Without a callback, libcurl would write the body to
// standard output.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// Each redirect starts a new block of headers; only the last response's are kept.
std::size_t KeepHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& headers = *static_cast<WebPageHeaders*>(target);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) headers.Headers.clear();
    // Split at the first colon only, so "Date: Mon, 01 Jan 2024 10:00:00 GMT" keeps the colons of
    // its time. The blank line that ends a block has no colon and is skipped.
    if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        headers.Headers.emplace_back(std::string(TrimAscii(line.substr(0, colon))),
                                     std::string(TrimAscii(line.substr(colon + 1))));
    }
    return size * count;
}

}  // namespace

Result<WebPageHeaders> FetchWebPageHeaders(const std::string& address, double timeoutSeconds) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return Failure{"Cannot start a web request to " + address};
    WebPageHeaders answer;
    // Zeroed, so that error[0] tells whether libcurl wrote a message; if not, the general text for
    // the code is used.
    std::array<char, CURL_ERROR_SIZE> error{};
    auto* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 20L);
    // In milliseconds, so 2.5 becomes 2500. The limit covers the whole transfer, redirects
    // included, and libcurl takes 0 as no limit.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    // Keeps libcurl from using signals for its timeouts, which does not suit a request run on a
    // worker thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, DropBody);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, KeepHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &answer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error.data());
    if (const auto code = curl_easy_perform(handle); code != CURLE_OK)
        return Failure{"Web request to " + address +
                       " failed: " + (error[0] ? error.data() : curl_easy_strerror(code))};
    // With redirects followed, this is the status of the last response, the same one whose headers
    // were kept.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.Status);
    if (answer.Status >= 400)
        return Failure{"Web request to " + address + " answered with status " + std::to_string(answer.Status)};
    return answer;
}

Task<std::optional<WebPageHeaders>> HttpHeadersProvider::Request() {
    // The job captures copies of the address and the timeout, not `this`, so the worker thread
    // never reads the provider's members.
    auto fetched = co_await _worker.Run<Result<WebPageHeaders>>(
        [address = _address, timeout = _timeoutSeconds] { return FetchWebPageHeaders(address, timeout); });
    if (!fetched) throw std::runtime_error(fetched.Error());
    if (fetched.Value().Status == 0) co_return std::nullopt;
    co_return std::move(fetched).Value();
}

Task<std::optional<WebPageHeaders>> UnreachableHeadersProvider::Request() {
    // This await makes the function a coroutine, so the error arrives through the task, as it does
    // from HttpHeadersProvider, and not out of the call itself.
    co_await CompletedTask();
    throw std::runtime_error(_address + ": no network connection");
}

}  // namespace plumerin
