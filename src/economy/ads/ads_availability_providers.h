// Whether each ad type may show now: banners and interstitials from a level index on, rewarded ads always.
#pragma once

#include "contracts/level/level_data.h"
#include "core/tools/functionality_availability.h"
#include "economy/ads/advertisement_settings.h"

#include <memory>

namespace plumerin {

// The switch is ignored: only the level decides, read afresh at every call.
template <class Placement>
class LevelGatedAdsAvailabilityProvider : public IFunctionalityAvailabilityProvider {
public:
    LevelGatedAdsAvailabilityProvider(std::shared_ptr<Placement> placement, ILevelDataHandler& levels)
        : _placement(std::move(placement)), _levels(levels) {}

    bool ExplicitlyBlocked() const final { return false; }
    void SetExplicitlyBlocked(bool) final {}
    // Unavailable until the level record has been loaded.
    bool IsFunctionalityAvailable() const final {
        const auto* saved = _levels.SavedInfo();
        return saved && saved->currentLevelIndex >= _placement->AvailabilityLevelIndex;
    }

private:
    std::shared_ptr<Placement> _placement;
    ILevelDataHandler& _levels;
};

class BannerAdsAvailabilityProvider final : public LevelGatedAdsAvailabilityProvider<BannerAdPlacementInfo> {
public:
    BannerAdsAvailabilityProvider(AdvertisementSettings& settings, ILevelDataHandler& levels)
        : LevelGatedAdsAvailabilityProvider(settings.AdvertisementSettingsWrapper.BannerAdPlacementInfo, levels) {}
};

class InterstitialAdsAvailabilityProvider final
    : public LevelGatedAdsAvailabilityProvider<InterstitialAdPlacementInfo> {
public:
    InterstitialAdsAvailabilityProvider(AdvertisementSettings& settings, ILevelDataHandler& levels)
        : LevelGatedAdsAvailabilityProvider(settings.AdvertisementSettingsWrapper.InterstitialAdPlacementInfo, levels) {
    }
};

// A plain switch that nothing in the game sets.
class RewardedAdsAvailabilityProvider final : public DefaultFunctionalityAvailabilityProvider {};

}  // namespace plumerin
