// The weekly quests as the game wires them, on a data folder, a real-time clock the test sets and a level index
// it moves, with a small catalogue whose every week is the same six quests, and a chest window that waits for a
// tap the test gives.
#pragma once

#include "contracts/progression/chest_opening.h"
#include "core/analytics/feature_analytics_services.h"
#include "economy/economy_fixture.h"
#include "engine/async/completion_source.h"
#include "engine/base/random.h"
#include "engine/di/signal_bus.h"
#include "progression/weekly_quests/weekly_quests_chests.h"
#include "progression/weekly_quests/weekly_quests_installer.h"
#include "support/scripted_real_time.h"

#include "board/stacking/board_signals.h"
#include "contracts/level/boosters.h"
#include "contracts/level/level_flow.h"
#include "economy/rewards/level_rewards_controller.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin::testing {

// All three kinds of event go into one list, so a test can check their order among each other. A
// missing value is written as a dash, as in "quest_progress 2 -", and stays apart from an empty
// one.
class RecordingWeeklyAnalytics final : public IWeeklyQuestAnalyticsService {
public:
    void PushQuestProgress(std::optional<std::string> questId, std::optional<std::string> amount) override {
        Events.push_back("quest_progress " + questId.value_or("-") + " " + amount.value_or("-"));
    }
    void PushQuestCompletion(std::optional<std::string> questId) override {
        Events.push_back("quest_completion " + questId.value_or("-"));
    }
    void PushWeeklyRewardReceived(std::optional<std::string> rewardId) override {
        Events.push_back("weekly_reward_received " + rewardId.value_or("-"));
    }
    std::vector<std::string> Events;
};

// Shows chests as the chest window would: each PlayChestAnim waits for Tap().
class TappedChestWindow final : public IChestWithRewardsOpeningHandler {
public:
    Task<void> ShowChestAnimationView() override {
        Calls.push_back("show");
        co_return;
    }
    // The call is noted and the hook runs before the wait is set up. Inside OnPlay a first chest
    // is therefore not yet Waiting, and Tap must come later, once the coroutine has reached its
    // wait.
    Task<void> PlayChestAnim(std::vector<ChestPrizeInfo> prizes) override {
        Calls.push_back("play " + std::to_string(prizes.size()));
        if (OnPlay) OnPlay();
        _tap = std::make_unique<CompletionSource<>>();
        co_await _tap->Wait();
    }
    Task<void> HideChestAnimationView() override {
        Calls.push_back("hide");
        co_return;
    }
    bool Waiting() const { return _tap && !_tap->IsDone(); }
    // Needs a chest that is waiting. The source is moved out before it is resolved, because
    // resolving may resume the opening at once, and the next PlayChestAnim would then replace _tap
    // while the old source is still in use.
    void Tap() {
        auto tap = std::move(_tap);
        tap->TrySetResult();
    }

    std::vector<std::string> Calls;
    std::function<void()> OnPlay;

private:
    std::unique_ptr<CompletionSource<>> _tap;
};

// Prizes paid, by type and count, and the receipts they were paid with.
class RecordingPrizes final : public IWeeklyQuestsChestRewardItemProcessor {
public:
    // The two lists belong to the fixture and are shared by its recorders, so payments of
    // different types keep their common order. They must outlive this object.
    RecordingPrizes(std::string key, std::vector<std::string>& paid, std::vector<std::string>& receipts)
        : _key(std::move(key)), _paid(paid), _receipts(receipts) {}
    std::string RewardTypeKey() const override { return _key; }
    void ProcessReward(const std::string& receipt, std::int32_t count) override {
        // Each payment adds one entry to both lists, so the same index gives a prize and its
        // receipt.
        _paid.push_back(_key + " " + std::to_string(count));
        _receipts.push_back(receipt);
    }

private:
    std::string _key;
    std::vector<std::string>& _paid;
    std::vector<std::string>& _receipts;
};

