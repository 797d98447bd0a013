// How active the player is, as a grade taken from the levels completed today (or yesterday, at the day's first
// launch), and the pacing of the end-of-level interstitial by that grade.
#pragma once

#include "contracts/ads/ad_handlers.h"
#include "contracts/level/level_data.h"
#include "engine/async/task.h"
#include "engine/base/record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plumerin {

class IAppSessionsHandler;
class IRealTimeProvider;
class IRemoteConfigsLoader;

// How many levels after the last shown interstitial are played without one, at a grade.
struct UserActivityLevelAdsInfo {
    std::int32_t UserActivityGrade = 0;
    std::int32_t AdSkipLevelCount = 0;
    PLUMERIN_RECORD(UserActivityLevelAdsInfo, UserActivityGrade, AdSkipLevelCount)
};

// The remote value "AdsAdjustmentBasedOnUserActivityConfig": one entry per grade, 0 included.
struct AdsAdjustmentBasedOnUserActivityConfig {
    std::vector<UserActivityLevelAdsInfo> AdSkipInfos;
    PLUMERIN_RECORD(AdsAdjustmentBasedOnUserActivityConfig, AdSkipInfos)
};

class IUserActivityStatusInfoProvider {
public:
    virtual ~IUserActivityStatusInfoProvider() = default;
    // 0 when no stage applies.
    virtual Task<int> GetUserActivityGrade() = 0;
};

class UserActivityStatusInfoProvider final : public IUserActivityStatusInfoProvider {
public:
    UserActivityStatusInfoProvider(IRealTimeProvider& realTime, IRemoteConfigsLoader& remote,
                                   IAppSessionsHandler& sessions)
        : _realTime(realTime), _remote(remote), _sessions(sessions) {}

    // The stages are read once, sorted by their level count; an empty list is read again at the next call.
    Task<int> GetUserActivityGrade() override;

private:
    // The grade of the last stage whose count `levels` reaches; none when no stage does.
    std::optional<int> GradeOf(int levels) const;

    IRealTimeProvider& _realTime;
    IRemoteConfigsLoader& _remote;
    IAppSessionsHandler& _sessions;
    std::vector<UserActivityStatusStageInfo> _stages;
};

class AdsBasedOnUserActivityHandler final : public IAdsBasedOnUserActivityHandler {
public:
    AdsBasedOnUserActivityHandler(ILevelDataHandler& levels, IRemoteConfigsLoader& remote,
                                  IUserActivityStatusInfoProvider& activity)
        : _levels(levels), _remote(remote), _activity(activity) {}

    // With no configuration, or not exactly one entry for the grade, the ad is skipped: a missing rule never adds
    // ads the player was not promised.
    Task<bool> ShouldSkipAdAtCurrentLevel() override;
    void CacheLastAdWatchLevelIndex() override;

private:
    std::int32_t CurrentLevelIndex() const;

    ILevelDataHandler& _levels;
    IRemoteConfigsLoader& _remote;
    IUserActivityStatusInfoProvider& _activity;
    std::optional<AdsAdjustmentBasedOnUserActivityConfig> _config;
    // Not saved: every launch starts from 0.
    std::int32_t _lastAdWatchLevelIndex = 0;
};

}  // namespace plumerin
