/*
 * Checks weekly quests in three layers: choosing a week's quests, counting their progress, and
 * paying chests for completed stars. The generator tests feed hand-written rules and a small
 * catalogue straight into WeeklyQuestGenerator. The service tests share state through a
 * WeeklyQuests fixture: a Tick starts or replaces the week, signals on the bus raise pending
 * progress, and picking that progress up completes quests and earns the stars that chests need.
 * Time moves only when a test sets the clock, and Launch stands for a restart on what was saved.
 * The pickup tests run the same path through the coroutine that animates rows and waits for chest
 * taps.
 */
#include "progression/weekly_quests/weekly_quest_generator.h"

#include "progression/weekly_quests/weekly_quests_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace plumerin {
namespace {

using testing::LogCapture;
using testing::TappedChestWindow;
using testing::WeeklyQuests;

// The arguments begin with ID and category, and the last one is what a quest adds to the week's
// total. Category 1 has four quests, category 2 has two and category 3 has three; the expectations
// below depend on these sizes and on the last values being 1 or 2.
std::vector<WeeklyQuestInfo> Catalogue() {
    return {testing::Quest(2, 1, 10, 1), testing::Quest(3, 1, 10, 2), testing::Quest(4, 1, 10, 1),
            testing::Quest(5, 1, 10, 2), testing::Quest(9, 2, 3, 1),  testing::Quest(12, 2, 3, 2),
            testing::Quest(14, 3, 2, 1), testing::Quest(15, 3, 2, 2), testing::Quest(16, 3, 2, 1)};
}

// The lists are taken by value and moved in, so a test can write them inline.
WeeklyQuestsBuildConfig Rules(std::vector<std::int32_t> totals, std::int32_t quests,
                              std::vector<WeeklyQuestsBuildCategoryInfo> categories) {
    WeeklyQuestsBuildConfig build;
    build.ProgressLength = std::move(totals);
    // Named a maximum, but a generated week has exactly this many quests; when the places cannot
    // be filled the generator gives no week instead of a shorter one.
    build.MaximumQuestsQuantity = quests;
    build.QuantitiesByCategory = std::move(categories);
    return build;
}

// A category without a chosen quest gets no key, so callers test contains() first or let at()
// throw when the category has to be there. IDs missing from the catalogue are passed over, and a
// quest saved twice would count twice.
std::map<std::int32_t, int> CountByCategory(const std::vector<SavedWeeklyQuestInfo>& week,
                                            const std::vector<WeeklyQuestInfo>& catalogue) {
    std::map<std::int32_t, int> counts;
    for (const auto& saved : week)
        for (const auto& quest : catalogue)
            if (quest.ID == saved.QuestID) ++counts[quest.Category];
    return counts;
}

TEST(WeeklyQuestGenerator, WeeksFollowTheCategoryRulesWithDistinctEnabledQuests) {
    auto catalogue = Catalogue();
    // Disables quest 3, leaving 2, 4 and 5 in category 1. Three is just enough for the maximum of
    // 3 below; with fewer, the category would count as too short and be given up.
    catalogue[1].Disabled = true;
    // A minimum above 0 makes a category mandatory, a minimum of 0 makes it voluntary, and a
    // maximum of -1 sets no limit. Five quests worth 1 or 2 each add up to between 5 and 10, so
    // the listed totals cover each possible sum.
    const auto build = Rules({4, 5, 6, 7, 8, 9, 10}, 5,
                             {{.Category = 1, .MinimumQuantity = 2, .MaximumQuantity = 3},
                              {.Category = 2, .MinimumQuantity = 0, .MaximumQuantity = 1},
                              {.Category = 3, .MinimumQuantity = 0, .MaximumQuantity = -1}});
    // Seeded once outside the loop: the 60 weeks draw on from one another and differ, yet each run
    // of the test repeats the same sequence.
    Random random(3);
    std::set<int> mandatorySizes;
    for (int week = 0; week < 60; ++week) {
        WeeklyQuestGenerator generator(build, catalogue, random);
        const auto quests = generator.GenerateQuests();
        ASSERT_TRUE(quests);
        ASSERT_EQ(quests->size(), 5u);
        std::set<std::int32_t> ids;
        for (const auto& quest : *quests) ids.insert(quest.QuestID);
        EXPECT_EQ(ids.size(), 5u) << "no quest twice in a week";
        EXPECT_FALSE(ids.contains(3)) << "a disabled quest is never chosen";
        const auto counts = CountByCategory(*quests, catalogue);
        mandatorySizes.insert(counts.at(1));
        EXPECT_LE(counts.contains(2) ? counts.at(2) : 0, 1) << "a voluntary category keeps to its maximum";
    }
    // Seeing both sizes shows that the mandatory quantity is drawn between minimum and maximum
    // with both ends included, and that no week fell below or went over it.
    EXPECT_EQ(mandatorySizes, (std::set<int>{2, 3}));
}

TEST(WeeklyQuestGenerator, FailuresLogAndGiveNone) {
    const auto catalogue = Catalogue();
    // The result and the error are separate expectations, because the generator can log an error
    // and still return a week, as the first case does.
    struct Case {
        const char* name;
        WeeklyQuestsBuildConfig build;
        bool generates;
        const char* error;
    };
    // In the second case category 2 offers just quests 9 and 12, worth 1 + 2 = 3, far from the
    // total of 100. In the third the only category may give one quest while four places are to be
    // filled.
    const std::vector<Case> cases = {
        // Four enabled colour quests, but the category asks for up to five: the mandatory part gives up and the
        // voluntary categories fill every place.
        {"short mandatory category",
         Rules({3, 4, 5}, 3,
               {{.Category = 1, .MinimumQuantity = 1, .MaximumQuantity = 5},
                {.Category = 3, .MinimumQuantity = 0, .MaximumQuantity = -1}}),
         true, "doesn't contain enough quests"},
        {"unreachable total", Rules({100}, 2, {{.Category = 2, .MinimumQuantity = 0, .MaximumQuantity = -1}}), false,
         "Failed to generate a list of weekly quests"},
        {"too few voluntary places",
         Rules({1, 2, 3, 4, 5, 6}, 4, {{.Category = 2, .MinimumQuantity = 0, .MaximumQuantity = 1}}), false,
         "Something is wrong with the logic"},
    };
    for (const auto& test : cases) {
        // A new capture for each case keeps an error logged by an earlier case from satisfying
        // this one.
        LogCapture log;
        Random random(5);
        WeeklyQuestGenerator generator(test.build, catalogue, random);
        const auto quests = generator.GenerateQuests();
        EXPECT_EQ(quests.has_value(), test.generates) << test.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, test.error)) << test.name;
        if (quests) {
            // Category 3 has exactly three quests, so all of them are taken. They are worth 1 + 2
            // + 1 = 4, which is among the allowed totals 3, 4 and 5.
            EXPECT_EQ(CountByCategory(*quests, catalogue).at(3), 3) << test.name;
        }
    }
}

