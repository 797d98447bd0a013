/*
 * Checks the saved counters behind reviving and restarting, without a board or windows. Each of
 * the two structs builds a real provider or controller over a save folder, with flow and analytics
 * recorded in memory. The tests change the counters through the public calls, then compare prices,
 * lives, fired events and the saved JSON. Table rows build on one another, so a row's numbers hold
 * only after the rows before it.
 */
#include "economy/economy_fixture.h"
#include "level/level_fakes.h"
#include "level/state/restart/level_restart_controller.h"
#include "level/state/revive/level_revival_ability_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {
namespace {

using testing::RecordingAnalytics;
using testing::RecordingFlow;

// The provider reaches the analytics through a captured this, so a Revives object must stay where
// it was built for as long as its provider lives.
struct Revives {
    Revives() { Relaunch(); }
    // A new run on the same folder, as after closing the game in the middle of an attempt.
    void Relaunch() {
        // Only the provider is new; config, folder and analytics stay, so counters that survive
        // must have come from the folder.
        provider = std::make_shared<LevelRevivalAbilityProvider>(
            config, Lazy<IAdsAnalyticsService>([this]() -> IAdsAnalyticsService& { return analytics; }));
        // The folder is attached before Initialize, so that the saved counters can be found when
        // the provider starts.
        folder.Attach(*provider);
        provider->Initialize();
    }

    // One ad revive per attempt, and a coin price of 100 + 50 for each coin revive so far: 100,
    // 150, 200.
    std::shared_ptr<ReviveConfig> config = std::make_shared<ReviveConfig>(
        ReviveConfig{.ReviveForAdsCount = 1, .ReviveForCoinsCost = 100, .ReviveForCoinsIncrement = 50});
    testing::SaveFolder folder;
    RecordingAnalytics analytics;
    std::shared_ptr<LevelRevivalAbilityProvider> provider;
};

TEST(ReviveCounters, PriceRisesPerCoinReviveAndOneAdReviveIsAllowedPerAttempt) {
    enum class Step { Coins, Ad, Relaunch, Reset };
    struct Case {
        Step Do;
        // The three values are those expected after the step, not before it.
        int Cost;
        bool CanAd;
        int Total;
    };
    // Two coin revives give 100 + 2 * 50 = 200. The ad brings the total to 3 but leaves the price
    // at 200, so the price counts coin revives alone.
    const std::vector<Case> cases = {
        {Step::Coins, 150, true, 1},
        {Step::Coins, 200, true, 2},
        // An ad revive does not raise the coin price, and uses up the one allowed.
        {Step::Ad, 200, false, 3},
        // Leaving the level or closing the game keeps the attempt's counters.
        {Step::Relaunch, 200, false, 3},
        {Step::Reset, 100, true, 0},
    };
    Revives revives;
    EXPECT_EQ(revives.provider->GetReviveCost(), 100);
    EXPECT_TRUE(revives.provider->CanReviveForAds());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& step = cases[i];
        switch (step.Do) {
            case Step::Coins:
                revives.provider->IncreaseReviveCount(ReviveType::ForCoins);
                break;
            case Step::Ad:
                revives.provider->IncreaseReviveCount(ReviveType::ForAds);
                break;
            case Step::Relaunch:
                revives.Relaunch();
                break;
            case Step::Reset:
                revives.provider->ResetReviveData();
                break;
        }
        EXPECT_EQ(revives.provider->GetReviveCost(), step.Cost) << "step " << i;
        EXPECT_EQ(revives.provider->CanReviveForAds(), step.CanAd) << "step " << i;
        EXPECT_EQ(revives.provider->GetTotalReviveCount(), step.Total) << "step " << i;
    }
    // One event for five steps: coin revives, the relaunch and the reset send nothing here.
    EXPECT_EQ(revives.analytics.Sent, std::vector<std::string>{"revive_ad"});
    // The reset must reach the file as zeros, otherwise a relaunch would bring the old counters
    // back. The text is compared exactly, including the order of the keys.
    EXPECT_EQ(revives.folder.Read("ReviveData.json"),
              R"({"CurrentReviveForAdsCount":0,"CurrentReviveForCoinsCount":0})");
}

TEST(ReviveCounters, AnUnknownTypeIsRefusedAndCountsNothing) {
    Revives revives;
    // The cast makes a value that names no revive type. The refusal must come before any counting
    // or sending, which the next two checks confirm.
    EXPECT_THROW(revives.provider->IncreaseReviveCount(static_cast<ReviveType>(7)), std::out_of_range);
    EXPECT_EQ(revives.provider->GetTotalReviveCount(), 0);
    EXPECT_TRUE(revives.analytics.Sent.empty());
}

