#include "core/analytics/ab_test_event_sender.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace plumerin {

Task<void> ABTestEventSender::SendABTestWhenDataLoaded() {
    const auto info = co_await _configs.GetConfig<ABTestGroupInfo>("ABTestGroupInfo");
    // A missing value or group name is no group: never an event with an empty name.
    if (!info || info->TestGroupName.empty()) co_return;
    const auto reported = _preferences.GetString(Key, "");
    if (!reported.empty() && reported == info->TestGroupName) co_return;
    _analytics.PushABTestGroupEvent(info->TestGroupName);
    _preferences.SetString(Key, info->TestGroupName);
    LogInfo("=========== Fired AB Test analytics event for test group:" + info->TestGroupName);
}

}  // namespace plumerin
