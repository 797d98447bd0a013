// The two packed lists of daily rewards (free ones that come back after their own reset, and the chain paid for
// with a rewarded ad, once a universal day), the saved record of collections and the feature's settings.
#pragma once

#include "core/configs/loaded_configs_cache_holder.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plumerin {

struct BaseDailyRewardItem {
    std::string Id;
    // The name of an inventory kind; the window picks the claim animation by it.
    std::string Type;
    std::int32_t Count = 0;
    // A format whose "{0}" is the count.
    std::string Caption;
};

struct FreeDailyRewardItem : BaseDailyRewardItem {
    // Minutes between two collections.
    std::int32_t ResetDuration = 0;
    PLUMERIN_RECORD(FreeDailyRewardItem, Id, Type, Count, Caption, ResetDuration)
};

struct PaidDailyRewardItem : BaseDailyRewardItem {
    PLUMERIN_RECORD(PaidDailyRewardItem, Id, Type, Count, Caption)
};

template <class T>
struct DailyRewardsConfigInfoWrapper {
    // In display order.
    std::vector<T> Rewards;
    PLUMERIN_RECORD(DailyRewardsConfigInfoWrapper, Rewards)
};

struct FreeDailyRewardsConfig : ITextConfig {
    DailyRewardsConfigInfoWrapper<FreeDailyRewardItem> Info;
    PLUMERIN_RECORD(FreeDailyRewardsConfig, Info)
};

struct PaidDailyRewardsConfig : ITextConfig {
    DailyRewardsConfigInfoWrapper<PaidDailyRewardItem> Info;
    PLUMERIN_RECORD(PaidDailyRewardsConfig, Info)
};

struct DailyRewardItemCollectionInfo {
    std::string Id;
    // Real time of the last collection.
    DateTime LastPickedTime;
    PLUMERIN_RECORD(DailyRewardItemCollectionInfo, Id, LastPickedTime)
};

// One entry per id ever collected, in the order ids were first collected; entries are updated, never removed.
struct DailyRewardsSavedInfo {
    bool DailyRewardsWindowShouldOpenAutomatically = true;
    std::vector<DailyRewardItemCollectionInfo> FreeItemCollectionHistory;
    std::vector<DailyRewardItemCollectionInfo> PaidItemCollectionHistory;
    // Collections marked so far, free and paid; the next prize's receipt is named after the next one.
    std::int32_t Collections = 0;
    PLUMERIN_RECORD(DailyRewardsSavedInfo, DailyRewardsWindowShouldOpenAutomatically, FreeItemCollectionHistory,
                    PaidItemCollectionHistory, Collections)
};

// The unlock level is moved at start-up by the remote unlock levels, so it is read afresh at every call.
struct DailyRewardsSettings {
    std::int32_t DailyRewardsUnlockLevel = 5;
    // From this level index the window may open by itself among the home pop-ups.
    std::int32_t DailyRewardsPopupShowLevel = 7;
    PLUMERIN_RECORD(DailyRewardsSettings, DailyRewardsUnlockLevel, DailyRewardsPopupShowLevel)
};

}  // namespace plumerin
