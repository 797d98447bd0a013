/*
 * Follows a revive from the goals shown in the offer to the piles taken off the board. The first
 * test calls the goal calculation alone, the next group runs the clearing command on a small
 * board, and the last opens the offer and answers it. The command and the offer both run as tasks
 * over several frames, so a test starts them, advances the preview and then looks at the task, the
 * board, the save count and the recorded events. Config values must be set before the command that
 * is to use them starts.
 */
#include "app/board_preview/preview_services.h"
#include "contracts/level/revive.h"
#include "economy/inventory/inventory_controller.h"
#include "level/state/level_end_fixture.h"
#include "level/state/revive/revive_commands.h"
#include "level/state/revive/revive_config.h"
#include "level/ui/level_end/revive_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

using testing::CellSpec;
using testing::FlowerLevel;

TEST(RemainingObjectives, ScoreLessTheEarnedCoinsLargestFirstOthersAsTheyStand) {
    GridData level;
    // Goals are appended in the order of the calls, which matters for the two equal amounts of 40
    // below.
    const auto add = [&level](ObjectiveType type, int amount, int color = 0) {
        level.Objectives.push_back(std::make_shared<ObjectiveItem>(ObjectiveItem{type, color, amount}));
    };
    add(ObjectiveType::StackBlockers, 3);
    add(ObjectiveType::Score, 500);
    add(ObjectiveType::TileColorCount, 40, 2);
    add(ObjectiveType::Grass, 0);
    add(ObjectiveType::TileColorCount, 40, 4);
    const auto remaining = RemainingObjectives(level, 320.7f);
    // Type and amount are copied into pairs so that the whole list, with its order, can be
    // compared at once.
    std::vector<std::pair<ObjectiveType, int>> shown;
    for (const auto& item : remaining) shown.emplace_back(item.Type, item.Amount);
    // 500 less the whole 320 coins; the colour goals keep their whole target and their order; a met goal is gone.
    const std::vector<std::pair<ObjectiveType, int>> expected = {{ObjectiveType::Score, 180},
                                                                 {ObjectiveType::TileColorCount, 40},
                                                                 {ObjectiveType::TileColorCount, 40},
                                                                 {ObjectiveType::StackBlockers, 3}};
    EXPECT_EQ(shown, expected);
    // Both colour goals stand at 40, so only the colour shows that equal amounts keep their order:
    // colour 2 was added before colour 4.
    EXPECT_EQ(remaining[1].ColorID, 2);
    EXPECT_EQ(level.Objectives[1]->Amount, 500) << "the level's own goal is left as it is";
    // With 600 coins the score goal of 500 is met and drops out like the zero grass goal, leaving
    // 40, 40 and 3.
    EXPECT_TRUE(RemainingObjectives(level, 600.0f).size() == 3u);
}

class ReviveStepTest : public testing::LevelEndTest {
protected:
    // Four piles of 3, 4, 4 and 5 tiles, 16 in all, the last one locked. No colour appears in two
    // piles, so no merge disturbs the counts while the board comes to rest.
    void PlayFullishBoard() {
        auto barrel = std::make_shared<LockedTileData>();
        barrel->LockedTileType = LockedTileType::StackLocked;
        barrel->UnlockScore = 2;
        Play(FlowerLevel(1, {{{0, 0}, {{0, 3}}, nullptr},
                             {{1, 0}, {{1, 4}}, nullptr},
                             {{-1, 0}, {{2, 2}, {3, 2}}, nullptr},
                             {{0, 1}, {{4, 5}}, barrel}}));
        WaitForRest();
    }
    // A reference to the instance the game resolves, so changes made through it reach the
    // commands.
    ReviveConfig& Config() { return Resolve<ReviveConfig>(); }
    // Counts saves since the preview began; tests compare it with a value taken before the revive.
    int Saves() { return preview->Save().Saves(); }
};

