// The ad placements: where the banner goes, from which level banners and interstitials show, how far apart
// interstitials are, and the remote record that may replace the interstitial's values at run time.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plumerin {

PLUMERIN_ENUM(BannerPosition, int, Top = 0, Bottom = 1)

// The placement ids of the two stores; ads are shown by type, so nothing reads them.
struct AdPlacementInfo {
    std::string _androidPlacementID;
    std::string _iosPlacementID;
};

struct BannerAdPlacementInfo : AdPlacementInfo {
    BannerPosition Position = BannerPosition::Top;
    // The first current level index at which the banner shows.
    std::int32_t AvailabilityLevelIndex = 2;
    PLUMERIN_RECORD(BannerAdPlacementInfo, _androidPlacementID, _iosPlacementID, Position, AvailabilityLevelIndex)
};

struct InterstitialAdPlacementInfo : AdPlacementInfo {
    // Seconds from the end of one interstitial to the start of the next.
    std::int32_t LocalCapping = 60;
    std::int32_t AvailabilityLevelIndex = 4;
    PLUMERIN_RECORD(InterstitialAdPlacementInfo, _androidPlacementID, _iosPlacementID, LocalCapping,
                    AvailabilityLevelIndex)
};

struct RewardedAdPlacementInfo : AdPlacementInfo {
    PLUMERIN_RECORD(RewardedAdPlacementInfo, _androidPlacementID, _iosPlacementID)
};

// The placement records are shared: the ad handlers hold these very objects, so a change made here reaches them
// at their next use.
struct AdvertisementSettingsWrapper {
    std::shared_ptr<::plumerin::BannerAdPlacementInfo> BannerAdPlacementInfo =
        std::make_shared<::plumerin::BannerAdPlacementInfo>();
    std::shared_ptr<::plumerin::InterstitialAdPlacementInfo> InterstitialAdPlacementInfo =
        std::make_shared<::plumerin::InterstitialAdPlacementInfo>();
    std::shared_ptr<::plumerin::RewardedAdPlacementInfo> RewardedAdPlacementInfo =
        std::make_shared<::plumerin::RewardedAdPlacementInfo>();
    PLUMERIN_RECORD(AdvertisementSettingsWrapper, BannerAdPlacementInfo, InterstitialAdPlacementInfo,
                    RewardedAdPlacementInfo)
};

// The remote replacement of the interstitial's values; a member missing from the JSON reads as 0.
struct AdParamsStoredRemotelyInfo {
    std::int32_t LocalCapping = 0;
    std::int32_t StartLevelIndex = 0;
    PLUMERIN_RECORD(AdParamsStoredRemotelyInfo, LocalCapping, StartLevelIndex)
};

struct AdvertisementSettings {
    ::plumerin::AdvertisementSettingsWrapper AdvertisementSettingsWrapper;
    PLUMERIN_RECORD(AdvertisementSettings, AdvertisementSettingsWrapper)

    // Taken as it is, without a range check; lives in memory for the rest of the run.
    void ApplyRemoteConfig(const AdParamsStoredRemotelyInfo& info);
};

// The mediation's application keys; neither is ever written to the log.
struct AppodealInitializeConfig {
    std::string AppKeyAndroid;
    std::string AppKeyIOS;
    PLUMERIN_RECORD(AppodealInitializeConfig, AppKeyAndroid, AppKeyIOS)
};

}  // namespace plumerin