TEST(WeeklyQuestsService, TheFirstWeekStartsOnReachingTheUnlockLevelWithTheFirstTotalOnly) {
    WeeklyQuests quests;
    // The second total is far out of line with the first, so a week built from it would show up in
    // the progress check below.
    quests.build->ProgressLength = {20, 999};
    quests.level.Saved.currentLevelIndex = 4;
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 0) << "below the unlock level no week starts";

    quests.level.Saved.currentLevelIndex = 5;
    // The level is now high enough, which leaves the unapplied values as the only thing holding
    // the week back.
    quests.unlockValues.Applied = false;
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 0) << "nor before the remote unlock levels are applied";
    quests.unlockValues.Applied = true;
    quests.handler->Tick();
    const auto& saved = quests.handler->SavedInfo();
    EXPECT_EQ(saved.CurrentWeek, 1);
    EXPECT_EQ(quests.handler->GetOverallQuestsProgress(), std::make_pair(0, 20));
    EXPECT_EQ(saved.ResettableSavedInfo.NextUpdateTime, quests.realTime.Now + TimeSpan::FromDays(7));
    EXPECT_FALSE(saved.ResettableSavedInfo.SeenByUser);

    // One second before NextUpdateTime, the latest whole second at which the first week must still
    // be running.
    quests.realTime.Now = quests.realTime.Now + TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1);
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 1) << "the week runs its whole length";
}

