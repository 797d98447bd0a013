// One attempt at a level, as the balance report plays it: pop-ups pressed on, drops chosen by a player, and the
// attempt over as the level is won or its board fills.
#include "app/playtest/playtest_level.h"
#include "engine/base/random.h"
#include "engine/di/container.h"
#include "level/data/level_data_handler.h"
#include "scenarios/playtest_fixture.h"
#include "scenarios/small_levels.h"

#include <string>

namespace plumerin {
namespace {

class LevelAttemptTest : public PlaytestTest {};

TEST_F(LevelAttemptTest, TheAttemptIsLostAsTheBoardFillsWhoeverDrops) {
    Random random(3);
    const std::pair<const char*, DropChooser> players[] = {
        {"greedy", ChooseBotDrop},
        {"random", [&random](class Game& game) { return ChooseRandomDrop(game, random); }},
    };
    for (const auto& [name, choose] : players) {
        auto options = Options();
        options.RemoteValues = Publish("Level_1_RELEASE.json", OneFreeCellLevel);
        Start(options);
        const auto attempt = driver->PlayLevel(choose);
        EXPECT_FALSE(attempt.Won) << name;
        EXPECT_FALSE(attempt.Stuck) << name;
        EXPECT_EQ(attempt.Moves, 1) << name;
        EXPECT_EQ(attempt.LevelIndex, 1) << name;
        // The attempt stops before the revive offer is taken or refused.
        EXPECT_TRUE(Send("await ReviveWindow")["ok"]) << name;
        Uninstall();
    }
}

TEST_F(LevelAttemptTest, TheGreedyBotWinsTheFirstLevelAndTheAttemptEndsThere) {
    Start(Options());
    const auto attempt = driver->PlayLevel(ChooseBotDrop);
    EXPECT_TRUE(attempt.Won);
    EXPECT_EQ(attempt.LevelIndex, 1);
    // The fixed first hand clears 11 of the 20 coins; more drops follow.
    EXPECT_GT(attempt.Moves, 3);
    EXPECT_EQ(Game().Resolve<LevelDataHandler>().SavedLevelIndex(), 2);
}

}  // namespace
}  // namespace plumerin
