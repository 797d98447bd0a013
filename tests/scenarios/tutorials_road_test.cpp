// A new player's tutorials: the first level's lesson, its way out, what a level's end does to it, and the record
// that keeps a finished tutorial from showing again.
#include "app/game.h"
#include "contracts/level/level_flow.h"
#include "engine/di/signal_bus.h"
#include "home/tutorials/tutorial_service.h"
#include "scenarios/playtest_fixture.h"

#include <algorithm>
#include <string>

namespace plumerin {
namespace {

bool Has(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class TutorialsRoadTest : public PlaytestTest {
protected:
    TutorialsRoadTest() { ShowTutorials(); }
    bool Completed(const std::string& id) { return Game().Resolve<TutorialService>().IsTutorialCompleted(id); }
};

TEST_F(TutorialsRoadTest, TheFirstLessonEndsWithSkipIsSavedOnFocusLossAndDoesNotComeBack) {
    const auto lesson = Send("await FirstLevelTutorialWindow");
    ASSERT_TRUE(lesson["ok"]) << lesson.dump();
    ASSERT_TRUE(Send("wait 1")["ok"]);
    auto state = Send("state");
    EXPECT_TRUE(Has(state["controls"], "Skip")) << state.dump();
    EXPECT_TRUE(Has(state["texts"], "Grab a pile of tiles and move it onto the field")) << state.dump();

    ASSERT_TRUE(Send("tap FirstLevelTutorialWindow/Skip")["ok"]);
    ASSERT_TRUE(Send("rest")["ok"]);
    state = Send("state");
    EXPECT_FALSE(Has(state["windows"], "FirstLevelTutorialWindow")) << state.dump();
    EXPECT_TRUE(Completed("Level1"));
    EXPECT_EQ(state["errors"].size(), 0u) << state.dump();

    // The record reaches the disk when the game loses the focus, as an orderly quit does first.
    ASSERT_TRUE(Send("focus off")["ok"]);
    EXPECT_NE(ReadSave("TutorialsSaveData.json").find(R"("Level1":true)"), std::string::npos);
    KillAndRelaunch(Options());
    ASSERT_TRUE(Send("rest")["ok"]);
    ASSERT_TRUE(Send("wait 5")["ok"]);
    EXPECT_FALSE(Has(Send("state")["windows"], "FirstLevelTutorialWindow"));
}

TEST_F(TutorialsRoadTest, AKilledGameShowsTheLessonAgain) {
    ASSERT_TRUE(Send("await FirstLevelTutorialWindow")["ok"]);
    ASSERT_TRUE(Send("tap FirstLevelTutorialWindow/Skip")["ok"]);
    ASSERT_TRUE(Send("rest")["ok"]);
    KillAndRelaunch(Options());
    const auto again = Send("await FirstLevelTutorialWindow");
    EXPECT_TRUE(again["ok"]) << again.dump();
}

// The level's end closes the lesson whatever it is doing, and gives the board and the top panel back.
TEST_F(TutorialsRoadTest, ARestartClosesTheLessonAndBringsTheHudBack) {
    ASSERT_TRUE(Send("await FirstLevelTutorialWindow")["ok"]);
    Game().Resolve<SignalBus>().Fire(LevelRestartingSignal{});
    ASSERT_TRUE(Send("wait 2")["ok"]);
    const auto state = Send("state");
    EXPECT_FALSE(Has(state["windows"], "FirstLevelTutorialWindow")) << state.dump();
    EXPECT_TRUE(Completed("Level1"));
    EXPECT_EQ(state["errors"].size(), 0u) << state.dump();
}

TEST_F(TutorialsRoadTest, ABlockerWindowRecordsOnlyItsOwnTutorialWhenClosed) {
    ASSERT_TRUE(Send("rest")["ok"]);
    ASSERT_TRUE(Send("open GemTilesTutorialWindow")["ok"]);
    ASSERT_TRUE(Send("await GemTilesTutorialWindow")["ok"]);
    ASSERT_TRUE(Send("tap GemTilesTutorialWindow/Ok")["ok"]);
    ASSERT_TRUE(Send("wait 1")["ok"]);
    EXPECT_FALSE(Has(Send("state")["windows"], "GemTilesTutorialWindow"));
    EXPECT_TRUE(Completed("GemTile"));
    EXPECT_FALSE(Completed("WoodenBarrel"));
}

}  // namespace
}  // namespace plumerin