TEST(WeeklyQuestsService, KindsCountTheirEventsIntoPendingProgressUntilPickedUp) {
    WeeklyQuests quests;
    quests.handler->Tick();
    std::vector<std::int32_t> ready;
    auto readyConnection = quests.bus.Subscribe<WeeklyQuestReadySignal>(
        [&](const WeeklyQuestReadySignal& signal) { ready.push_back(signal.QuestID); });

    // The first argument is the tile colour, with 4 for blue, and the second is the number
    // cleared. Quest 2 counts the 12 blue tiles, while quest 8 counts 12 + 7 = 19.
    quests.Clear(4, 12);
    quests.Clear(0, 7);
    // Sizes 5 and 6 lie on either side of the merge quest's threshold. A merge that qualifies adds
    // 1, not its size.
    quests.bus.Fire(StacksMergedSignal{.MergeSize = 5});
    quests.bus.Fire(StacksMergedSignal{.MergeSize = 6});
    quests.bus.Fire(AnyBoosterUsedSignal{.Type = BoosterType::SwapPiles});
    quests.bus.Fire(AnyBoosterUsedSignal{.Type = BoosterType::Hammer});
    quests.bus.Fire(
        LevelRewardsGivenSignal{.LevelRewardsInfos = {{InventoryType::Coins, 40}, {InventoryType::PiggyBankCoins, 9}}});

    // Pending progress is not cut off at the target: quest 2 needs 10 and holds 12, and the
    // analytics event below reports 12/10.
    EXPECT_EQ(quests.Saved(2).ProgressInfo.PendingProgress, 12) << "blue tiles only";
    EXPECT_EQ(quests.Saved(8).ProgressInfo.PendingProgress, 19) << "tiles of any colour";
    EXPECT_EQ(quests.Saved(1).ProgressInfo.PendingProgress, 1) << "merges from the threshold on";
    EXPECT_EQ(quests.Saved(14).ProgressInfo.PendingProgress, 1) << "hammer attempts only";
    EXPECT_EQ(quests.Saved(17).ProgressInfo.PendingProgress, 40) << "the coins, not the piggy-bank coins";
    EXPECT_EQ(ready, std::vector<std::int32_t>{2});
    EXPECT_EQ(quests.analytics.Events.front(), "quest_progress 2-1 12/10");
    // Ready and completed are different states. Reaching the target makes a quest ready, but it
    // completes and gives its stars only when its pending progress is picked up.
    EXPECT_TRUE(quests.handler->IsWeeklyQuestReady(quests.Saved(2)));
    EXPECT_FALSE(quests.handler->IsWeeklyQuestCompleted(2));
    // 40 coins of a target of 100. An ID that is not in the week gives an empty result, not zero,
    // so callers must check before they dereference.
    EXPECT_FLOAT_EQ(*quests.handler->GetCurrentQuestProgress(17), 0.4f);
    EXPECT_FALSE(quests.handler->GetCurrentQuestProgress(99));

    // Picking up moves the pending amount into LastSeenProgress. At 40 of 100 the quest stays
    // open, whereas quest 2 with 12 of 10 completes and brings 10 of the week's 20 stars.
    quests.handler->PickWeeklyQuestPendingProgress(17);
    EXPECT_EQ(quests.Saved(17).ProgressInfo.LastSeenProgress, 40) << "picked up without completing";
    quests.handler->PickWeeklyQuestPendingProgress(2);
    EXPECT_TRUE(quests.handler->IsWeeklyQuestCompleted(2));
    EXPECT_EQ(quests.analytics.Events.back(), "quest_completion 2");
    EXPECT_EQ(quests.handler->GetOverallQuestsProgress(), std::make_pair(10, 20));

    quests.Clear(4, 5);
    EXPECT_EQ(quests.Saved(2).ProgressInfo.PendingProgress, 0) << "a completed quest's kind stops counting";
    // Quest 8 was never picked up, so the five new tiles are added to its earlier 19.
    EXPECT_EQ(quests.Saved(8).ProgressInfo.PendingProgress, 24);
}

