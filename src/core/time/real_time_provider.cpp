/*
 * Measures at initialization how far the device clock runs ahead of a web server's, and subtracts
 * that from later readings. The measurement runs detached, so a reading taken before the answer
 * arrives is plain device time. The saved switch decides only how a reading is made; the
 * measurement does not look at it.
 */
#include "core/time/real_time_provider.h"

#include "core/tools/string_log.h"
#include "engine/base/log.h"

#include <stdexcept>

namespace plumerin {
namespace {

// The pointer looks into `response`, so it is good only while that response lives; null means
// there is no such header.
const std::string* FindHeader(const RequestResponse& response, const std::string& name) {
    const auto found = response.Headers.find(name);
    return found == response.Headers.end() ? nullptr : &found->second;
}

}  // namespace

RealTimeProvider::RealTimeProvider(std::shared_ptr<GoogleRequestMaker> requests, std::shared_ptr<WallClock> clock)
    : _requests(std::move(requests)), _clock(std::move(clock)) {}

void RealTimeProvider::Initialize() {
    InitializableSaveWrapper::Initialize();
    // With no page set there is nobody to ask: the device's clock is the time.
    if (_requests->HasWebPage()) Detach(MeasureDifference());
}

Task<void> RealTimeProvider::MeasureDifference() {
    const auto response = co_await _requests->GoogleWebRequest();
    const auto* date = response ? FindHeader(*response, "Date") : nullptr;
    if (!date) {
        LogError(
            StringLog::ToRed("The required header is missing from the request response body! Cannot initialize "
                             "the time difference at this point."));
        co_return;
    }
    auto server = DateTime::ParseHttp(*date);
    // Throwing here leaves the difference unset, so readings stay on device time.
    if (!server) throw std::runtime_error("DateTime: the server's Date header does not read: " + server.Error());
    // A device at 12:05 against a server at 12:00 gives plus five minutes, so a later 12:30 reads
    // as 12:25. A device that runs slow gives a negative difference, which moves the reading
    // forward.
    _difference = _clock->UtcNow() - server.Value();
    LogInfo(StringLog::ToGreen("DateTime: Fetched the Real Time to use in the game!"));
    LogInfo(StringLog::ToGreen("DateTime: The difference between the Real Time and Local Device Time is " +
                               _difference->ToText()));
}

void RealTimeProvider::EnableRealTime(bool enable) {
    _savedInfo.UseRealTime = enable;
    Detach(CommitSave());
}

DateTime RealTimeProvider::GetRealDateTime() {
    const auto now = _clock->UtcNow();
    if (!_savedInfo.UseRealTime) {
        LogInfo(StringLog::ToYellow("DateTime: Server time is turned off through the debug tool!"));
        return now;
    }
    if (!_difference) {
        LogInfo(StringLog::ToYellow("DateTime: Using LOCAL datetime because real time has not been initialized yet!"));
        return now;
    }
    LogInfo(StringLog::ToGreen("DateTime: Using REAL datetime!"));
    return now - *_difference;
}

}  // namespace plumerin
