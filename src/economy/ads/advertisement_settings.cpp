/*
 * Copies the remote capping and start level into the shared interstitial record, overwriting both
 * even when they are 0.
 */
#include "economy/ads/advertisement_settings.h"

namespace plumerin {

void AdvertisementSettings::ApplyRemoteConfig(const AdParamsStoredRemotelyInfo& info) {
    auto& interstitial = *AdvertisementSettingsWrapper.InterstitialAdPlacementInfo;
    interstitial.LocalCapping = info.LocalCapping;
    interstitial.AvailabilityLevelIndex = info.StartLevelIndex;
}

}  // namespace plumerin
