/*
 * Downloads one http or https address into memory with libcurl, within the caller's limits on size
 * and time. Fetch blocks its thread while curl_easy_perform calls Receive for the body and
 * Progress for reports and the stop flag; both reach the call's state through the Transfer on
 * Fetch's stack. Either callback can end the transfer by its return value, and Fetch then turns
 * the outcome into an error text.
 */
#include "engine/services/content/content_fetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace plumerin {
namespace {

// Progress and Stop point at Fetch's arguments, which outlive the transfer because the call
// blocks.
struct Transfer {
    std::string Body;
    std::int64_t MaxBytes = 0;
    bool TooLong = false;
    const FetchProgress* Progress = nullptr;
    const std::atomic<bool>* Stop = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const auto bytes = size * count;
    // Tested before appending: with a limit of 100 and 90 bytes held, a piece of 20 is refused
    // whole.
    if (static_cast<std::int64_t>(transfer.Body.size() + bytes) > transfer.MaxBytes) {
        transfer.TooLong = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.Body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    // A non-zero return makes libcurl abort, so a stop takes effect at the next progress call.
    if (transfer.Stop->load()) return 1;
    if (*transfer.Progress) (*transfer.Progress)(received, total);
    return 0;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

}  // namespace

HttpContentFetcher::HttpContentFetcher() {
    // Once per process and before any thread uses the library; later calls only count.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Result<std::string> HttpContentFetcher::Fetch(const std::string& address, const FetchLimits& limits,
                                              const FetchProgress& progress, const std::atomic<bool>& stop) {
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return Failure{"cannot fetch " + address + ": no transfer handle"};
    Transfer transfer{.MaxBytes = limits.MaxBytes, .Progress = &progress, .Stop = &stop};
    char error[CURL_ERROR_SIZE] = {};
    auto* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Fetches run on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.ConnectSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.TotalSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Zero would switch the stall check off, so 0.5 seconds, cut to 0 by the cast, becomes 1.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limits.StallSeconds)));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MaxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // libcurl calls Progress only with this set to 0; otherwise a stop would go unnoticed.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    const auto code = curl_easy_perform(handle);
    // TooLong is read ahead of the code, which for a refused piece says only that writing failed.
    if (transfer.TooLong || code == CURLE_FILESIZE_EXCEEDED) {
        return Failure{"cannot fetch " + address + ": the answer is longer than " + std::to_string(limits.MaxBytes) +
                       " bytes"};
    }
    if (code != CURLE_OK) {
        const std::string reason = error[0] ? error : curl_easy_strerror(code);
        return Failure{"cannot fetch " + address + ": " + reason};
    }
    return std::move(transfer.Body);
}

}  // namespace plumerin
