// The chests along the week's star bar: which were opened this week, the prizes each opening hands out (one
// processor per prize type), and the pickup that the window runs, which turns pending progress into completed
// quests and opens the chests that completion reaches.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "progression/weekly_quests/weekly_quests_handler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class IChestWithRewardsOpeningHandler;
class IInventoryController;
class ILivesDataHandler;

class IWeeklyQuestsChestsHandler {
public:
    virtual ~IWeeklyQuestsChestsHandler() = default;
    virtual bool IsChestOpened(std::int32_t id) const = 0;
    // None for a chest the configuration lacks.
    virtual const WeeklyQuestsChestInfo* GetChestInfo(std::int32_t id) const = 0;
    // In configuration order: the chests whose percentage the completed stars reach and that are not yet opened.
    virtual std::vector<WeeklyQuestsChestInfo> GetChestsAvailableForOpening() const = 0;
    // Records the opening, saves and hands out the prizes; a second opening is refused.
    virtual void MarkChestAsOpened(std::int32_t id) = 0;
};

// Subscribed to new weeks from construction, so no rollover finds it missing.
class WeeklyQuestsChestsHandler final : public InitializableSaveWrapper<WeeklyQuestsChestsSavedInfo>,
                                        public IWeeklyQuestsChestsHandler,
                                        public IDisposable {
public:
    WeeklyQuestsChestsHandler(SignalBus& bus, IWeeklyQuestsConfigsProvider& configs,
                              IWeeklyQuestsProgressHandler& progress);

    const WeeklyQuestsChestsSavedInfo& SavedInfo() const { return _saved; }
    bool IsChestOpened(std::int32_t id) const override;
    const WeeklyQuestsChestInfo* GetChestInfo(std::int32_t id) const override;
    std::vector<WeeklyQuestsChestInfo> GetChestsAvailableForOpening() const override;
    void MarkChestAsOpened(std::int32_t id) override;
    void Dispose() override { _newWeek.Disconnect(); }

protected:
    WeeklyQuestsChestsSavedInfo Serialize() override { return _saved; }
    void OnDeserialize(WeeklyQuestsChestsSavedInfo record) override { _saved = std::move(record); }

private:
    SignalBus& _bus;
    IWeeklyQuestsConfigsProvider& _configs;
    IWeeklyQuestsProgressHandler& _progress;
    WeeklyQuestsChestsSavedInfo _saved;
    ScopedConnection _newWeek;
};

class IWeeklyQuestsChestRewardItemProcessor {
public:
    virtual ~IWeeklyQuestsChestRewardItemProcessor() = default;
    // The inventory type name the processor pays.
    virtual std::string RewardTypeKey() const = 0;
    // `receipt` names this one prize of this one opening: a payment made with it before is turned away.
    virtual void ProcessReward(const std::string& receipt, std::int32_t count) = 0;
};

// Minutes of infinite lives.
class WeeklyQuestsInfiniteLivesRewardItemProcessor final : public IWeeklyQuestsChestRewardItemProcessor {
public:
    explicit WeeklyQuestsInfiniteLivesRewardItemProcessor(ILivesDataHandler& lives) : _lives(lives) {}
    std::string RewardTypeKey() const override;
    void ProcessReward(const std::string& receipt, std::int32_t count) override;

private:
    ILivesDataHandler& _lives;
};

// An increase of the inventory member its key names.
class WeeklyQuestsChestInventoryRewardHandler : public IWeeklyQuestsChestRewardItemProcessor {
public:
    explicit WeeklyQuestsChestInventoryRewardHandler(IInventoryController& inventory) : _inventory(inventory) {}
    void ProcessReward(const std::string& receipt, std::int32_t count) override;

private:
    IInventoryController& _inventory;
};

template <InventoryType Type>
class WeeklyQuestsInventoryRewardItemProcessor : public WeeklyQuestsChestInventoryRewardHandler {
public:
    using WeeklyQuestsChestInventoryRewardHandler::WeeklyQuestsChestInventoryRewardHandler;
    std::string RewardTypeKey() const override { return EnumName(Type); }
};

