// Skipping a level for a rewarded ad: offered from the second play of a level in one launch, once the remote
// configuration allows it; a watched ad pays the level's score goal in location coins and ends the level as won.
#pragma once

#include "contracts/level/game_window.h"

namespace plumerin {

struct GeneralGameSettings;
class IGameConditionChecker;
class IGameFieldAnalyticsService;
class IGameStateProvider;
class ILevelFlowController;
class ILevelViewProvider;
class ILocationCoinsHandler;
class INoInternetNotifier;
class IRemoteConfigsLoader;
class IRewardedAdsHandler;
class LevelDataHandler;
class TemplateGameLevelView;

class SkipLevelForAdsController final : public ISkipLevelForAdsController {
public:
    SkipLevelForAdsController(IRewardedAdsHandler& ads, INoInternetNotifier& noInternet,
                              const GeneralGameSettings& settings, ILevelFlowController& flow,
                              ILocationCoinsHandler& coins, ILevelViewProvider& levels, IRemoteConfigsLoader& remote,
                              const LevelDataHandler& levelData, IGameConditionChecker& checks,
                              IGameStateProvider& state, IGameFieldAnalyticsService& analytics)
        : _ads(ads),
          _noInternet(noInternet),
          _settings(settings),
          _flow(flow),
          _coins(coins),
          _levels(levels),
          _remote(remote),
          _levelData(levelData),
          _checks(checks),
          _state(state),
          _analytics(analytics) {}

    // Unreadable configuration offers no skip.
    Task<bool> IsSkipLevelForAdsAvailable() override;
    // Skips nothing, and false, when the level that asked has left play by the time the ad has been watched (won
    // meanwhile, failed, paused or unloaded): its end has run already or belongs to it alone.
    Task<bool> WatchAdsAndSkipLevel() override;

private:
    // The level is loaded, played, and its win and lose checks are still on.
    bool IsInPlay(TemplateGameLevelView* view) const;

    IRewardedAdsHandler& _ads;
    INoInternetNotifier& _noInternet;
    const GeneralGameSettings& _settings;
    ILevelFlowController& _flow;
    ILocationCoinsHandler& _coins;
    ILevelViewProvider& _levels;
    IRemoteConfigsLoader& _remote;
    const LevelDataHandler& _levelData;
    IGameConditionChecker& _checks;
    IGameStateProvider& _state;
    IGameFieldAnalyticsService& _analytics;
};

}  // namespace plumerin
