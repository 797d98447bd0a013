// What the home window asks of the features it shows locked: each feature's notifier tells the level from which it
// is open and, for one that opens on a date, that date; the handler picks the ones to announce.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(ContentUnlockNotifierTypes, int, Unknown = 0, BattlePass = 1, DailyRewards = 2, NewYearOffer = 3,
              SantasOffer = 5, StarterPack = 6, WeeklyQuests = 7, CupidsOffer = 8)

class IContentUnlockNotifier {
public:
    virtual ~IContentUnlockNotifier() = default;
    virtual ContentUnlockNotifierTypes Type() const = 0;
    // The 1-based level index from which the feature is open; read afresh at every call.
    virtual std::int32_t DetermineUnlockLevelIndex() const = 0;
    // None while the feature has no date lock.
    virtual std::optional<DateTime> DetermineUnlockDate() const = 0;
};

class IContentUnlockNotifiersHandler {
public:
    virtual ~IContentUnlockNotifiersHandler() = default;
    // Of the asked kinds: the level-locked feature that opens soonest, then every one whose level is reached but
    // whose date lies ahead.
    virtual std::vector<std::shared_ptr<IContentUnlockNotifier>> GetContentUnlockNotifiers(
        const std::vector<ContentUnlockNotifierTypes>& types) = 0;
};

// Whether the start-up has applied the remote unlock levels; features that must not start before them ask.
class IRemoteUnlockValues {
public:
    virtual ~IRemoteUnlockValues() = default;
    virtual bool RemoteValuesApplied() const = 0;
};

}  // namespace plumerin
