#include "core/time/google_request_maker.h"

namespace plumerin {

Task<std::optional<RequestResponse>> GoogleRequestMaker::GoogleWebRequest() {
    auto answer = co_await _page->Request();
    if (!answer || answer->Status == 0) co_return std::nullopt;
    RequestResponse response{.Success = true};
    for (auto& [name, value] : answer->Headers) response.Headers.insert_or_assign(name, value);
    co_return response;
}

Task<bool> GoogleRequestMaker::Ping_DNS() {
    RequestData request{.Address = _settings->PingTarget};
    auto ping = _ping->Ping(request.Address);
    double elapsed = 0;
    auto& scheduler = _scheduler;
    try {
        // The ping thread has its own limit; the frames only decide when we stop listening.
        co_await scheduler.WaitUntil([&] {
            elapsed += scheduler.DeltaTime();
            return ping.IsDone() || elapsed > TimeoutSeconds;
        });
        request.Success = ping.IsDone() && ping.Get() >= 0;
    } catch (...) {  // shutdown, or a ping that ended in an error: no answer
        request.Success = false;
    }
    co_return request.Success;
}

}  // namespace plumerin
