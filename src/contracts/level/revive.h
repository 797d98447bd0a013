// The revive counters of the current level attempt: what a revive costs now and whether an ad may still pay for one.
#pragma once

#include "core/analytics/game_analytics_enums.h"

namespace plumerin {

class ILevelRevivalAbilityProvider {
public:
    virtual ~ILevelRevivalAbilityProvider() = default;
    // Ad revives taken in this attempt are still below the allowance.
    virtual bool CanReviveForAds() const = 0;
    // The first coin revive's price, raised by the increment for every coin revive already taken.
    virtual int GetReviveCost() const = 0;
    virtual void ResetReviveData() = 0;
    virtual void IncreaseReviveCount(ReviveType reviveType) = 0;
    virtual int GetTotalReviveCount() const = 0;
};

}  // namespace plumerin
