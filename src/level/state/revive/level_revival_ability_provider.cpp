/*
 * Counts an attempt's revives by kind and derives from those counts and the settings whether an ad
 * revive is left and what the next coin revive costs. Each change starts a save that is not waited
 * for.
 */
#include "level/state/revive/level_revival_ability_provider.h"

#include "core/analytics/level_analytics_services.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace plumerin {
namespace {

// A price that would pass the 32-bit range stays at its top, so a long run of revives never wraps to free.
int SaturatedPrice(std::int64_t price) {
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool LevelRevivalAbilityProvider::CanReviveForAds() const {
    return _data.CurrentReviveForAdsCount < _config->ReviveForAdsCount;
}

int LevelRevivalAbilityProvider::GetReviveCost() const {
    // Widened to 64 bits before multiplying, so the product cannot overflow ahead of the cap. With
    // a cost of 100 and an increment of 50, two coin revives taken give 100 + 2 * 50 = 200.
    return SaturatedPrice(std::int64_t{_config->ReviveForCoinsCost} +
                          std::int64_t{_data.CurrentReviveForCoinsCount} * _config->ReviveForCoinsIncrement);
}

void LevelRevivalAbilityProvider::ResetReviveData() {
    _data = ReviveData{};
    CommitSave().Detach();
}

void LevelRevivalAbilityProvider::IncreaseReviveCount(ReviveType reviveType) {
    switch (reviveType) {
        case ReviveType::ForCoins:
            ++_data.CurrentReviveForCoinsCount;
            break;
        case ReviveType::ForAds:
            _analytics.Get().PushReviveAd();
            ++_data.CurrentReviveForAdsCount;
            break;
        default:
            // Leaves before the save, with both counters unchanged.
            throw std::out_of_range("reviveType: Unknown revive type");
    }
    CommitSave().Detach();
}

int LevelRevivalAbilityProvider::GetTotalReviveCount() const {
    return _data.CurrentReviveForAdsCount + _data.CurrentReviveForCoinsCount;
}

}  // namespace plumerin