TEST(WeeklyQuestsService, AFailingLevelStartsAnUnfinishedWinStreakOver) {
    WeeklyQuests quests;
    quests.handler->Tick();
    // Two completed levels are enough to make streak quest 12 ready. It is deliberately not picked
    // up, since the failure below can take back only progress that is still pending.
    quests.bus.Fire(LevelCompletingSignal{});
    quests.bus.Fire(LevelCompletingSignal{.LevelSkipped = true});
    EXPECT_TRUE(quests.handler->IsWeeklyQuestReady(quests.Saved(12))) << "a skipped level counts too";
    quests.bus.Fire(LevelFailingSignal{});
    EXPECT_EQ(quests.Saved(12).ProgressInfo.PendingProgress, 0) << "even a ready streak starts over";
    quests.bus.Fire(LevelCompletingSignal{});
    EXPECT_EQ(quests.Saved(12).ProgressInfo.PendingProgress, 1);
}

TEST(WeeklyQuestsService, ARolloverDropsTheWeekAndItsChestsAndARelaunchKeepsIt) {
    WeeklyQuests quests;
    quests.handler->Tick();
    quests.CompleteAll();
    quests.chestsHandler->MarkChestAsOpened(1);
    quests.Clear(3, 4);
    // Relaunches after the quests and chest 1 are done, so the stars and the opened chest seen
    // next must come from what was saved.
    quests.Launch();
    EXPECT_EQ(quests.handler->GetOverallQuestsProgress(), std::make_pair(20, 20)) << "the week survives a relaunch";
    EXPECT_TRUE(quests.chestsHandler->IsChestOpened(1));

    std::vector<std::int32_t> updates;
    // Subscribed after the first week started and after the relaunch, so the count covers the
    // rollover alone.
    auto connection = quests.bus.Subscribe<WeeklyQuestsUpdatedSignal>(
        [&](const WeeklyQuestsUpdatedSignal&) { updates.push_back(1); });
    // Eight days go past the seven-day end. The week changes on the next Tick, not when the clock
    // moves.
    quests.realTime.Now = quests.realTime.Now + TimeSpan::FromDays(8);
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 2);
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(quests.handler->GetOverallQuestsProgress(), std::make_pair(0, 20));
    EXPECT_FALSE(quests.chestsHandler->IsChestOpened(1)) << "every chest of the new week starts closed";
    quests.Clear(4, 3);
    EXPECT_EQ(quests.Saved(2).ProgressInfo.PendingProgress, 3) << "the new week's kinds are attached";
}

TEST(WeeklyQuestsService, ASavedQuestTheCatalogueNoLongerHasIsDroppedAtLoad) {
    WeeklyQuests quests;
    quests.handler->Tick();
    // Only the catalogue changes; the saved week still names the erased quest. On load it goes
    // from six quests to five, and the total falls from 20 to 10, so the total follows the quests
    // that remain.
    quests.config->Quests.erase(quests.config->Quests.begin());
    quests.Launch();
    EXPECT_EQ(quests.handler->GetAllQuestsInfo().size(), 5u);
    EXPECT_EQ(quests.handler->GetOverallQuestsProgress(), std::make_pair(0, 10));
}

