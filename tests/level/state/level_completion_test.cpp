/*
 * Plays the end of a won level inside the whole game, first the commands that clear the hand and
 * the board, then the windows that show the reward or ask about a restart. The board test compares
 * merges and effects after the win with counts taken just before it, so those baselines must be
 * read before the commands run. The window tests press buttons by calling the window's methods and
 * read the outcome from the recorded flow, ads, analytics and the coin balance. Windows and
 * animations need the preview advanced before they finish, while button effects are checked at
 * once.
 */
#include "board/stacking/stacking_controller.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_complete_animation_config.h"
#include "contracts/level/level_data.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/rewards/level_rewards_controller.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"
#include "level/state/completion/level_completion_commands.h"
#include "level/state/level_end_fixture.h"
#include "level/ui/level_end/level_completed_view.h"
#include "level/ui/level_end/level_end_windows.h"
#include "ui/controls/ui_effects_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace plumerin {
namespace {

using testing::FlowerLevel;

class LevelCompletionTest : public testing::LevelEndTest {
protected:
    // Searching backwards from position 0 can match only at the start, so an event counts when its
    // text begins with "merged", not when the word stands further on.
    int Merges() const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [](const std::string& e) { return e.rfind("merged", 0) == 0; }));
    }
    // Tests compare this with an earlier count and not with zero, so effects already under the
    // parent do no harm.
    std::size_t EffectsCount() { return Resolve<UIEffectsHolder>().EffectsParent().Children().size(); }
};

TEST_F(LevelCompletionTest, AWinInMidCascadeStopsTheSettlingBeforeEveryPileGoes) {
    // Three greens in a row: the dropped green pile starts a cascade of merges.
    Play(FlowerLevel(1, {{{0, 0}, {{1, 2}, {0, 3}}, nullptr},
                         {{1, 0}, {{2, 2}, {0, 3}}, nullptr},
                         {{-1, 0}, {{3, 1}, {0, 2}}, nullptr}}));
    // The loop below looks for the first merge of all, so the board must be at rest before the
    // pile is dropped.
    WaitForRest();
    DealHand({{{0, 2}}, {{4, 3}}, {{5, 3}}});
    preview->Drag(0, 0, 1);
    // Goes frame by frame and stops at the first merge, so the win lands with the cascade still
    // running; one long advance could let it finish. The limit of 120 frames ends the loop if no
    // merge ever comes.
    for (int frame = 0; frame < 120 && Merges() == 0; ++frame) preview->Advance(BoardPreview::Step);
    ASSERT_TRUE(Stacking().IsSettling()) << "the win must land while the board still merges";
    const int mergesAtWin = Merges();
    const auto effectsBefore = EffectsCount();

    // No frame passes between the two commands and the checks after them: the hand must be empty
    // and the settling stopped by the time each call returns.
    auto hand = preview->Project().Instantiate<RemoveHandCommand>()->ExecuteCommand({});
    EXPECT_EQ(HandTiles(), 0);
    auto animation = preview->Project().Instantiate<PlayLevelCompleteAnimationCommand>()->ExecuteCommand({});
    EXPECT_FALSE(Stacking().IsSettling());
    EXPECT_GT(EffectsCount(), effectsBefore) << "confetti is thrown";
    const auto& config = Resolve<LevelCompleteAnimationConfig>();
    // Stops 0.1 s short of the animation's length, then goes on for at least 0.7 s. With a panel
    // duration of 0.2 s or less that ends 0.6 s past the animation; a longer panel duration moves
    // the end further out.
    preview->Advance(config.AnimationDuration - 0.1);
    EXPECT_FALSE(animation.IsDone()) << "the step holds its sequence for the animation";
    preview->Advance(std::max(config.PanelAnimDuration, 0.2f) + 0.5);
    EXPECT_TRUE(animation.IsDone());

    EXPECT_EQ(Merges(), mergesAtWin) << "no merge after the win";
    EXPECT_EQ(BoardTiles(), 0);
    for (const auto& cell : Grid().GroundTiles())
        EXPECT_TRUE(cell->Stack().CurrentTileStackData()->StackDataList.empty()) << cell->Object().Name();
    EXPECT_TRUE(AllIdle());
    EXPECT_EQ(EffectsCount(), effectsBefore) << "the confetti is gone after its life";
    // The end camera keeps turning for as long as the scene lives.
    const auto turned = preview->View().EndCameraTarget().GetTransform().LocalRotation();
    preview->Advance(0.5);
    EXPECT_NE(preview->View().EndCameraTarget().GetTransform().LocalRotation(), turned);
}

