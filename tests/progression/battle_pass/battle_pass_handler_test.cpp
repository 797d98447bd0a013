/*
 * Runs the battle pass through a June season: starting, filling stages with won levels, claiming
 * tracks and the final chest, and completing. The fixture wires the pass handler and the missed
 * rewards handler to one wallet, one save folder and a clock set by hand. Calling Launch again
 * plays the part of a restart, building both services anew and letting them load what was saved.
 * Tests change the clock, the level or the configuration, launch if the change must be met at
 * start-up, and then compare the saved record and the inventory counts.
 */
#include "progression/battle_pass/battle_pass_handler.h"
#include "core/analytics/feature_analytics_services.h"
#include "economy/economy_fixture.h"
#include "engine/async/scheduler.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "support/log_capture.h"
#include "support/scripted_real_time.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// Keeps the stage index of each reward collection in order, so a test can tell both how many were
// reported and for which stage.
class RecordingPassAnalytics final : public IBattlePassAnalyticsService {
public:
    void PushRewardCollect(int stageIndex) override { Collected.push_back(stageIndex); }
    std::vector<int> Collected;
};

// A test changes the season by assigning Held or editing it in place. No start date is offered
// here, so the season's dates come from the configuration's ActivePeriod.
class HeldConfigs final : public IBattlePassConfigsProvider {
public:
    const std::shared_ptr<BattlePassConfig>& Config() const override { return Held; }
    Task<void> TryApplyRemoteConfig() override { return CompletedTask(); }
    std::optional<DateTime> GetBattlePassStartDate() const override { return std::nullopt; }
    std::shared_ptr<BattlePassConfig> Held;
};

// Builds a stage with both tracks present, Free before Gold. The resources are the number of wins
// that fill it.
BattlePassConfigItem Stage(std::int32_t resources, std::vector<BattlePassVariationRewardInfo> free,
                           std::vector<BattlePassVariationRewardInfo> gold) {
    return {.Resources = resources,
            .Variations = {{.Type = BattlePassVariationTypes::Free, .Rewards = std::move(free)},
                           {.Type = BattlePassVariationTypes::Gold, .Rewards = std::move(gold)}}};
}

// A June season of three stages of 1, 2 and 3 levels.
std::shared_ptr<BattlePassConfig> JuneSeason() {
    auto config = std::make_shared<BattlePassConfig>();
    // These dates are written day, month, year, while DateTime takes the year first.
    config->ActivePeriod = {.Start = {1, 6, 2025}, .End = {30, 6, 2025}};
    // Six wins complete the season. The Gold track of the second stage holds an entry of 0 coins
    // on purpose, to show that such an entry neither pays nor reaches the missed rewards.
    config->Info = {
        Stage(1, {{InventoryType::Coins, 100}}, {{InventoryType::BoosterHammer, 2}}),
        Stage(2, {{InventoryType::Coins, 50}}, {{InventoryType::Coins, 0}, {InventoryType::BoosterHammer, 1}}),
        Stage(3, {{InventoryType::BoosterSwapPiles, 1}}, {{InventoryType::InfinityLives, 30}})};
    return config;
}

class BattlePassHandlerTest : public ::testing::Test {
protected:
    // The signals are declared and the clock, inventory, level and configuration set before
    // Launch, since starting the season depends on them. Noon on 10 June lies well inside the
    // period.
    BattlePassHandlerTest() {
        bus.Declare<BattlePassFinishedSignal>();
        bus.Declare<BattlePassCompletedSignal>();
        time.Now = DateTime(2025, 6, 10, 12, 0, 0);
        wallet.Inventory->Initialize({});
        level.Saved.currentLevelIndex = 10;
        configs->Held = JuneSeason();
        Launch();
    }