class WeeklyQuestsCoinsRewardItemProcessor final
    : public WeeklyQuestsInventoryRewardItemProcessor<InventoryType::Coins> {
public:
    using WeeklyQuestsInventoryRewardItemProcessor::WeeklyQuestsInventoryRewardItemProcessor;
};
class WeeklyQuestsBoosterHammerRewardItemProcessor final
    : public WeeklyQuestsInventoryRewardItemProcessor<InventoryType::BoosterHammer> {
public:
    using WeeklyQuestsInventoryRewardItemProcessor::WeeklyQuestsInventoryRewardItemProcessor;
};
class WeeklyQuestsSwapBoosterRewardItemProcessor final
    : public WeeklyQuestsInventoryRewardItemProcessor<InventoryType::BoosterSwapPiles> {
public:
    using WeeklyQuestsInventoryRewardItemProcessor::WeeklyQuestsInventoryRewardItemProcessor;
};
class WeeklyQuestsSwitchHandBoosterRewardItemProcessor final
    : public WeeklyQuestsInventoryRewardItemProcessor<InventoryType::BoosterSwitchHand> {
public:
    using WeeklyQuestsInventoryRewardItemProcessor::WeeklyQuestsInventoryRewardItemProcessor;
};

struct WeeklyQuestsChestRewardItemProcessors {
    std::vector<std::shared_ptr<IWeeklyQuestsChestRewardItemProcessor>> All;
};

class IWeeklyQuestsChestsRewardsHandoutHandler {
public:
    virtual ~IWeeklyQuestsChestsRewardsHandoutHandler() = default;
};

// Pays an opened chest's prizes as the opening is recorded.
class WeeklyQuestsChestsRewardsHandoutHandler final : public IWeeklyQuestsChestsRewardsHandoutHandler,
                                                      public IInitializable,
                                                      public IDisposable {
public:
    WeeklyQuestsChestsRewardsHandoutHandler(SignalBus& bus, IWeeklyQuestsConfigsProvider& configs,
                                            WeeklyQuestsChestRewardItemProcessors& processors,
                                            IWeeklyQuestAnalyticsService& analytics)
        : _bus(bus), _configs(configs), _processors(processors), _analytics(analytics) {}

    void Initialize() override;
    void Dispose() override { _opened.Disconnect(); }

private:
    void HandOut(std::int32_t chestId, const std::string& receipt);

    SignalBus& _bus;
    IWeeklyQuestsConfigsProvider& _configs;
    WeeklyQuestsChestRewardItemProcessors& _processors;
    IWeeklyQuestAnalyticsService& _analytics;
    ScopedConnection _opened;
};

// What the pickup needs of the window that runs it. Every call is made only while the window lives.
struct WeeklyQuestsPickupViews {
    // The quest IDs of the rows, in week order, read once as the pickup starts.
    std::function<std::vector<std::int32_t>()> RowQuestIds;
    // Animates the row's pending progress; false when it had none.
    std::function<Task<bool>(std::int32_t questId)> AnimateRow;
    // The stars fly and the bar moves for a quest that has just been completed.
    std::function<Task<void>(std::int32_t questId)> ShowCompletion;
    // The chest's check mark.
    std::function<void(std::int32_t chestId)> ChestOpened;
    // The layer over every window: on while the pickup runs, off while a chest waits for the player's tap.
    std::function<void(bool blocked)> SetBlocked;
};

// The window's pickup and chest opening. It holds the week's rollover while it runs and releases the blocker
// however it ends, so a rollover never rebuilds the rows it walks and the screen never stays locked. A chest may
// outlive the window that asked for it, so the window keeps the pickup shared and hands a copy to each run.
class WeeklyQuestsPickup {
public:
    WeeklyQuestsPickup(IWeeklyQuestsHandler& quests, IWeeklyQuestsProgressHandler& progress,
                       IWeeklyQuestsChestsHandler& chests, std::shared_ptr<IChestWithRewardsOpeningHandler> chestWindow)
        : _quests(quests), _progress(progress), _chests(chests), _chestWindow(std::move(chestWindow)) {}

    // The pickup with `pickup` kept alive until it ends.
    static Task<void> Run(std::shared_ptr<WeeklyQuestsPickup> pickup, WeeklyQuestsPickupViews views,
                          CancellationToken token);

    // Each row in turn: its animation, its completion and the chests it opens. A chest earned earlier and left
    // unopened (the game quit while it showed) opens at once when every quest is completed already.
    Task<void> PickQuestsProgressIfAvailable(WeeklyQuestsPickupViews views, CancellationToken token);
    // Opens every available chest in one chest window, recording each as the player closes it.
    Task<void> OpenChestsIfAvailable(const WeeklyQuestsPickupViews& views, CancellationToken token);

private:
    bool AllQuestsCompleted() const;

    IWeeklyQuestsHandler& _quests;
    IWeeklyQuestsProgressHandler& _progress;
    IWeeklyQuestsChestsHandler& _chests;
    std::shared_ptr<IChestWithRewardsOpeningHandler> _chestWindow;
};

}  // namespace plumerin
