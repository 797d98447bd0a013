// The battle pass season: started at application start inside its configured dates, filled stage by stage by
// won levels, its tracks claimed and paid, its final chest, and its end, which hands what was never claimed to the
// missed rewards. Beside it: the configuration's provider, the availability rule and the missed rewards' keeper.
#pragma once

#include "contracts/progression/battle_pass.h"
#include "core/saves/base_save_wrapper.h"
#include "core/tools/functionality_availability.h"
#include "engine/async/cancellation.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "progression/unlock_levels/unlock_level_availability.h"

#include <memory>

namespace plumerin {

class FrameScheduler;
class IBattlePassAnalyticsService;
class IInventoryController;
class ILevelDataHandler;
class IRealTimeProvider;
class IRemoteConfigsLoader;
class OnDemandConfigLoader;

// The season's three moments from its dates; none when a date is not a calendar date.
struct BattlePassMoments {
    DateTime Start;
    DateTime Finish;
    DateTime Completion;
};
std::optional<BattlePassMoments> SeasonMoments(const BattlePassActivePeriodInfo& period);

class BattlePassConfigsProvider final : public IBattlePassConfigsProvider {
public:
    BattlePassConfigsProvider(OnDemandConfigLoader& packed, IRemoteConfigsLoader& remote)
        : _packed(packed), _remote(remote) {}

    const std::shared_ptr<BattlePassConfig>& Config() const override { return _config; }
    Task<void> TryApplyRemoteConfig() override;
    std::optional<DateTime> GetBattlePassStartDate() const override;

    // For tests and the debug tools: replaces the held season.
    void SetConfig(std::shared_ptr<BattlePassConfig> config) { _config = std::move(config); }

private:
    OnDemandConfigLoader& _packed;
    IRemoteConfigsLoader& _remote;
    std::shared_ptr<BattlePassConfig> _config;
};

using BattlePassAvailabilityProvider =
    UnlockLevelAvailabilityProvider<BattlePassSettings, &BattlePassSettings::StartLevelIndex>;

class BattlePassMissedRewardsHandler final : public InitializableSaveWrapper<BattlePassMissedRewardsSavedInfo>,
                                             public IBattlePassMissedRewardsHandler {
public:
    explicit BattlePassMissedRewardsHandler(IInventoryController& inventory) : _inventory(inventory) {}

    const BattlePassMissedRewardsSavedInfo& SavedInfo() const override { return _savedInfo; }
    void SaveUnclaimedRewards(const std::vector<BattlePassVariationInfo>& variations) override;
    void ClaimMissedRewards() override;
    void SettleClaimedRewards() override;
    void RemoveSavedUnclaimedRewards();

protected:
    BattlePassMissedRewardsSavedInfo Serialize() override { return _savedInfo; }
    void OnDeserialize(BattlePassMissedRewardsSavedInfo record) override { _savedInfo = std::move(record); }
    BattlePassMissedRewardsSavedInfo InitializeInfoIfEmpty() override;

private:
    IInventoryController& _inventory;
    BattlePassMissedRewardsSavedInfo _savedInfo;
};

struct BattlePassHandlerServices {
    SignalBus& Bus;
    IRealTimeProvider& RealTime;
    IInventoryController& Inventory;
    BattlePassSettings& Settings;
    IBattlePassConfigsProvider& Configs;
    IFunctionalityAvailabilityProvider& Availability;
    IBattlePassMissedRewardsHandler& MissedRewards;
    IBattlePassAnalyticsService& Analytics;
    FrameScheduler& Scheduler;
};

class BattlePassHandler final : public InitializableSaveWrapper<BattlePassSavedInfo>,
                                public IBattlePassHandler,
                                public IBattlePassRewardsHandler,
                                public IBattlePassVariationsHandler,
                                public IBattlePassFinalChestHandler,
                                public IBattlePassProgressHandler,
                                public IBattlePassCompletionHandler {
public:
    BattlePassHandler(SignalBus& bus, IRealTimeProvider& realTime, IInventoryController& inventory,
                      BattlePassSettings& settings, IBattlePassConfigsProvider& configs,
                      BattlePassAvailabilityProvider& availability, IBattlePassMissedRewardsHandler& missedRewards,
                      IBattlePassAnalyticsService& analytics, FrameScheduler& scheduler)
        : _services{bus, realTime, inventory, settings, configs, availability, missedRewards, analytics, scheduler} {}
    ~BattlePassHandler() override { _timers.Cancel(); }

    std::shared_ptr<const BattlePassSavedInfo> SavedInfo() const override { return _savedInfo; }
    bool IsBattlePassAvailable() const override;
    const BattlePassConfigItem* GetConfigInfoForStage(std::int32_t stageIndex) const override;
    bool IsStageReady(std::int32_t index) const override;
    void RemoveReadyStage(std::int32_t index) override;
    void TryIncreaseResourceCount() override;
    float CalculateCurrentStageProgress() const override;
    void MarkAnnouncementWindowAsShown() override;
    void TryInitializeBattlePass() override;

    void ClaimStageVariationRewards(std::int32_t index, BattlePassVariationTypes variationType) override;
    bool CanStageVariationRewardsBeClaimed(std::int32_t index, BattlePassVariationTypes variationType) const override;
    bool AreStageVariationRewardsClaimed(std::int32_t index, BattlePassVariationTypes variationType) const override;

    std::vector<BattlePassVariationInfo> GetAllVariationsWithUnclaimedRewards() const override;

    bool CanOpenFinalChest() const override;
    std::int32_t CalculateFinalChestCoinsCount() const override;
    void MarkFinalChestAsOpened() override;

    bool IsStagePassed(std::int32_t stageIndex) const override;
    bool AreAllStagesPassed() const override;
    float CalculateBattlePassProgress() const override;

    bool IsBattlePassFinished() const override;
    bool IsBattlePassCompleted() const;

protected:
    BattlePassSavedInfo Serialize() override { return *_savedInfo; }
    void OnDeserialize(BattlePassSavedInfo record) override;

private:
    DateTime Now() const;
    std::int32_t StageCount() const;
    void Write();
    bool InitializeNewBattlePassIfAvailable(bool save);
    bool TrySetStageAsReady(std::int32_t index);
    void MoveToNextStage();
    // Writes the record with `payout` in it, pays it and writes the record again.
    void WriteAndPay(std::string_view what, std::vector<PayoutItem> payout);
    // Pays a prize a kill left written but maybe unpaid.
    void SettlePayout();
    void ResetBattlePass();
    void StartTimers();
    Task<void> AwaitBattlePassFinish(CancellationToken token);
    Task<void> AwaitBattlePassCompletion(CancellationToken token);
    // The claim record of a stage; none without a season or for a stage the record does not hold.
    const StageClaimedRewardsInfo* ClaimsOf(std::int32_t index) const;

    BattlePassHandlerServices _services;
    std::shared_ptr<BattlePassSavedInfo> _savedInfo = std::make_shared<BattlePassSavedInfo>();
    CancellationSource _timers;
};

}  // namespace plumerin