    // A run of the game on the same folder: the services load what the last run saved and the season starts.
    void Launch() {
        // The missed rewards service is built and initialized first, because the pass handler
        // takes a reference to it. Both are attached to the folder before Initialize, which loads
        // their records.
        missed = std::make_shared<BattlePassMissedRewardsHandler>(*wallet.Inventory);
        wallet.Folder.Attach(*missed);
        missed->Initialize();
        handler = std::make_shared<BattlePassHandler>(bus, time, *wallet.Inventory, settings, *configs, availability,
                                                      *missed, analytics, scheduler);
        wallet.Folder.Attach(*handler);
        handler->Initialize();
        // Starts a season only if none is saved as running; otherwise the loaded one goes on.
        handler->TryInitializeBattlePass();
    }
    void Win(int levels) {
        // Availability is asked before each win, as the game may stop offering the pass midway. A
        // finished season is still available, so there it is TryIncreaseResourceCount itself that
        // refuses the win.
        for (int i = 0; i < levels; ++i)
            if (handler->IsBattlePassAvailable()) handler->TryIncreaseResourceCount();
    }
    std::int32_t Count(InventoryType type) const { return wallet.Inventory->GetInventoryMemberCount(type); }

    // The order of the members matters. The availability provider is built from the level and
    // settings above it, and the two services come last so that they are destroyed before the
    // objects they refer to.
    testing::LogCapture log;
    testing::Wallet wallet;
    testing::SettableLevel level;
    testing::ScriptedRealTime time;
    SignalBus bus;
    FrameScheduler scheduler;
    BattlePassSettings settings;
    std::shared_ptr<HeldConfigs> configs = std::make_shared<HeldConfigs>();
    BattlePassAvailabilityProvider availability{level, settings};
    RecordingPassAnalytics analytics;
    std::shared_ptr<BattlePassMissedRewardsHandler> missed;
    std::shared_ptr<BattlePassHandler> handler;
};

