/*
 * Decides whether a level may be skipped for a rewarded ad, and carries the skip out. The offer
 * rests on the remote configuration, the saved level index and the play count. The skip notes the
 * level view, waits for the ad, checks that the same level is still in play, and only then pays
 * coins and reports the level as skipped.
 */
#include "level/skip/skip_level_for_ads_controller.h"

#include "board/grid/grid_generator.h"
#include "board/level_view/template_game_level_view.h"
#include "board/records/grid_data.h"
#include "contracts/ads/ad_handlers.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "core/analytics/level_analytics_services.h"
#include "core/configs/general_settings.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "engine/base/log.h"
#include "level/data/level_data_handler.h"
#include "level/state/game_state.h"

#include <algorithm>

namespace plumerin {

Task<bool> SkipLevelForAdsController::IsSkipLevelForAdsAvailable() {
    const auto config = co_await _remote.GetConfigByBuildConfiguration<GeneralGameConfig>("GeneralGameConfig");
    if (!config) co_return false;
    const auto* saved = _levelData.SavedInfo();
    // The bound is inclusive: with a setting of 5, saved index 5 qualifies and 4 does not.
    const bool allowed = config->SkipLevelForAdsEnabled && saved &&
                         saved->currentLevelIndex >= config->SkipLevelForAdsAvailableAfterLevel;
    co_return _levelData.GetCurrentLevelPlayCount(true) > 1 && allowed;
}

// The null test comes first, since a null view would otherwise equal the provider's null when no
// level is loaded.
bool SkipLevelForAdsController::IsInPlay(TemplateGameLevelView* view) const {
    return view && view == _levels.GetLevelView() && _state.IsGamePlaying() && _checks.IsChecking();
}

// The ad's loading wait and the ad itself take a while, and the level may end its own way meanwhile (a cascade
// still settling wins it): only the level that asked, still in play, is skipped.
Task<bool> SkipLevelForAdsController::WatchAdsAndSkipLevel() {
    const Handle<TemplateGameLevelView> asked(_levels.GetLevelView());
    if (!IsInPlay(asked.Get())) co_return false;
    if (!co_await _ads.ShowRewardedAd(_settings.RewardedAdLoadingAwaitTime)) {
        // Detached, so the caller gets its false without waiting for the window.
        Detach(_noInternet.ShowNoInternetWindowIfNecessary());
        co_return false;
    }
    if (!IsInPlay(asked.Get())) {
        LogWarning("The level left play while its skip ad ran; nothing is skipped");
        co_return false;
    }
    // Goes before the payment and the signal: with checking off, IsInPlay turns false, so a second
    // request cannot pay again.
    _checks.DisableGameConditionChecking();
    if (auto* view = asked.Get(); view->Grid().Data()) {
        const auto& objectives = view->Grid().Data()->Objectives;
        const auto score = std::find_if(objectives.begin(), objectives.end(),
                                        [](const auto& item) { return item && item->Type == ObjectiveType::Score; });
        // Only the first score objective is paid; a level with no grid data or no such objective
        // is still skipped, without coins.
        if (score != objectives.end()) _coins.IncreaseLocationCoins(static_cast<float>((*score)->Amount));
    }
    _flow.FireLevelSkippedSignal();
    _analytics.PushLevelCompleted(LevelCompleteStatus::Skipped);
    co_return true;
}

}  // namespace plumerin
