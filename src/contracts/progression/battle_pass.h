// The battle pass as the rest of the game sees it: a season's configuration of stages with a free and a gold
// track each, the saved progress through it, and the questions the screens, the level flow and the profile's
// frames ask of it.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "core/configs/loaded_configs_cache_holder.h"
#include "core/saves/pending_payout.h"
#include "core/sessions/date_infos.h"
#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"
#include "engine/di/signal_bus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(BattlePassVariationTypes, std::int32_t, Unknown = 0, Free = 1, Gold = 2)

struct BattlePassVariationRewardInfo {
    InventoryType Type = InventoryType::Coins;
    // Minutes for InfinityLives; an entry of 0 is neither paid, shown nor counted.
    std::int32_t Count = 0;
    PLUMERIN_RECORD(BattlePassVariationRewardInfo, Type, Count)
};

// One track of one stage.
struct BattlePassVariationInfo {
    BattlePassVariationTypes Type = BattlePassVariationTypes::Unknown;
    std::vector<BattlePassVariationRewardInfo> Rewards;
    PLUMERIN_RECORD(BattlePassVariationInfo, Type, Rewards)
};

// One stage: the won levels that complete it and its two tracks.
struct BattlePassConfigItem {
    std::int32_t Resources = 0;
    std::vector<BattlePassVariationInfo> Variations;
    PLUMERIN_RECORD(BattlePassConfigItem, Resources, Variations)
};

struct BattlePassActivePeriodInfo {
    SimplifiedDateInfo Start;
    SimplifiedDateInfo End;
    PLUMERIN_RECORD(BattlePassActivePeriodInfo, Start, End)
};

// One season: its dates and its stages in order.
struct BattlePassConfig : ITextConfig {
    BattlePassActivePeriodInfo ActivePeriod;
    std::vector<BattlePassConfigItem> Info;
    PLUMERIN_RECORD(BattlePassConfig, ActivePeriod, Info)
};

struct StageClaimedRewardsInfo {
    // The tracks claimed, in claim order, each once.
    std::vector<BattlePassVariationTypes> ClaimedRewardsVariations;
    PLUMERIN_RECORD(StageClaimedRewardsInfo, ClaimedRewardsVariations)
};

// The running season's progress. Without a season its times are the minimum date and it has no claim records.
struct BattlePassSavedInfo {
    bool IsBattlePassActive = false;
    std::int32_t CurrentStageIndex = 0;
    std::int32_t CurrentResourceLevelsCount = 0;
    bool FinalChestOpened = false;
    bool HasAnnouncementWindowBeenShown = false;
    // Stages completed whose completion the pass window has not yet shown filling.
    std::vector<std::int32_t> ReadyStageIndices;
    DateTime StartTime;
    DateTime FinishTime;
    DateTime CompletionTime;
    std::optional<std::vector<StageClaimedRewardsInfo>> StagesClaimedRewardsInfos;
    // A claim's prize while it is being paid, written with the claim.
    std::optional<PendingPayout> Payout;
    PLUMERIN_RECORD(BattlePassSavedInfo, IsBattlePassActive, CurrentStageIndex, CurrentResourceLevelsCount,
                    FinalChestOpened, HasAnnouncementWindowBeenShown, ReadyStageIndices, StartTime, FinishTime,
                    CompletionTime, StagesClaimedRewardsInfos, Payout)
};

// The season's finish: won levels stop counting, claims still work.
struct BattlePassFinishedSignal : Signal {};
// The season's completion has reset the record.
struct BattlePassCompletedSignal : Signal {};

// Taps in the pass window, with where the tooltip should point (interface design pixels).
struct BattlePassStageRewardsCellClickedSignal : Signal {
    std::int32_t StageIndex = 0;
    BattlePassVariationTypes Type = BattlePassVariationTypes::Unknown;
    float X = 0.0f;
    float Y = 0.0f;
};
struct BattlePassLevelIndexButtonClickedSignal : Signal {
    std::int32_t StageIndex = 0;
    float X = 0.0f;
    float Y = 0.0f;
};
struct BattlePassFinalChestViewClickedSignal : Signal {
    float X = 0.0f;
    float Y = 0.0f;
};
struct BattlePassFinalChestIconClickedSignal : Signal {
    float X = 0.0f;
    float Y = 0.0f;
};