TEST_F(ReviveStepTest, ClearsEveryUnlockedPileWhenAskedForMoreAndSavesOnceTheyHaveGone) {
    PlayFullishBoard();
    // Asks for 10 piles where only three can be taken, so the command has to stop at what is
    // there.
    Config().TileStackCountToRemove = 10;
    Config().ReviveDuration = 0.0f;
    const int savesBefore = Saves();
    auto command = preview->Project().Instantiate<ReviveCommand>();
    auto run = command->ExecuteCommand({});
    // Even at a duration of 0 the step waits a frame, so the failing run's disables come first.
    EXPECT_FALSE(run.IsDone());
    // All 16 tiles are still on the board after the call, so the clearing too starts only once
    // frames pass.
    EXPECT_EQ(BoardTiles(), 3 + 4 + 4 + 5);
    preview->Advance(2.0);
    ASSERT_TRUE(run.IsDone());
    EXPECT_EQ(BoardTiles(), 5) << "the barrel keeps its pile";
    // One entry because the locked pile has a single colour; the 5 counted above are its tiles.
    EXPECT_EQ(Cell(0, 1).Stack().CurrentTileStackData()->StackDataList.size(), 1u);
    for (const auto at : {hex::Offset{0, 0}, hex::Offset{1, 0}, hex::Offset{-1, 0}})
        EXPECT_TRUE(Cell(at.X, at.Y).Stack().CurrentTileStackData()->StackDataList.empty());
    // Exactly one save for three piles: a save per pile would add 3.
    EXPECT_EQ(Saves(), savesBefore + 1);
}

TEST_F(ReviveStepTest, APileStillMovingIsLeftToFinishBeforeItIsTakenAndTheSaveWaitsForIt) {
    PlayFullishBoard();
    Config().TileStackCountToRemove = 10;
    Config().ReviveDuration = 0.1f;
    const int savesBefore = Saves();
    auto& busy = Cell(1, 0).Stack();
    // Puts the pile of 4 into the moving state by hand, and it stays there until MoveBack, so the
    // test decides how long the command has to wait.
    busy.SetStateMoving();
    auto run = preview->Project().Instantiate<ReviveCommand>()->ExecuteCommand({});
    // Much longer than the 0.1 s duration, so it is the moving pile, not the timer, that keeps the
    // command open.
    preview->Advance(1.5);
    EXPECT_FALSE(run.IsDone());
    EXPECT_EQ(busy.TilesList().size(), 4u) << "not taken while it moves";
    EXPECT_EQ(Saves(), savesBefore);
    busy.MoveBack(true);
    preview->Advance(1.5);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(busy.TilesList().empty());
    EXPECT_EQ(Saves(), savesBefore + 1);
}

TEST_F(ReviveStepTest, TheSceneGoingAwayEndsTheReviveAndItsEffects) {
    PlayFullishBoard();
    // Five seconds keep the command running when the new board replaces the scene half a second
    // before the check.
    Config().ReviveDuration = 5.0f;
    auto run = preview->Project().Instantiate<ReviveCommand>()->ExecuteCommand({});
    preview->Play(FlowerLevel(1));
    preview->Advance(0.5);
    EXPECT_TRUE(run.IsDone());
    // A cancelled task also counts as done, so only Get tells an aborted revive from a completed
    // one.
    EXPECT_THROW(run.Get(), OperationCancelled);
}

