// Long runs of the whole game: the greedy bot plays twenty levels from a fresh install, and the monkey hammers the
// game on a few seeds, once with every lesson still to come. Each must end with the game still offering a way on and no
// error logged.
#include "contracts/level/saved_level_index.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"

namespace plumerin {
namespace {

using SoakTest = PlaytestTest;

TEST_F(SoakTest, TheBotWinsTwentyLevelsFromAFreshInstall) {
    Send("wait 5");
    const auto answer = Send("autoplay 20");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["won"], 20);
    EXPECT_GT(answer["moves"].get<int>(), 20 * 3);
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
    EXPECT_EQ(Game().Resolve<ISavedLevelIndex>().SavedLevelIndex(), 21);
}

class MonkeySoak : public SoakTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(MonkeySoak, FiveThousandEventsLeaveAWayOnAndNoError) {
    auto options = Options();
    options.Seed = GetParam();
    Start(options);
    Send("wait 5");
    const auto answer = Send("monkey 5000");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, ::testing::Values(1, 2, 3));

// A new player's lessons are all still to come: whatever is tapped over them, none holds the game.
TEST_F(SoakTest, TheMonkeyThroughTheLessonsOfAFreshInstallFindsAWayOn) {
    ShowTutorials();
    auto options = Options();
    options.Seed = 7;
    Start(options);
    Send("wait 5");
    const auto answer = Send("monkey 3000");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_TRUE(answer["errors"].empty()) << answer["errors"].dump();
}

}  // namespace
}  // namespace plumerin
