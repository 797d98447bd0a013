// A level that fills and is revived, for coins or for a watched ad, and then played on.
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"
#include "scenarios/small_levels.h"

#include <string>
#include <vector>

namespace plumerin {
namespace {

// Plays the same road once per case: a published one-cell level is filled by a single drop, the
// revive window is awaited and the case's control is tapped. The answers from the drop on are
// kept, and the revive event is looked up in them once the game is at rest. Balance, save file and
// board are then checked, and a second drop shows that the level goes on.
class ReviveRoadTest : public PlaytestTest {
protected:
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
};

TEST_F(ReviveRoadTest, AFilledBoardIsRevivedForCoinsOrAnAdAndPlaysOn) {
    struct Case {
        const char* Control;
        const char* Type;
        int CoinsSpent;
        const char* Save;
    };
    const Case cases[] = {
        {"Coins", "ForCoins", 100, R"({"CurrentReviveForAdsCount":0,"CurrentReviveForCoinsCount":1})"},
        {"Ad", "ForAds", 0, R"({"CurrentReviveForAdsCount":1,"CurrentReviveForCoinsCount":0})"},
    };
    for (const auto& c : cases) {
        auto options = Options();
        options.Ads = HouseAdsSettings::Mode::Fill;
        options.RemoteValues = Publish("Level_1_RELEASE.json", OneFreeCellLevel);
        Start(options);
        ASSERT_TRUE(Send("rest")["ok"]) << c.Control;
        // The balance is read after this top-up, so the later check works on a difference and
        // needs no known starting amount. From a balance of 250, the coin revive must leave 150
        // and the ad revive 250.
        Game().Resolve<IInventoryController>().IncreaseInventoryMember(InventoryType::Coins, 250);
        const int coins = Coins();
        std::vector<nlohmann::ordered_json> answers{SendInOrder("drop 1 0 0")};
        answers.push_back(SendInOrder("await ReviveWindow"));
        ASSERT_TRUE(answers.back()["ok"]) << c.Control << answers.back().dump();
        answers.push_back(SendInOrder(std::string("tap ") + c.Control));
        ASSERT_TRUE(answers.back()["ok"]) << c.Control << answers.back().dump();
        // A watched ad runs its countdown before it pays.
        answers.push_back(SendInOrder("await GameWindow"));
        answers.push_back(SendInOrder("rest"));
        ASSERT_TRUE(answers.back()["ok"]) << c.Control << answers.back().dump();

        const auto revived = OrderedEvents(answers, "level_revive");
        ASSERT_EQ(revived.size(), 1u) << c.Control;
        EXPECT_EQ(ParameterNames(revived[0]), (std::vector<std::string>{"level_number", "current_score", "moves_count",
                                                                        "remaining_lives", "revive_type"}))
            << c.Control;
        EXPECT_EQ(revived[0]["revive_type"], c.Type);
        // The revive is no move of its own: the drop that filled the board is the one counted
        // here, and the drop after the revive makes it 2.
        EXPECT_EQ(revived[0]["moves_count"], "1") << c.Control;
        EXPECT_EQ(Coins(), coins - c.CoinsSpent) << c.Control;
        EXPECT_EQ(ReadSave("ReviveData.json"), c.Save) << c.Control;

        // The pile has gone and the player places again.
        auto state = Send("state");
        EXPECT_TRUE(state["level"]["board"][0]["pile"].empty()) << c.Control << state.dump();
        EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow"})) << c.Control << state.dump();
        ASSERT_TRUE(Send("drop 0 0 0")["ok"]) << c.Control;
        ASSERT_TRUE(Send("rest")["ok"]) << c.Control;
        state = Send("state");
        EXPECT_EQ(state["level"]["moves"], 2) << c.Control;
        EXPECT_TRUE(state["errors"].empty()) << c.Control << state.dump();
        // Both cases run in one fixture, so the coin revive must not outlive its case: the ad case
        // expects a coin count of 0 in the save.
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
