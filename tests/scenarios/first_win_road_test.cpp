// A new player's road: the first level won, the reward paid, home, and the next level played.
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plumerin {
namespace {

bool HasText(const nlohmann::json& state, const std::string& text) {
    return std::find(state["texts"].begin(), state["texts"].end(), text) != state["texts"].end();
}

class FirstWinRoadTest : public PlaytestTest {
protected:
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
};

TEST_F(FirstWinRoadTest, ANewPlayerWinsIsPaidComesHomeAndPlaysTheNextLevel) {
    ASSERT_TRUE(Send("rest")["ok"]);
    const int coins = Coins();
    auto answers = PlayUntilTheLevelEnds();
    const auto completedWindow = SendInOrder("await LevelCompletedWindow");
    answers.push_back(completedWindow);
    ASSERT_TRUE(completedWindow["ok"]) << completedWindow.dump();

    // The level's reward is in the inventory once its window offers the way on.
    EXPECT_EQ(Coins(), coins + 25);
    const auto completed = OrderedEvents(answers, "level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(ParameterNames(completed[0]), (std::vector<std::string>{"level_number", "level_time", "level_score",
                                                                      "moves_count", "completion_status"}));
    EXPECT_EQ(completed[0]["level_number"], "1");
    EXPECT_EQ(completed[0]["completion_status"], "Completed");
    EXPECT_GT(std::stoi(completed[0]["moves_count"].get<std::string>()), 0);

    // Home, the level's coins wait to colour the location: a hold of the button spends them and the visit ends.
    ASSERT_TRUE(Send("tap Next")["ok"]);
    ASSERT_TRUE(Send("await LocationColoringWindow")["ok"]);
    ASSERT_TRUE(Send("hold Press 3")["ok"]);
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    const auto home = Send("state");
    EXPECT_TRUE(HasText(home, "Level 2")) << home.dump();
    EXPECT_TRUE(home["level"].is_null()) << "the won level's scene is unloaded";

    // Nothing of the win is lost to a killed process: the coins and the index come back at the next launch.
    KillAndRelaunch(Options());
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_TRUE(HasText(Send("state"), "Level 2"));

    const auto play = SendInOrder("tap Play");
    ASSERT_TRUE(play["ok"]) << play.dump();
    const auto rest = SendInOrder("rest");
    ASSERT_TRUE(rest["ok"]) << rest.dump();
    const auto started = OrderedEvents({play, rest}, "level_start");
    ASSERT_EQ(started.size(), 1u) << rest.dump();
    EXPECT_EQ(started[0].dump(), R"({"level_number":"2","is_firststart":"True"})");
    auto state = Send("state");
    EXPECT_EQ(state["level"]["index"], 2);
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow"})) << state.dump();
    ASSERT_TRUE(Send(GreedyDrop(state["level"]))["ok"]);
    ASSERT_TRUE(Send("rest")["ok"]);
    state = Send("state");
    EXPECT_EQ(state["level"]["moves"], 1);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

}  // namespace
}  // namespace plumerin
