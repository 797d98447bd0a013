// Advertising as the game sees it: a banner, an interstitial and a rewarded ad, and the revenue each one earns.
#pragma once

#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"

#include <string>

namespace plumerin {

PLUMERIN_ENUM(AdKind, int, Banner, Interstitial, Rewarded)

// Finished: shown to its end (a rewarded ad pays only then). Closed: left early. Failed: none could be shown.
PLUMERIN_ENUM(AdShowResult, int, Finished, Closed, Failed)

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

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    virtual bool IsLoaded(AdKind kind) const = 0;
    // Asks for an ad of that kind; IsLoaded turns true when one is ready.
    virtual void Load(AdKind kind) = 0;
    // Shows a loaded interstitial or rewarded ad and ends when it has gone.
    virtual Task<AdShowResult> Show(AdKind kind, std::string placement) = 0;
    virtual void ShowBanner(std::string placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    Event<const AdRevenue&> RevenuePaid;
};

}  // namespace plumerin
