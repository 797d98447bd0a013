// The ads mediation service as the game sees it: initialisation, caching and showing by ad type, events per type
// delivered on the main loop, an event log and the revenue each ad earns.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/services/analytics/analytics_parameters.h"

#include <string>
#include <string_view>

namespace plumerin {

// One bit each, so that a request can name several types at once.
PLUMERIN_ENUM(AdType, int, Interstitial = 1, Banner = 2, RewardedVideo = 4)

// How a show request places its ad.
PLUMERIN_ENUM(ShowStyle, int, Interstitial = 1, BannerBottom = 2, BannerTop = 4, RewardedVideo = 32)

constexpr int AdTypeMask(AdType type) { return static_cast<int>(type); }
constexpr int AllAdTypes =
    AdTypeMask(AdType::Interstitial) | AdTypeMask(AdType::Banner) | AdTypeMask(AdType::RewardedVideo);

// The events of one ad type. A full-screen show ends in OnShowFailed, or in OnShown and later OnClosed; a rewarded
// ad watched to its end raises OnFinished before its OnClosed or in the same frame.
struct AdTypeCallbacks {
    Event<> OnLoaded;
    Event<> OnFailedToLoad;
    Event<> OnShown;
    Event<> OnShowFailed;
    Event<> OnClosed;
    Event<> OnFinished;
    Event<> OnClicked;
    Event<> OnExpired;
};

struct AdsCallbacks {
    Event<> OnInitialized;
    AdTypeCallbacks Banner;
    AdTypeCallbacks Interstitial;
    AdTypeCallbacks RewardedVideo;

    AdTypeCallbacks& Of(AdType type);
};

// What the mediation reports for each ad shown.
struct AdRevenue {
    std::string AdType;
    std::string NetworkName;
    std::string AdUnitName;
    std::string DemandSource;
    std::string Placement;
    double Revenue = 0;
    std::string Currency;
    std::string RevenuePrecision;
};

// Every event is queued to the main loop and never raised inside the call that caused it, so a caller is always
// ready for the answer to its own request.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    // `adTypes` is a mask of AdType bits. One OnInitialized follows; a repeated call changes nothing.
    virtual void Initialize(std::string_view appKey, int adTypes) = 0;
    virtual bool IsInitialized() const = 0;
    // Asks for an ad of each type in the mask; OnLoaded or OnFailedToLoad follows for each. Allowed during a display.
    virtual void Cache(int adTypes) = 0;
    // False before initialisation and once a show has taken the ad.
    virtual bool IsLoaded(AdType type) const = 0;
    // The result tells only whether the request was taken; callers wait for the events.
    virtual bool Show(ShowStyle style, std::string_view placement = "default") = 0;
    // Banners only: Hide takes the banner off the screen, Destroy also drops the loaded one. Repeats are harmless.
    virtual void Hide(AdType type) = 0;
    virtual void Destroy(AdType type) = 0;
    // The mediation's own analytics log.
    virtual void LogEvent(std::string_view name, const AnalyticsValues& parameters) = 0;

    AdsCallbacks Callbacks;
    Event<const AdRevenue&> RevenuePaid;
};

inline AdTypeCallbacks& AdsCallbacks::Of(AdType type) {
    switch (type) {
        case AdType::Banner:
            return Banner;
        case AdType::Interstitial:
            return Interstitial;
        case AdType::RewardedVideo:
            return RewardedVideo;
    }
    return Banner;
}

}  // namespace plumerin