// There is just one variation, so whichever one a week draws, the count and the stars are the
// same.
inline WeeklyQuestInfo Quest(std::int32_t id, std::int32_t category, std::int32_t count, std::int32_t stars,
                             std::int32_t threshold = 0) {
    return {.ID = id,
            .Caption = "Quest {0}",
            .Category = category,
            .Threshold = threshold,
            .Variations = {{.ID = 1, .CompletionCount = count, .StarsCount = stars}}};
}

// Six quests worth 20 stars, every one of them in every week: 10 blue tiles (10 stars), 3 merges of 6 tiles or
// more (5), a win streak of 2, 2 hammer attempts, 100 level coins (1 each) and 50 tiles of any colour (2).
struct WeeklyQuests {
    WeeklyQuests() {
        // The stars add up to 10 + 5 + 1 + 1 + 1 + 2 = 20. Change one and the progress length
        // below must change with it.
        config->Quests = {Quest(2, 1, 10, 10), Quest(1, 1, 3, 5, 6), Quest(12, 2, 2, 1),
                          Quest(14, 2, 2, 1),  Quest(17, 2, 100, 1), Quest(8, 2, 50, 2)};
        build->ProgressLength = {20};
        // The maximum equals the size of the catalogue, and category 1 asks for exactly the two
        // quests it has. The other four come from category 2, so its -1 has to leave room for all
        // of them.
        build->MaximumQuestsQuantity = 6;
        build->QuantitiesByCategory = {{.Category = 1, .MinimumQuantity = 2, .MaximumQuantity = 2},
                                       {.Category = 2, .MinimumQuantity = 0, .MaximumQuantity = -1}};
        // Of 20 stars, 30, 60 and 100 percent are 6, 12 and 20. The second chest also holds
        // PiggyBankCoins, for which no recorder is listed below, so that prize never shows up in
        // paid.
        chests->Chests = {
            {.ID = 1, .ProgressPercentage = 30, .Prizes = {{"Coins", "{0}", 50}}},
            {.ID = 2, .ProgressPercentage = 60, .Prizes = {{"Coins", "{0}", 100}, {"PiggyBankCoins", "{0}", 5}}},
            {.ID = 3, .ProgressPercentage = 100, .Prizes = {{"InfinityLives", "{0}m", 30}}}};
        settings->UnlockLevel = 5;
        settings->QuestsTimeSpan = SerializableTimeSpan(7, 0, 0, 0, 0);
        // The player stands exactly on the unlock level set above, the lowest one at which the
        // quests can be open.
        level.Saved.currentLevelIndex = 5;
        DeclareWeeklyQuestsSignals(bus);
        for (const auto* key : {"Coins", "InfinityLives"})
            prizeList.All.push_back(std::make_shared<RecordingPrizes>(key, paid, receipts));
        kinds.All = {std::make_shared<HammerBoosterUsageWeeklyQuest>(bus),
                     std::make_shared<CollectCoinsThroughGamePlayWeeklyQuest>(bus),
                     std::make_shared<CollectAnyHexTilesWeeklyQuest>(bus),
                     std::make_shared<CollectBlueHexTilesWeeklyQuest>(bus),
                     std::make_shared<Merge15HexTilesWeeklyQuest>(bus),
                     std::make_shared<ReachLevelWinStreakWeeklyQuest>(bus)};
        Launch();
    }

    // A new run on the same folder.
    void Launch() {
        // The old handlers are all disposed before any is replaced, so that they do not go on
        // answering the shared bus beside the new ones, and because the chests handler was built
        // on the quests handler. On the first call, from the constructor, all three are still
        // null.
        if (handler) handler->Dispose();
        if (chestsHandler) chestsHandler->Dispose();
        if (handout) handout->Dispose();
        handler = std::make_shared<WeeklyQuestsHandler>(bus, realTime, configs, kinds, *settings, analytics,
                                                        availability, unlockValues, random);
        chestsHandler = std::make_shared<WeeklyQuestsChestsHandler>(bus, configs, *handler);
        handout = std::make_shared<WeeklyQuestsChestsRewardsHandoutHandler>(bus, configs, prizeList, analytics);
        // Both handlers get their folder before they are initialized. The clock, the level and the
        // lists of paid prizes are not reset, so a test sees them run on across launches.
        folder.Attach(*handler);
        folder.Attach(*chestsHandler);
        handler->Initialize();
        chestsHandler->Initialize();
        handout->Initialize();
    }

