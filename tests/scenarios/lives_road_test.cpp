// Refusing the revive restarts the level for a life; the last life spent sends the player home to the lives
// offer, and a refill by time or by coins lets them play again.
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"
#include "scenarios/small_levels.h"

#include <string>
#include <vector>

namespace plumerin {
namespace {

// Drives the game through its playtest driver while lives run out and come back. The first test
// starts on a published full board and gives up again and again, checking the live count, the
// events gathered from the answers and the restart save. The second writes saves with no lives
// left, launches, refills in the ways its table lists and presses play. Lives are read from the
// running game, so a start must come before such a read.
class LivesRoadTest : public PlaytestTest {
protected:
    PlaytestOptions FullBoard() {
        auto options = Options();
        options.RemoteValues = Publish("Level_1_RELEASE.json", OneFullCellLevel);
        return options;
    }
    int Lives() { return Game().Resolve<ILivesDataHandler>().LivesData().Lives; }
    // Refuses the offer and gives the attempt up; the answers of both presses.
    std::vector<nlohmann::ordered_json> GiveUp() {
        std::vector<nlohmann::ordered_json> answers{SendInOrder("await ReviveWindow")};
        answers.push_back(SendInOrder("tap NoThanks"));
        answers.push_back(SendInOrder("tap GiveUp"));
        // EXPECT, not ASSERT, because a fatal gtest assertion needs a function that returns void.
        for (const auto& answer : answers) EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answers;
    }
};

TEST_F(LivesRoadTest, EachGiveUpCostsALifeUntilNoneIsLeftAndTheOfferWaitsAtHome) {
    Start(FullBoard());
    const int lives = Lives();
    ASSERT_GT(lives, 1);
    const auto first = GiveUp();
    // The event may arrive with whichever of the three answers was out when it was sent, so all
    // three are searched.
    const auto restarts = OrderedEvents(first, "level_restart");
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(ParameterNames(restarts[0]),
              (std::vector<std::string>{"level_number", "current_score", "moves_count", "remaining_lives",
                                        "adrevive_available", "coinrevive_cost"}));
    EXPECT_EQ(restarts[0]["coinrevive_cost"], "100");
    EXPECT_EQ(Lives(), lives - 1);

    // Each restart builds the full board again, which fails at once and offers the revive again.
    for (int left = lives - 1; left > 0; --left) GiveUp();
    // With 5 lives at the start, the first give-up leaves 4 and the loop makes 4 more, down to 0.
    EXPECT_EQ(Lives(), 0);
    ASSERT_TRUE(Send("await LivesWindow")["ok"]);
    const auto home = Send("state");
    EXPECT_EQ(home["windows"], nlohmann::json::array({"HomeWindow", "LivesWindow"})) << home.dump();
    EXPECT_TRUE(home["level"].is_null()) << "the failed level's scene is unloaded";
    // The last give-up counts as a restart too, though it leads home: 5 lives give a count of 5.
    // The raw text is compared, so key order and spacing matter.
    EXPECT_EQ(ReadSave("RestartData.json"),
              R"({"LastRestartedLevel":1,"RestartCountForCurrentLevel":)" + std::to_string(lives) + "}");

    EXPECT_TRUE(Send("state")["errors"].empty());
}

TEST_F(LivesRoadTest, ARefillByTimeOrByCoinsPlaysAgain) {
    struct Case {
        const char* Name;
        std::vector<std::string> Refill;
        int Lives;
        // Five missing lives at 100 coins each make the 500 of the coins case.
        int CoinsSpent;
    };
    // Coins buy every missing life at once, at the price of each.
    const Case cases[] = {
        {"time", {"clock 1801", "tap Close"}, 1, 0},
        {"coins", {"tap Buy", "tap Close"}, 5, 500},
    };
    for (const auto& c : cases) {
        WriteSave("LivesData.json", R"({"Lives": 0, "NotificationRewardClaimed": false,
            "LastLifeRefillTime": "2026-03-10T12:00:00Z", "LastLifeSpentTime": "2026-03-10T12:00:00Z",
            "InfiniteLivesEndTime": null})");
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": 2, "LevelPlayInfos": [],
            "currentLevelConfig": {"LevelID": "Level_2", "GridDataConfigName": "Level_2"}})");
        Start(Options());
        ASSERT_TRUE(Send("await LivesWindow")["ok"]) << c.Name;
        auto& inventory = Game().Resolve<IInventoryController>();
        inventory.IncreaseInventoryMember(InventoryType::Coins, 500);
        // Read after the grant, so the expected balance holds whatever a new player starts with.
        const int coins = inventory.GetInventoryMemberCount(InventoryType::Coins);
        for (const auto& line : c.Refill) {
            const auto answer = Send(line);
            ASSERT_TRUE(answer["ok"]) << c.Name << ": " << line << answer.dump();
            Send("wait 1");
        }
        EXPECT_EQ(Lives(), c.Lives) << c.Name << Send("state").dump();
        EXPECT_EQ(inventory.GetInventoryMemberCount(InventoryType::Coins), coins - c.CoinsSpent) << c.Name;
        ASSERT_TRUE(Send("await HomeWindow")["ok"]) << c.Name;
        ASSERT_TRUE(Send("tap Play")["ok"]) << c.Name;
        ASSERT_TRUE(Send("rest")["ok"]) << c.Name;
        const auto state = Send("state");
        EXPECT_EQ(state["level"]["index"], 2) << c.Name << state.dump();
        EXPECT_TRUE(state["level"]["takesMove"]) << c.Name << state.dump();
        EXPECT_TRUE(state["errors"].empty()) << c.Name << state.dump();
        // Wipes the saves so that the next case cannot inherit lives or coins. It also destroys
        // the game that `inventory` refers into, which is why each pass resolves the reference
        // again.
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