class IBattlePassConfigsProvider {
public:
    virtual ~IBattlePassConfigsProvider() = default;
    // The packed season until a remote one replaces it; none when neither could be read.
    virtual const std::shared_ptr<BattlePassConfig>& Config() const = 0;
    // Reads the packed season if not yet held, then takes the remote one when the remote value is not blank.
    virtual Task<void> TryApplyRemoteConfig() = 0;
    // The season's first day at midnight; none without a configuration or with a start that is no date.
    virtual std::optional<DateTime> GetBattlePassStartDate() const = 0;
};

class IBattlePassHandler {
public:
    virtual ~IBattlePassHandler() = default;
    // Shared, so a reader keeps the record it holds across a season's reset.
    virtual std::shared_ptr<const BattlePassSavedInfo> SavedInfo() const = 0;
    // A season runs (or is finished) and the player's level has reached the pass.
    virtual bool IsBattlePassAvailable() const = 0;
    virtual const BattlePassConfigItem* GetConfigInfoForStage(std::int32_t stageIndex) const = 0;
    virtual bool IsStageReady(std::int32_t index) const = 0;
    virtual void RemoveReadyStage(std::int32_t index) = 0;
    virtual void TryIncreaseResourceCount() = 0;
    // Levels won in the current stage over the stage's levels; 1 past the last stage, 0 for a stage of none.
    virtual float CalculateCurrentStageProgress() const = 0;
    virtual void MarkAnnouncementWindowAsShown() = 0;
    virtual void TryInitializeBattlePass() = 0;
};

class IBattlePassRewardsHandler {
public:
    virtual ~IBattlePassRewardsHandler() = default;
    virtual void ClaimStageVariationRewards(std::int32_t index, BattlePassVariationTypes variationType) = 0;
    virtual bool CanStageVariationRewardsBeClaimed(std::int32_t index,
                                                   BattlePassVariationTypes variationType) const = 0;
    virtual bool AreStageVariationRewardsClaimed(std::int32_t index, BattlePassVariationTypes variationType) const = 0;
};

class IBattlePassVariationsHandler {
public:
    virtual ~IBattlePassVariationsHandler() = default;
    // Copies of the unclaimed tracks of the completed stages, in stage and configuration order.
    virtual std::vector<BattlePassVariationInfo> GetAllVariationsWithUnclaimedRewards() const = 0;
};

class IBattlePassFinalChestHandler {
public:
    virtual ~IBattlePassFinalChestHandler() = default;
    virtual bool CanOpenFinalChest() const = 0;
    virtual std::int32_t CalculateFinalChestCoinsCount() const = 0;
    // Pays the chest's coins; its caller checks CanOpenFinalChest first.
    virtual void MarkFinalChestAsOpened() = 0;
};

class IBattlePassProgressHandler {
public:
    virtual ~IBattlePassProgressHandler() = default;
    virtual bool IsStagePassed(std::int32_t stageIndex) const = 0;
    virtual bool AreAllStagesPassed() const = 0;
    virtual float CalculateBattlePassProgress() const = 0;
};

class IBattlePassCompletionHandler {
public:
    virtual ~IBattlePassCompletionHandler() = default;
    // Past the finish and not yet past the completion.
    virtual bool IsBattlePassFinished() const = 0;
};

struct BattlePassMissedRewardsSavedInfo {
    // One entry a type, counts summed; absent until the record is loaded.
    std::optional<std::vector<BattlePassVariationRewardInfo>> Rewards;
    // Batches claimed so far, and the latest batch while it is being paid.
    std::int32_t ClaimedBatches = 0;
    std::optional<PendingPayout> Payout;
    PLUMERIN_RECORD(BattlePassMissedRewardsSavedInfo, Rewards, ClaimedBatches, Payout)
};

class IBattlePassMissedRewardsHandler {
public:
    virtual ~IBattlePassMissedRewardsHandler() = default;
    virtual const BattlePassMissedRewardsSavedInfo& SavedInfo() const = 0;
    // Keeps one batch: a later one is dropped while an earlier one waits.
    virtual void SaveUnclaimedRewards(const std::vector<BattlePassVariationInfo>& variations) = 0;
    virtual void ClaimMissedRewards() = 0;
    // Pays a claimed batch that a kill cut short; run once the inventory is set up.
    virtual void SettleClaimedRewards() = 0;
};

}  // namespace plumerin
