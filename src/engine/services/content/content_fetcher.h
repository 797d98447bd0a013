// Fetching bytes from a web address off the main thread, with progress, a size cap, time limits and a stop flag.
#pragma once

#include "engine/base/result.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace plumerin {

struct FetchLimits {
    // An answer longer than this is refused as it arrives.
    std::int64_t MaxBytes = 64LL * 1024 * 1024;
    double ConnectSeconds = 10.0;
    // A transfer slower than one byte a second for this long counts as dead.
    double StallSeconds = 10.0;
    double TotalSeconds = 300.0;
};

// Bytes received so far and the total the server announced (0 when it did not).
using FetchProgress = std::function<void(std::int64_t received, std::int64_t total)>;

// Blocking; called on worker threads, so an implementation must be safe to call from several at once.
class IContentFetcher {
public:
    virtual ~IContentFetcher() = default;
    // The body of a successful answer, or why there is none (the address and the fault). Ends soon after `stop`
    // becomes true.
    virtual Result<std::string> Fetch(const std::string& address, const FetchLimits& limits,
                                      const FetchProgress& progress, const std::atomic<bool>& stop) = 0;
};

// HTTP and HTTPS with the peer's certificate and host name verified; redirects stay on those two schemes.
class HttpContentFetcher final : public IContentFetcher {
public:
    HttpContentFetcher();
    Result<std::string> Fetch(const std::string& address, const FetchLimits& limits, const FetchProgress& progress,
                              const std::atomic<bool>& stop) override;
};

// A device without a network: every fetch fails at once, naming the address.
class UnreachableContentFetcher final : public IContentFetcher {
public:
    Result<std::string> Fetch(const std::string& address, const FetchLimits&, const FetchProgress&,
                              const std::atomic<bool>&) override {
        return Failure{address + ": no network connection"};
    }
};

}  // namespace plumerin