class LevelEndWindowTest : public testing::LevelEndTest {
protected:
    // Creation is not awaited but given half a second of frames, then the window is looked up. The
    // result is null when it did not open, so callers assert on it before use.
    std::shared_ptr<LevelCompletedWindow> OpenWindow() {
        Detach(Windows().CreateWindow<LevelCompletedWindow>());
        preview->Advance(0.5);
        return Open<LevelCompletedWindow>();
    }
    std::string Text(const LevelCompletedWindow& window, const std::string& path) {
        return Require<Label>(window.Object(), "SafeArea/Panel/" + path).Text();
    }
    bool ControlsLive(const LevelCompletedWindow& window) {
        return Require<CanvasGroup>(window.Object(), "SafeArea/Panel/Controls").Interactable;
    }
    std::int32_t Coins() { return Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    // Counts how often the flow was told to leave the level, so a double exit shows as 2 instead
    // of passing as true.
    int Exits() const { return static_cast<int>(std::count(Flow->Fired.begin(), Flow->Fired.end(), "ExitLevel")); }
};

TEST_F(LevelEndWindowTest, CountsTheWholeLocationCoinsAndTheRewardUp) {
    Resolve<IInventoryController>().Initialize({});
    // The fraction is there to tell cutting off from rounding: 87.9 must show as 87, where
    // rounding would give 88.
    Resolve<ILocationCoinsHandler>().IncreaseLocationCoins(87.9f);
    Resolve<ILevelRewardsController>().SetupAndGiveRewards();
    // The rewards are given before the window opens, and the amounts are copied here to compare
    // with the labels once the counting has ended.
    const auto reward = *Resolve<ILevelRewardsController>().LevelReward();
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    const int level = Resolve<ILevelDataHandler>().SavedInfo()->currentLevelIndex;
    EXPECT_EQ(Text(*window, "Frame/Level"), "Level " + std::to_string(level));
    // Half a second has passed in OpenWindow and the coin label still reads 0; the three seconds
    // that follow cover the whole count.
    EXPECT_EQ(Text(*window, "Frame/Amounts/Coins/Amount"), "0");
    preview->Advance(3.0);
    EXPECT_EQ(Text(*window, "Frame/Amounts/Score/Amount"), "87");
    EXPECT_EQ(Text(*window, "Frame/Amounts/Coins/Amount"), std::to_string(reward.Coins));
    EXPECT_EQ(Text(*window, "Frame/Amounts/PiggyBank/Amount"), std::to_string(reward.PiggyBankCoins));
}

TEST_F(LevelEndWindowTest, WhileTheDoublingAdLoadsNothingAnswersAndASuccessLeavesOnce) {
    Resolve<IInventoryController>().Initialize({});
    Resolve<ILevelRewardsController>().SetupAndGiveRewards();
    // The check against 2 * paidOnce needs a balance that holds only the first payout. Had it
    // started at 10 with a reward of 20, the second payout would make 50, not twice 30.
    const auto paidOnce = Coins();
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    // The show stays pending until Ads->Answer, which is the time in which both buttons must be
    // dead.
    window->GetPrizesForAdWatchButton();
    EXPECT_FALSE(ControlsLive(*window));
    // Next and the doubling again, while the ad has not answered.
    window->NextLevelButton();
    window->GetPrizesForAdWatchButton();
    EXPECT_EQ(Ads->Shown, 1);
    EXPECT_EQ(Exits(), 0);
    // The exit and the second payout are checked without advancing a frame, so they must happen
    // while the answer is being delivered.
    Ads->Answer(true);
    EXPECT_EQ(Exits(), 1);
    EXPECT_EQ(Coins(), 2 * paidOnce) << "the reward paid twice in all";
    EXPECT_EQ(Analytics->Sent, std::vector<std::string>{"collect_x2"});
    window->NextLevelButton();
    EXPECT_EQ(Exits(), 1) << "the window does not close itself, so a second press must do nothing";
}

TEST_F(LevelEndWindowTest, AFailedAdPaysNothingMoreAndLeavesThePlayerOnTheWindow) {
    Resolve<IInventoryController>().Initialize({});
    Resolve<ILevelRewardsController>().SetupAndGiveRewards();
    const auto paidOnce = Coins();
    auto window = OpenWindow();
    ASSERT_TRUE(window);
    window->GetPrizesForAdWatchButton();
    // A false answer must bring the controls back, otherwise the player could not leave; the Next
    // press below proves that the exit still works.
    Ads->Answer(false);
    EXPECT_TRUE(ControlsLive(*window));
    EXPECT_EQ(Coins(), paidOnce);
    EXPECT_EQ(Exits(), 0);
    window->NextLevelButton();
    EXPECT_EQ(Exits(), 1);
}

TEST_F(LevelEndWindowTest, TheRestartWindowAnswersOnlyOnceAndFalseWhenClosedWithoutAnAnswer) {
    struct Case {
        std::string Name;
        // Runs after the answer has been asked for. Where it makes two calls, the first decides
        // and the second must change nothing.
        std::function<void(RestartWindow&)> Act;
        bool Answer;
    };
    const std::vector<Case> cases = {
        {"restart twice",
         [](RestartWindow& w) {
             w.RestartClicked();
             w.CloseWindow();
         },
         true},
        {"close",
         [](RestartWindow& w) {
             w.CloseWindow();
             w.RestartClicked();
         },
         false},
        {"closed from outside", [](RestartWindow& w) { w.InnerClose(); }, false},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.Name);
        // Each row gets a window of its own. The half second after the act lets it close, so the
        // next row does not find the old one.
        Detach(Windows().CreateWindow<RestartWindow>());
        preview->Advance(0.5);
        auto window = Open<RestartWindow>();
        ASSERT_TRUE(window);
        auto answer = window->AwaitUserRestartResponse();
        step.Act(*window);
        preview->Advance(0.5);
        ASSERT_TRUE(answer.IsDone());
        EXPECT_EQ(answer.Get(), step.Answer);
        EXPECT_FALSE(Open<RestartWindow>());
    }
}

}  // namespace
}  // namespace plumerin
