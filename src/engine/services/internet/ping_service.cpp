/*
 * Sends one ping on a background worker and resumes with its round trip; a failure becomes a log
 * line and -1.
 */
#include "engine/services/internet/ping_service.h"

#include "engine/base/log.h"
#include "engine/platform/network.h"

namespace plumerin {

Task<int> IcmpPingService::Ping(std::string address) {
    const auto timeout = TimeSpan::FromSeconds(_timeoutSeconds);
    // Captured by value, so the worker needs nothing of this object.
    auto result = co_await _worker.Run<Result<TimeSpan>>([address, timeout] { return PingOnce(address, timeout); });
    if (!result) {
        LogWarning(result.Error());
        co_return -1;
    }
    co_return static_cast<int>(result.Value().TotalMilliseconds());
}

}  // namespace plumerin