TEST(WeeklyQuestsService, TheLevelScreenShowsTheLeastAdvancedQuestOfTheLowestCategory) {
    WeeklyQuests quests;
    quests.handler->Tick();
    // The handler is passed twice because it fills two of the provider's parameters.
    WeeklyQuestsOnGameWindowInfoProvider hud(quests.level, *quests.handler, *quests.settings, *quests.handler);
    // Quest 2 stands at 3/10 and merge quest 1 at 1/3. Quests 12, 14 and 17 are still at 0 but are
    // not shown, so category is compared before progress.
    quests.Clear(4, 3);
    quests.bus.Fire(StacksMergedSignal{.MergeSize = 9});
    ASSERT_TRUE(hud.GetWeeklyQuestForGameWindow());
    EXPECT_EQ(hud.GetWeeklyQuestForGameWindow()->Saved->QuestID, 2) << "0.3 of the blue tiles before 0.33 of merges";
    // Brings quest 2 to 10/10. It is ready but not picked up, and that alone takes it off the
    // level screen.
    quests.Clear(4, 7);
    EXPECT_EQ(hud.GetWeeklyQuestForGameWindow()->Saved->QuestID, 1) << "a ready quest is not shown";

    quests.settings->GameWindowQuestsViewHideLevels = {5};
    EXPECT_FALSE(hud.GetWeeklyQuestForGameWindow());
    // Lifts the hiding again, so that the last check depends on the completed quests and not on
    // the level.
    quests.settings->GameWindowQuestsViewHideLevels = {};
    quests.CompleteAll();
    EXPECT_FALSE(hud.GetWeeklyQuestForGameWindow()) << "nothing left to show";
}

TEST(WeeklyQuestChests, ChestsOpenByTheShareOfCompletedStarsAndOnlyOnce) {
    struct Case {
        std::int32_t completed;
        std::int32_t total;
        float percentage;
        bool reached;
    };
    // The cases cover an exact hit (6 of 20 is 30 %), a miss (5 of 20 is 25 %), 7 of 10 against
    // 70, where float rounding could tip an exact hit into a miss, and a total of 0, which reaches
    // nothing.
    for (const auto& test : std::vector<Case>{
             {6, 20, 30, true}, {5, 20, 30, false}, {7, 10, 70, true}, {0, 0, 0, false}, {20, 20, 100, true}})
        EXPECT_EQ(ReachesPercentage(test.completed, test.total, test.percentage), test.reached)
            << test.completed << " of " << test.total << " at " << test.percentage;
    // 33.3 % of 20 is 6.66 stars, and the fraction is dropped.
    EXPECT_EQ(StarsForPercentage(33.3f, 20), 6);

    WeeklyQuests quests;
    quests.handler->Tick();
    EXPECT_TRUE(quests.chestsHandler->GetChestsAvailableForOpening().empty());
    quests.Clear(4, 10);
    // Clearing the tiles makes quest 2 ready, but its 10 stars count towards chests only after
    // this pickup.
    quests.handler->PickWeeklyQuestPendingProgress(2);
    const auto available = quests.chestsHandler->GetChestsAvailableForOpening();
    ASSERT_EQ(available.size(), 1u) << "10 of 20 stars reach 30 % only";
    EXPECT_EQ(available.front().ID, 1);

    LogCapture log;
    quests.chestsHandler->MarkChestAsOpened(1);
    quests.chestsHandler->MarkChestAsOpened(1);
    EXPECT_EQ(quests.paid, std::vector<std::string>{"Coins 50"}) << "a chest pays once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already been opened"));
    EXPECT_TRUE(quests.chestsHandler->GetChestsAvailableForOpening().empty());
}

// The prizes are paid before the opening is written. A kill in between leaves the chest to open again with the same
// receipts, which the inventory turns away; a chest opened for good moves the receipts on, a new week included.
TEST(WeeklyQuestChests, AChestOpenedAgainAfterAKillPaysWithTheSameReceipts) {
    WeeklyQuests quests;
    quests.handler->Tick();
    quests.Clear(4, 10);
    quests.handler->PickWeeklyQuestPendingProgress(2);
    // With 0 no write gets through: the prize is handed out in memory, but the record of the
    // opening is lost.
    quests.folder.Converter->KillAfterWrites(0);
    quests.chestsHandler->MarkChestAsOpened(1);
    quests.folder.Converter->Revive();
    quests.Launch();
    ASSERT_EQ(quests.chestsHandler->GetChestsAvailableForOpening().size(), 1u) << "the opening never reached the file";
    quests.chestsHandler->MarkChestAsOpened(1);
    quests.Launch();
    EXPECT_TRUE(quests.chestsHandler->IsChestOpened(1));
    ASSERT_EQ(quests.receipts.size(), 2u);
    EXPECT_EQ(quests.receipts[0], quests.receipts[1]);

    // Fired directly, the signal closes the chests without waiting for a real rollover, so chest 1
    // can be opened a second time for good.
    quests.bus.Fire<WeeklyQuestsUpdatedSignal>();
    quests.Launch();
    quests.chestsHandler->MarkChestAsOpened(1);
    ASSERT_EQ(quests.receipts.size(), 3u);
    EXPECT_NE(quests.receipts[2], quests.receipts[0]) << "the count of openings outlives the week";
}

