// The response headers of one web page, the source of a server's clock; fetched off the main thread.
#pragma once

#include "engine/async/background_worker.h"
#include "engine/async/task.h"
#include "engine/base/result.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumerin {

struct WebPageHeaders {
    long Status = 0;
    // In arrival order, names as the server spelled them.
    std::vector<std::pair<std::string, std::string>> Headers;
};

// Blocking GET over HTTP or HTTPS that keeps no body, follows redirects and verifies TLS. A connection failure,
// the time limit and a status of 400 or more are errors that name the address.
Result<WebPageHeaders> FetchWebPageHeaders(const std::string& address, double timeoutSeconds);

// Where the game asks a server for the time of day.
class WebPageHeadersProvider {
public:
    virtual ~WebPageHeadersProvider() = default;
    // False when no page is set: the device's clock is then the time.
    virtual bool HasPage() const = 0;
    // The headers, none when the answer had no status; throws the fetch's error.
    virtual Task<std::optional<WebPageHeaders>> Request() = 0;
};

// Nothing to ask: the embedded provider, which leaves the device's clock alone.
class DeviceClockHeadersProvider final : public WebPageHeadersProvider {
public:
    bool HasPage() const override { return false; }
    Task<std::optional<WebPageHeaders>> Request() override { return FromResult(std::optional<WebPageHeaders>()); }
};

// A set page on a device without a network: every request fails as a connection failure does.
class UnreachableHeadersProvider final : public WebPageHeadersProvider {
public:
    explicit UnreachableHeadersProvider(std::string address) : _address(std::move(address)) {}
    bool HasPage() const override { return true; }
    Task<std::optional<WebPageHeaders>> Request() override;

private:
    std::string _address;
};

// One GET to a set page, run on the background worker; the answer comes back on the main thread.
class HttpHeadersProvider final : public WebPageHeadersProvider {
public:
    HttpHeadersProvider(BackgroundWorker& worker, std::string address, double timeoutSeconds)
        : _worker(worker), _address(std::move(address)), _timeoutSeconds(timeoutSeconds) {}
    bool HasPage() const override { return true; }
    Task<std::optional<WebPageHeaders>> Request() override;

private:
    BackgroundWorker& _worker;
    std::string _address;
    double _timeoutSeconds;
};

}  // namespace plumerin
