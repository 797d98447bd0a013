// Skipping a level for a rewarded ad: offered from the second play of a level in one launch, once the remote
// configuration allows it; a watched ad pays the level's score goal in location coins and ends the level as won.
#pragma once

#include "contracts/level/game_window.h"

namespace plumerin {

struct GeneralGameSettings;
class IGameConditionChecker;
class IGameFieldAnalyticsService;
class ILevelFlowController;
class ILevelViewProvider;
class ILocationCoinsHandler;
class INoInternetNotifier;
class IRemoteConfigsLoader;
class IRewardedAdsHandler;
class LevelDataHandler;

class SkipLevelForAdsController final : public ISkipLevelForAdsController {
public:
    SkipLevelForAdsController(IRewardedAdsHandler& ads, INoInternetNotifier& noInternet,
                              const GeneralGameSettings& settings, ILevelFlowController& flow,
                              ILocationCoinsHandler& coins, ILevelViewProvider& levels, IRemoteConfigsLoader& remote,
                              const LevelDataHandler& levelData, IGameConditionChecker& checks,
                              IGameFieldAnalyticsService& analytics)
        : _ads(ads),
          _noInternet(noInternet),
          _settings(settings),
          _flow(flow),
          _coins(coins),
          _levels(levels),
          _remote(remote),
          _levelData(levelData),
          _checks(checks),
          _analytics(analytics) {}

    // Unreadable configuration offers no skip.
    Task<bool> IsSkipLevelForAdsAvailable() override;
    Task<bool> WatchAdsAndSkipLevel() override;

private:
    IRewardedAdsHandler& _ads;
    INoInternetNotifier& _noInternet;
    const GeneralGameSettings& _settings;
    ILevelFlowController& _flow;
    ILocationCoinsHandler& _coins;
    ILevelViewProvider& _levels;
    IRemoteConfigsLoader& _remote;
    const LevelDataHandler& _levelData;
    IGameConditionChecker& _checks;
    IGameFieldAnalyticsService& _analytics;
};

}  // namespace plumerin