TEST(WeeklyQuestChests, APrizeWithoutProcessorIsLoggedAndTheRestIsPaid) {
    WeeklyQuests quests;
    LogCapture log;
    // No quest has been completed here and chest 2 still pays: MarkChestAsOpened does not compare
    // stars. Callers must take their chests from GetChestsAvailableForOpening.
    quests.chestsHandler->MarkChestAsOpened(2);
    EXPECT_EQ(quests.paid, std::vector<std::string>{"Coins 100"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find the responsible reward processor!"));
    EXPECT_EQ(quests.analytics.Events.back(), "weekly_reward_received 2");
}

// The pickup as the window runs it, with rows that animate at once.
struct Pickup {
    // Keeps a reference, so the fixture must outlive the pickup.
    explicit Pickup(WeeklyQuests& quests) : quests(quests) {}

    // The callbacks capture this, so the Pickup has to stay alive and in place until the task from
    // Run has finished.
    WeeklyQuestsPickupViews Views() {
        return {.RowQuestIds =
                    [this] {
                        std::vector<std::int32_t> ids;
                        for (const auto& quest : quests.handler->GetAllQuestsInfo())
                            ids.push_back(quest.Saved->QuestID);
                        return ids;
                    },
                .AnimateRow = [this](std::int32_t questId) -> Task<bool> {
                    steps.push_back("row " + std::to_string(questId));
                    // Read when the row's turn comes, before its progress is picked up; afterwards
                    // the pending amount would be 0 and the row would report nothing to animate.
                    co_return quests.Saved(questId).ProgressInfo.PendingProgress > 0;
                },
                .ShowCompletion = [this](std::int32_t questId) -> Task<void> {
                    steps.push_back("completed " + std::to_string(questId));
                    co_return;
                },
                .ChestOpened = [this](std::int32_t chestId) { steps.push_back("chest " + std::to_string(chestId)); },
                .SetBlocked = [this](bool on) { blocked = on; }};
    }

    Task<void> Run() { return runner.PickQuestsProgressIfAvailable(Views(), {}); }

    WeeklyQuests& quests;
    // Must stay above chestWindow and runner: members are initialised in the order they are
    // declared, and both use this pointer. The runner shares the window, while chestWindow is a
    // shorthand for the tests.
    std::shared_ptr<TappedChestWindow> window = std::make_shared<TappedChestWindow>();
    TappedChestWindow& chestWindow = *window;
    WeeklyQuestsPickup runner{*quests.handler, *quests.handler, *quests.chestsHandler, window};
    std::vector<std::string> steps;
    bool blocked = false;
};

TEST(WeeklyQuestsPickup, PendingProgressCompletesQuestsAndOpensReachedChestsWithTheBlockerOffForTheTap) {
    WeeklyQuests quests;
    quests.handler->Tick();
    quests.Clear(4, 10);
    quests.bus.Fire(LevelRewardsGivenSignal{.LevelRewardsInfos = {{InventoryType::Coins, 10}}});
    Pickup pickup(quests);
    // Starts as true so that the check below also fails if the chest window never plays.
    bool blockedAtTap = true;
    pickup.chestWindow.OnPlay = [&] { blockedAtTap = pickup.blocked; };

    // The rows finish at once, so Run goes on synchronously up to the first tap it has to wait for
    // and returns a task that is not done yet.
    auto run = pickup.Run();
    ASSERT_TRUE(pickup.chestWindow.Waiting()) << "the chest at 30 % waits for its tap";
    EXPECT_FALSE(blockedAtTap) << "the chest window can take the tap";
    EXPECT_EQ(pickup.steps.back(), "completed 2") << "the chest opens right after the completion";

    // A rollover due meanwhile waits for the pickup's end.
    quests.realTime.Now = quests.realTime.Now + TimeSpan::FromDays(8);
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 1);

    // The tap resumes the coroutine, which walks the remaining rows and finishes before this call
    // returns.
    pickup.chestWindow.Tap();
    ASSERT_TRUE(run.IsDone());
    EXPECT_FALSE(pickup.blocked) << "released at the end";
    EXPECT_EQ(pickup.chestWindow.Calls, (std::vector<std::string>{"show", "play 1", "hide"}));
    EXPECT_EQ(quests.paid, std::vector<std::string>{"Coins 50"});
    EXPECT_EQ(std::ranges::count_if(pickup.steps, [](const std::string& step) { return step.starts_with("row "); }), 6)
        << "the rows after the chest are walked as well";
    EXPECT_EQ(quests.Saved(17).ProgressInfo.LastSeenProgress, 10);
    EXPECT_TRUE(quests.chestsHandler->IsChestOpened(1));

    // The end of the pickup does not change the week by itself; it takes the next Tick.
    quests.handler->Tick();
    EXPECT_EQ(quests.handler->SavedInfo().CurrentWeek, 2) << "the held rollover comes after the pickup";
    EXPECT_FALSE(quests.chestsHandler->IsChestOpened(1));
}

TEST(WeeklyQuestsPickup, WithoutPendingProgressNothingOpensAndTheBlockerIsReleased) {
    WeeklyQuests quests;
    quests.handler->Tick();
    quests.Clear(4, 10);
    quests.handler->PickWeeklyQuestPendingProgress(2);
    // The blue tiles also counted for quest 8, so both quests are picked up to leave nothing
    // pending.
    quests.handler->PickWeeklyQuestPendingProgress(8);
    ASSERT_FALSE(quests.chestsHandler->GetChestsAvailableForOpening().empty());
    Pickup pickup(quests);
    auto run = pickup.Run();
    ASSERT_TRUE(run.IsDone());
    // Chest 1 is available, but with no pending progress and an unfinished week the pickup does
    // not open it. The next test shows that a completed week does open its leftover chests.
    EXPECT_TRUE(pickup.chestWindow.Calls.empty()) << "an available chest waits for the next pickup";
    EXPECT_FALSE(pickup.blocked);
}

// The game quit while the week's last chests showed: the pickup had been saved, the chests not.
TEST(WeeklyQuestsPickup, ChestsLeftUnopenedOnACompletedWeekOpenWhenTheWindowOpens) {
    WeeklyQuests quests;
    quests.handler->Tick();
    quests.CompleteAll();
    quests.chestsHandler->MarkChestAsOpened(1);
    // Forgets the prize of chest 1, so the list checked at the end holds only what the pickup
    // pays.
    quests.paid.clear();
    quests.Launch();

    Pickup pickup(quests);
    auto run = pickup.Run();
    // One tap for each chest still closed, 2 and then 3.
    pickup.chestWindow.Tap();
    pickup.chestWindow.Tap();
    ASSERT_TRUE(run.IsDone());
    // The number after play is how many chests are left, 2 and then 1, not a chest ID; the steps
    // below name the chests. Those steps contain no rows, so a completed week goes straight to its
    // chests.
    EXPECT_EQ(pickup.chestWindow.Calls, (std::vector<std::string>{"show", "play 2", "play 1", "hide"}));
    EXPECT_EQ(pickup.steps, (std::vector<std::string>{"chest 2", "chest 3"}));
    EXPECT_EQ(quests.paid, (std::vector<std::string>{"Coins 100", "InfinityLives 30"}));

    Pickup again(quests);
    auto second = again.Run();
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(again.chestWindow.Calls.empty()) << "each chest opens once";
}

}  // namespace
}  // namespace plumerin
