// The two questions the game asks the outside world about time and reach: a web page's headers and one ping.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/base/record.h"
#include "engine/base/text.h"
#include "engine/services/internet/ping_service.h"
#include "engine/services/web_time/web_page_headers.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

// Where to ask; both empty as shipped, which keeps the game off the network.
struct GoogleRequestSettings {
    // An HTTPS page whose "Date" header corrects the clock, e.g. a search page with "/search?q=".
    std::string WebPageAddress;
    // A numeric IPv4 address, such as a public DNS resolver.
    std::string PingTarget;
    PLUMERIN_RECORD(GoogleRequestSettings, WebPageAddress, PingTarget)
};

struct RequestResponse {
    bool Success = false;
    // Header names compare without case: servers speaking HTTP/2 send them in lower case.
    std::map<std::string, std::string, LessIgnoreCase> Headers;
};

struct RequestData {
    std::string Address;
    bool Success = false;
};

class GoogleRequestMaker {
public:
    static constexpr double TimeoutSeconds = 10;

    GoogleRequestMaker(std::shared_ptr<WebPageHeadersProvider> page, std::shared_ptr<PingService> ping,
                       std::shared_ptr<GoogleRequestSettings> settings, FrameScheduler& scheduler)
        : _page(std::move(page)), _ping(std::move(ping)), _settings(std::move(settings)), _scheduler(scheduler) {}

    bool HasWebPage() const { return _page->HasPage(); }
    // None when the answer had no status; a connection failure, the time limit or an error status throws.
    Task<std::optional<RequestResponse>> GoogleWebRequest();
    // True when the ping target answered within the time limit of frame time; never throws.
    Task<bool> Ping_DNS();

private:
    std::shared_ptr<WebPageHeadersProvider> _page;
    std::shared_ptr<PingService> _ping;
    std::shared_ptr<GoogleRequestSettings> _settings;
    FrameScheduler& _scheduler;
};

}  // namespace plumerin