class ReviveOfferTest : public ReviveStepTest {
protected:
    // The command stays open until the offer is answered, so its task goes back through the
    // parameter while the window is the result. The window is null if it did not open within the
    // second.
    std::shared_ptr<ReviveWindow> OpenOffer(Task<void>& run) {
        run = preview->Project().Instantiate<TryReviveLevelCommand>()->ExecuteCommand({});
        preview->Advance(1.0);
        return Open<ReviveWindow>();
    }
    std::int32_t Coins() { return Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
};

TEST_F(ReviveOfferTest, EachAnswerPaysCountsAndMovesOnAsItShould) {
    struct Case {
        std::string Name;
        // The ads are passed along because the ad row must press first and answer second: each
        // show replaces the pending answer, so an earlier one would be lost.
        std::function<void(ReviveWindow&, testing::AnsweredRewardedAds&)> Answer;
        std::vector<std::string> Fired;
        std::vector<std::string> Sent;
        std::int32_t Spent;
        int Revives;
    };
    const std::vector<Case> cases = {
        {"coins",
         [](ReviveWindow& w, auto&) { w.ReviveForCoinsButton(); },
         {"ReviveLevelAndPlay"},
         {"level_revive ForCoins"},
         100,
         1},
        {"ad watched",
         [](ReviveWindow& w, auto& ads) {
             w.ReviveForAdsButton();
             ads.Answer(true);
         },
         {"ReviveLevelAndPlay"},
         {"revive_ad", "level_revive ForAds"},
         0,
         1},
        {"give up", [](ReviveWindow& w, auto&) { w.TolerateLevelFailureButton(); }, {"LevelRestarting"}, {}, 0, 0},
        {"home", [](ReviveWindow& w, auto&) { w.OpenHomeWindow(); }, {"LevelExitWithResetProgress"}, {}, 0, 0},
    };
    PlayFullishBoard();
    Resolve<IInventoryController>().Initialize({});
    for (const auto& step : cases) {
        SCOPED_TRACE(step.Name);
        // Without this the ad row would count 2 revives, the coin row's and its own, instead of 1.
        Resolve<ILevelRevivalAbilityProvider>().ResetReviveData();
        Resolve<IInventoryController>().IncreaseInventoryMember(InventoryType::Coins, 500);
        Flow->Fired.clear();
        Analytics->Sent.clear();
        // Read after the 500 coins are added, so the difference below is only what the answer
        // cost: 100 for the coin row and 0 for the others.
        const auto coins = Coins();
        Task<void> run;
        auto window = OpenOffer(run);
        ASSERT_TRUE(window);
        step.Answer(*window, *Ads);
        preview->Advance(0.1);
        EXPECT_TRUE(run.IsDone());
        EXPECT_EQ(Flow->Fired, step.Fired);
        // The ad row expects two events in this order, the one for the ad and then the one for the
        // revive; the coin row sends only the second kind.
        EXPECT_EQ(Analytics->Sent, step.Sent);
        EXPECT_EQ(coins - Coins(), step.Spent);
        EXPECT_EQ(Resolve<ILevelRevivalAbilityProvider>().GetTotalReviveCount(), step.Revives);
        // Closed and given time to go before the next row, so that OpenOffer does not find this
        // window again.
        Detach(Windows().CloseWindow<ReviveWindow>());
        preview->Advance(0.5);
    }
}

TEST_F(ReviveOfferTest, ShortOfCoinsOrAfterAFailedAdTheOfferStaysAndNothingIsCounted) {
    PlayFullishBoard();
    Resolve<IInventoryController>().Initialize({});
    Task<void> run;
    auto window = OpenOffer(run);
    ASSERT_TRUE(window);
    // No coins were added in this test, so the price cannot be paid. The press must leave the
    // offer usable for the ad button that follows.
    window->ReviveForCoinsButton();
    window->ReviveForAdsButton();
    Ads->Answer(false);
    preview->Advance(0.5);
    EXPECT_FALSE(run.IsDone());
    EXPECT_TRUE(Flow->Fired.empty());
    EXPECT_EQ(Resolve<ILevelRevivalAbilityProvider>().GetTotalReviveCount(), 0);
    // The ad button works again.
    window->ReviveForAdsButton();
    // The second show proves that the failed ad released the button.
    EXPECT_EQ(Ads->Shown, 2);
    // Ends the second show, so no ad is left pending when the test finishes.
    Ads->Answer(false);
}

TEST_F(ReviveOfferTest, AWinDuringTheOfferClosesItWithNoChargeAndNoRestart) {
    PlayFullishBoard();
    Resolve<IInventoryController>().Initialize({});
    Resolve<IInventoryController>().IncreaseInventoryMember(InventoryType::Coins, 500);
    Task<void> run;
    auto window = OpenOffer(run);
    ASSERT_TRUE(window);
    // The player has asked for the ad when the last coins land and win the level.
    window->ReviveForAdsButton();
    Resolve<SignalBus>().Fire(LevelCompletingSignal{});
    preview->Advance(1.0);
    EXPECT_TRUE(run.IsDone());
    // The win ends the command normally, unlike a vanished scene, where Get throws.
    EXPECT_NO_THROW(run.Get());
    EXPECT_FALSE(Open<ReviveWindow>());
    // A late answer of the ad reaches nothing.
    Ads->Answer(true);
    // Gives the late answer frames in which to act, so the checks below would catch a revive, a
    // charge or a restart that came after the win.
    preview->Advance(0.2);
    EXPECT_TRUE(Flow->Fired.empty());
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Resolve<ILevelRevivalAbilityProvider>().GetTotalReviveCount(), 0);
}

}  // namespace
}  // namespace plumerin