TEST_F(BattlePassHandlerTest, ASeasonBeginsOnlyBetweenItsStartAndItsFinishWithTheDatesFrozenInTheSave) {
    struct Case {
        const char* Name;
        DateTime Now;
        bool Starts;
    };
    const Case cases[] = {
        {"on the first day at midnight", DateTime(2025, 6, 1, 0, 0, 0), true},
        {"the day before", DateTime(2025, 5, 31, 23, 59, 59), false},
        {"the last day at 09:30", DateTime(2025, 6, 30, 9, 30, 0), true},
        {"the last day after 09:30", DateTime(2025, 6, 30, 9, 30, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        wallet.Folder.Write("BattlePassSavedInfo.json", "");
        // The constructor has already started and saved a season. Without removing the record,
        // each row would load that one instead of deciding afresh.
        std::filesystem::remove(wallet.Folder.File("BattlePassSavedInfo.json"));
        time.Now = c.Now;
        Launch();
        EXPECT_EQ(handler->SavedInfo()->IsBattlePassActive, c.Starts);
        // A refused start has no dates to compare.
        if (!c.Starts) continue;
        EXPECT_EQ(handler->SavedInfo()->StartTime, DateTime(2025, 6, 1, 0, 0, 0));
        // Counting finishes at 09:30 on the last day, while the season completes at the end of
        // that day. Between the two, rewards can still be claimed. The first row's start and the
        // third row's 09:30:00 show that both limits are included.
        EXPECT_EQ(handler->SavedInfo()->FinishTime, DateTime(2025, 6, 30, 9, 30, 0));
        EXPECT_EQ(handler->SavedInfo()->CompletionTime, DateTime(2025, 6, 30, 23, 59, 59));
        EXPECT_EQ(handler->SavedInfo()->StagesClaimedRewardsInfos->size(), 3U);
    }
    // Being outside the season is an ordinary answer, not an error.
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(BattlePassHandlerTest, WonLevelsFillOneStageAtATimeAndStopCountingOnceTheSeasonIsFinished) {
    // The first stage needs one win, so it is filled at once and the second becomes current.
    Win(1);
    EXPECT_EQ(handler->SavedInfo()->CurrentStageIndex, 1);
    EXPECT_TRUE(handler->IsStageReady(0));
    Win(1);
    // One win of the two this stage needs.
    EXPECT_FLOAT_EQ(handler->CalculateCurrentStageProgress(), 0.5f);
    Win(1);
    EXPECT_EQ(handler->SavedInfo()->CurrentStageIndex, 2);
    EXPECT_EQ(handler->SavedInfo()->CurrentResourceLevelsCount, 0);
    // Progress is counted in stages, not wins: two of three stages are full, although only three
    // of the six wins are in.
    EXPECT_FLOAT_EQ(handler->CalculateBattlePassProgress(), 2.0f / 3.0f);

    level.Saved.currentLevelIndex = settings.StartLevelIndex - 1;
    EXPECT_FALSE(handler->IsBattlePassAvailable()) << "below its level the pass is not offered";
    // Restored so that the checks below depend on the clock alone.
    level.Saved.currentLevelIndex = 10;

    // Half an hour past the finish and still before the completion, so the season is finished
    // without having been reset.
    time.Now = DateTime(2025, 6, 30, 10, 0, 0);
    EXPECT_TRUE(handler->IsBattlePassFinished());
    EXPECT_TRUE(handler->IsBattlePassAvailable()) << "a finished season still takes claims";
    Win(1);
    EXPECT_EQ(handler->SavedInfo()->CurrentResourceLevelsCount, 0);

    // The record reached the file: a relaunch continues where the season stood.
    time.Now = DateTime(2025, 6, 20, 10, 0, 0);
    // The clock has been put back inside the season, so the launch meets a running one and has
    // only to load it.
    Launch();
    EXPECT_EQ(handler->SavedInfo()->CurrentStageIndex, 2);
}

TEST_F(BattlePassHandlerTest, EachTrackOfACompleteStagePaysOnceAndTheFinalChestPaysForAllResources) {
    EXPECT_FALSE(handler->CanStageVariationRewardsBeClaimed(0, BattlePassVariationTypes::Gold));
    // Three wins fill the first two stages, 1 + 2.
    Win(3);
    ASSERT_TRUE(handler->CanStageVariationRewardsBeClaimed(1, BattlePassVariationTypes::Gold));
    handler->ClaimStageVariationRewards(1, BattlePassVariationTypes::Gold);
    // The repeated claim must change nothing: the hammer count stays at 1 and analytics hears of
    // the stage once.
    handler->ClaimStageVariationRewards(1, BattlePassVariationTypes::Gold);
    EXPECT_EQ(Count(InventoryType::BoosterHammer), 1) << "the entry of 0 coins pays nothing";
    EXPECT_TRUE(handler->AreStageVariationRewardsClaimed(1, BattlePassVariationTypes::Gold));
    EXPECT_FALSE(handler->CanStageVariationRewardsBeClaimed(1, BattlePassVariationTypes::Gold));
    EXPECT_EQ(analytics.Collected, std::vector<int>{1});
    // Two full stages have four tracks between them, and one has been claimed.
    EXPECT_EQ(handler->GetAllVariationsWithUnclaimedRewards().size(), 3U);

    EXPECT_FALSE(handler->CanOpenFinalChest());
    Win(3);
    ASSERT_TRUE(handler->AreAllStagesPassed());
    // With all stages passed there is no current stage left to measure, so progress reads full
    // rather than indexing past the last one.
    EXPECT_FLOAT_EQ(handler->CalculateCurrentStageProgress(), 1.0f);
    ASSERT_TRUE(handler->CanOpenFinalChest());
    const auto before = Count(InventoryType::Coins);
    handler->MarkFinalChestAsOpened();
    // The chest pays 5 coins for each resource of the season: 6 resources give 30.
    EXPECT_EQ(Count(InventoryType::Coins) - before, (1 + 2 + 3) * 5);
    EXPECT_FALSE(handler->CanOpenFinalChest());
}

// The completion resets the record under an open window: claims must answer no and pay nothing, and what was
// left unclaimed waits in the missed rewards, merged by type.
TEST_F(BattlePassHandlerTest, TheCompletionResetsTheSeasonAndHandsItsUnclaimedTracksToTheMissedRewards) {
    Win(3);
    handler->ClaimStageVariationRewards(0, BattlePassVariationTypes::Gold);
    // Held across the completion to show that the handler replaces its record instead of clearing
    // it in place.
    const auto held = handler->SavedInfo();
    time.Now = DateTime(2025, 7, 1, 0, 0, 0);
    bool completed = false;
    auto connection = bus.Subscribe<BattlePassCompletedSignal>([&](const auto&) { completed = true; });
    // The scheduler does not follow the scripted clock, so both are moved by the same span, 20
    // days and 12 hours. That carries it one second past the completion at 23:59:59.
    scheduler.Tick((DateTime(2025, 7, 1, 0, 0, 0) - DateTime(2025, 6, 10, 12, 0, 0)).TotalSeconds());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(handler->SavedInfo()->IsBattlePassActive);
    EXPECT_TRUE(held->IsBattlePassActive) << "a reader keeps the record it held";
    EXPECT_FALSE(handler->IsBattlePassAvailable());

    const auto coins = Count(InventoryType::Coins);
    // This track was complete and unclaimed a moment ago. After the reset it belongs to the missed
    // rewards, so paying it here would pay it twice.
    EXPECT_FALSE(handler->CanStageVariationRewardsBeClaimed(0, BattlePassVariationTypes::Free));
    handler->ClaimStageVariationRewards(0, BattlePassVariationTypes::Free);
    EXPECT_EQ(Count(InventoryType::Coins), coins);

    // Three tracks were left: 100 coins and 50 coins from the two Free ones, and the hammer from
    // the second Gold one. The claimed hammers of the first stage are not among them.
    const std::vector<BattlePassVariationRewardInfo> expected{{InventoryType::Coins, 150},
                                                              {InventoryType::BoosterHammer, 1}};
    EXPECT_EQ(ToJson(missed->SavedInfo().Rewards), ToJson(expected));

    // Nothing recurs: a later launch in the same configuration starts no season, and a second batch waits.
    Launch();
    EXPECT_FALSE(handler->SavedInfo()->IsBattlePassActive);
    missed->SaveUnclaimedRewards({{.Type = BattlePassVariationTypes::Free, .Rewards = {{InventoryType::Coins, 9}}}});
    EXPECT_EQ(ToJson(missed->SavedInfo().Rewards), ToJson(expected));
    missed->ClaimMissedRewards();
    // The 9 coins of the second batch are not in this payment; only the first batch is paid.
    EXPECT_EQ(Count(InventoryType::Coins), coins + 150);
    EXPECT_EQ(ToJson(missed->SavedInfo().Rewards), "[]") << "claimed, and an empty list rather than none";
}

// A season saved with more stages than the configuration now has, or fewer.
// Each payout is written with its claim, paid, and its record written again. A kill after any of those writes and
// a relaunch pay it exactly once: at the relaunch, or by the claim it still offers.
TEST_F(BattlePassHandlerTest, APayoutCutShortByAKillIsPaidExactlyOnce) {
    struct Case {
        const char* Name;
        std::function<void()> Prepare;
        std::function<bool()> CanClaim;
        std::function<void()> Claim;
        InventoryType Type;
        std::int32_t Amount;
    };
    // The lambdas capture by reference and look up the services when called. They must not hold on
    // to them, since Launch replaces both between the preparation and the second claim.
    const Case cases[] = {
        {"a stage's track", [&] { Win(3); },
         [&] { return handler->CanStageVariationRewardsBeClaimed(1, BattlePassVariationTypes::Gold); },
         [&] { handler->ClaimStageVariationRewards(1, BattlePassVariationTypes::Gold); }, InventoryType::BoosterHammer,
         1},
        {"the final chest", [&] { Win(6); }, [&] { return handler->CanOpenFinalChest(); },
         [&] { handler->MarkFinalChestAsOpened(); }, InventoryType::Coins, 30},
        {"the missed rewards",
         [&] {
             missed->SaveUnclaimedRewards(
                 {{.Type = BattlePassVariationTypes::Free, .Rewards = {{InventoryType::Coins, 9}}}});
         },
         [&] { return !missed->SavedInfo().Rewards->empty(); }, [&] { missed->ClaimMissedRewards(); },
         InventoryType::Coins, 9},
    };
    for (const auto& c : cases) {
        // Zero stops the claim before its first write, and the higher counts move the cut along
        // the sequence to its end.
        for (int writes = 0; writes <= 4; ++writes) {
            SCOPED_TRACE(::testing::Message() << c.Name << " after " << writes << " writes");
            // Each combination starts from an empty folder, so nothing paid or claimed in the
            // previous one can be counted.
            std::filesystem::remove_all(wallet.Folder.File(""));
            wallet.Relaunch();
            wallet.Inventory->Initialize({});
            Launch();
            c.Prepare();
            ASSERT_TRUE(c.CanClaim());
            const auto before = Count(c.Type);

            // Armed only after the preparation, so that the writes counted are those of the claim
            // alone. Writing is revived before the relaunch, which has to save again.
            wallet.Folder.Converter->KillAfterWrites(writes);
            c.Claim();
            wallet.Folder.Converter->Revive();
            wallet.Relaunch();
            wallet.Inventory->Initialize({});
            Launch();
            // If the relaunch has already paid, the claim must no longer be offered. If it is
            // offered, nothing was paid before. Either way the sum below comes out once.
            if (c.CanClaim()) c.Claim();
            EXPECT_EQ(Count(c.Type) - before, c.Amount);
            EXPECT_FALSE(c.CanClaim());
            // A payout left in either record would be paid again at the next launch.
            EXPECT_FALSE(handler->SavedInfo()->Payout);
            EXPECT_FALSE(missed->SavedInfo().Payout);
        }
    }
}

TEST_F(BattlePassHandlerTest, AConfigurationWithAnotherStageCountNeitherFailsNorOverrunsTheClaims) {
    Win(6);
    configs->Held->Info.resize(1);
    Launch();
    // The save still has three passed stages, but only the one in the configuration is walked: one
    // stage with two tracks.
    EXPECT_EQ(handler->GetAllVariationsWithUnclaimedRewards().size(), 2U);

    configs->Held = JuneSeason();
    configs->Held->Info.push_back(Stage(1, {{InventoryType::Coins, 5}}, {{InventoryType::Coins, 5}}));
    Launch();
    // All three saved stages were passed, so the added fourth is the current one and a single win
    // fills it.
    Win(1);
    ASSERT_TRUE(handler->CanStageVariationRewardsBeClaimed(3, BattlePassVariationTypes::Free));
    // The season was saved with claims for three stages, so this claim at index 3 works only if
    // that list has grown to match.
    handler->ClaimStageVariationRewards(3, BattlePassVariationTypes::Free);
    EXPECT_TRUE(handler->AreStageVariationRewardsClaimed(3, BattlePassVariationTypes::Free));
}

TEST_F(BattlePassHandlerTest, SeasonDatesThatAreNoCalendarDatesStartNoSeasonAndSayWhy) {
    // Removes the season saved by the constructor, so that the launch has to read the dates.
    std::filesystem::remove(wallet.Folder.File("BattlePassSavedInfo.json"));
    // June has 30 days, so this date cannot be built. The launch must report it once and carry on
    // without a season.
    configs->Held->ActivePeriod.End = {31, 6, 2025};
    Launch();
    EXPECT_FALSE(handler->SavedInfo()->IsBattlePassActive);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1U);
}

}  // namespace
}  // namespace plumerin