    // Throws for a quest that is not in the week, so a wrong id fails loudly. The reference leads
    // into the present handler's saved data; ask again after Launch.
    const SavedWeeklyQuestInfo& Saved(std::int32_t questId) const {
        for (const auto& quest : handler->SavedInfo().ResettableSavedInfo.SavedWeeklyQuestInfos)
            if (quest->QuestID == questId) return *quest;
        throw std::out_of_range("no quest " + std::to_string(questId));
    }
    void Clear(std::int32_t color, std::int32_t tiles) {
        bus.Fire(TopStackRemovedSignal{.ColorID = color, .StackSize = tiles});
    }
    // Every quest of the week completed and picked up.
    void CompleteAll() {
        // One signal serves two quests: 60 tiles of colour 4 cover the 10 blue ones and the 50 of
        // any colour.
        Clear(4, 60);
        // A merge of 6 just meets the threshold of 6, and three of them make the count.
        for (int i = 0; i < 3; ++i) bus.Fire(StacksMergedSignal{.MergeSize = 6});
        for (int i = 0; i < 2; ++i) bus.Fire(LevelCompletingSignal{});
        for (int i = 0; i < 2; ++i) bus.Fire(AnyBoosterUsedSignal{.Type = BoosterType::Hammer});
        bus.Fire(LevelRewardsGivenSignal{.LevelRewardsInfos = {{InventoryType::Coins, 100}}});
        // Progress made by the signals stays pending until it is picked, so the stars count only
        // after this loop.
        for (const auto& quest : handler->GetAllQuestsInfo())
            handler->PickWeeklyQuestPendingProgress(quest.Saved->QuestID);
    }

    SaveFolder folder;
    SignalBus bus;
    ScriptedRealTime realTime;
    SettableLevel level;
    RecordingWeeklyAnalytics analytics;
    // A fixed seed, so that each run of a test draws the same numbers.
    Random random{11};
    std::shared_ptr<WeeklyQuestsConfig> config = std::make_shared<WeeklyQuestsConfig>();
    std::shared_ptr<WeeklyQuestsBuildConfig> build = std::make_shared<WeeklyQuestsBuildConfig>();
    std::shared_ptr<WeeklyQuestsChestsConfig> chests = std::make_shared<WeeklyQuestsChestsConfig>();
    WeeklyQuestsConfigsProvider configs{config, chests, build};
    std::shared_ptr<WeeklyQuestsSettings> settings = std::make_shared<WeeklyQuestsSettings>();
    WeeklyQuestsAvailabilityProvider availability{level, *settings};
    // Says that the remote levels are in place from the start. A test can clear Applied to see
    // what the handler does before that.
    struct AppliedUnlockValues final : IRemoteUnlockValues {
        bool Applied = true;
        bool RemoteValuesApplied() const override { return Applied; }
    } unlockValues;
    WeeklyQuestKinds kinds;
    std::vector<std::string> paid;
    std::vector<std::string> receipts;
    WeeklyQuestsChestRewardItemProcessors prizeList;
    // The handlers come last so that they are destroyed first, in the reverse of this order: the
    // handout, then the chests handler, then the quests handler it was built on, and only after
    // them the bus, the clock and the configurations.
    std::shared_ptr<WeeklyQuestsHandler> handler;
    std::shared_ptr<WeeklyQuestsChestsHandler> chestsHandler;
    std::shared_ptr<WeeklyQuestsChestsRewardsHandoutHandler> handout;
};

}  // namespace plumerin::testing