struct Restarts {
    Restarts() {
        // The wallet's inventory is set up first, then the controller gets its folder, and only
        // then is it initialized.
        wallet.Inventory->Initialize({});
        controller = std::make_shared<LevelRestartController>(
            *wallet.Lives, Lazy<ILevelFlowController>([this]() -> ILevelFlowController& { return flow; }), level);
        wallet.Folder.Attach(*controller);
        controller->Initialize();
    }
    // Resetting before the refill makes the result exact whatever was left before; SetLives(0)
    // therefore gives an empty stock.
    void SetLives(int lives) {
        wallet.Lives->ResetLives();
        wallet.Lives->RefillLive(lives);
    }

    // Declared ahead of the controller, which uses the wallet's lives, the level and the flow;
    // members go in reverse order, so the controller's pointer is released first.
    testing::Wallet wallet;
    testing::SettableLevel level;
    RecordingFlow flow;
    std::shared_ptr<LevelRestartController> controller;
};

TEST(RestartBookkeeping, CountsRestartsOfOneLevelInARowAndEachTakesALife) {
    struct Case {
        int Level;
        int Count;
        int LivesAfter;
    };
    // Starting from 5 lives, three restarts of level 4 count 1, 2, 3 and leave 4, 3, 2. Level 5
    // starts its count again at 1 but still costs a life, leaving 1.
    const std::vector<Case> cases = {{4, 1, 4}, {4, 2, 3}, {4, 3, 2}, {5, 1, 1}};
    Restarts restarts;
    restarts.SetLives(5);
    for (const auto& step : cases) {
        restarts.level.Saved.currentLevelIndex = step.Level;
        EXPECT_TRUE(restarts.controller->TryToRestart());
        EXPECT_EQ(restarts.controller->Data().LastRestartedLevel, step.Level);
        EXPECT_EQ(restarts.controller->GetRestartCountForCurrentLevel(), step.Count);
        EXPECT_EQ(restarts.wallet.Lives->LivesData().Lives, step.LivesAfter);
    }
    EXPECT_EQ(restarts.flow.Fired, std::vector<std::string>(4, "LevelRestarting"));
    restarts.controller->ResetRestartData();
    EXPECT_EQ(restarts.wallet.Folder.Read("RestartData.json"),
              R"({"LastRestartedLevel":0,"RestartCountForCurrentLevel":0})");
}

TEST(RestartBookkeeping, TheLastLifeGoesHomeAndInfiniteLivesAlwaysRestart) {
    Restarts restarts;
    restarts.SetLives(1);
    // The last life is taken and the answer is still false: 1 - 1 leaves none to play with. In the
    // table above 2 - 1 left one, and the level restarted.
    EXPECT_FALSE(restarts.controller->TryToRestart());
    EXPECT_EQ(restarts.wallet.Lives->LivesData().Lives, 0);
    EXPECT_EQ(restarts.flow.Fired, std::vector<std::string>{"ReturnHomeWithoutLives"});

    // Cleared so that the comparison at the end covers the infinite lives alone.
    restarts.flow.Fired.clear();
    restarts.wallet.Lives->AddInfiniteLives(TimeSpan::FromHours(0.5));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(restarts.controller->TryToRestart());
    // The stock is still 0 from the first half, so the three restarts neither needed a life nor
    // took the count below zero.
    EXPECT_EQ(restarts.wallet.Lives->LivesData().Lives, 0);
    EXPECT_EQ(restarts.flow.Fired, std::vector<std::string>(3, "LevelRestarting"));
}

TEST(RestartBookkeeping, HomeFromTheOfferTakesALifeWhenThereIsOneAndAlwaysLeavesWithReset) {
    Restarts restarts;
    restarts.SetLives(2);
    restarts.controller->RestartAndReturnHome();
    EXPECT_EQ(restarts.wallet.Lives->LivesData().Lives, 1);
    // With nothing to take, the count must stay at 0 while the exit is fired all the same.
    restarts.SetLives(0);
    restarts.controller->RestartAndReturnHome();
    EXPECT_EQ(restarts.wallet.Lives->LivesData().Lives, 0);
    EXPECT_EQ(restarts.flow.Fired, std::vector<std::string>(2, "LevelExitWithResetProgress"));
    // Going home is no restart.
    EXPECT_EQ(restarts.controller->GetRestartCountForCurrentLevel(), 0);
}

}  // namespace
}  // namespace plumerin
