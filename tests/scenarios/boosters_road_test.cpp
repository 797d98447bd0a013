// Each booster bought for coins past its unlock level and used on a level's board, its effect kept by the save.
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace plumerin {
namespace {

// Two piles of different colours side by side, and free cells around them.
std::string TwoPilesLevel() {
    // Builds one cell of a grid whose odd columns sit half a row higher: cell(1, 0, 2) lands at X
    // 1.68875, Y 0.975. The low bit of -1 is set too, so column -1 is shifted the same way. A
    // negative colour leaves out TileStackData, which makes the cell a free one.
    const auto cell = [](int column, int row, int color) {
        nlohmann::json item{{"Position", {{"X", 1.68875 * column}, {"Y", 1.95 * row + ((column & 1) ? 0.975 : 0.0)}}}};
        if (color >= 0) item["TileStackData"] = {{"StackDataList", {{{"ColorID", color}, {"StackSize", 3}}}}};
        return item;
    };
    // The test expects the level to take moves after a booster use, so the goal must stay out of
    // reach: 200 is far above the six tiles laid out here.
    const nlohmann::json grid{
        {"GridItemList", {cell(0, 0, 1), cell(1, 0, 2), cell(0, 1, -1), cell(-1, 0, -1), cell(0, -1, -1)}},
        {"Objectives", {{{"Type", 0}, {"ColorID", 0}, {"Amount", 200}}}}};
    return grid.dump();
}

// A position that is not on the board gives null, which answers true to empty() just as an empty
// pile does.
nlohmann::json PileAt(const nlohmann::json& level, int column, int row) {
    for (const auto& cell : level["board"])
        if (cell["col"] == column && cell["row"] == row) return cell["pile"];
    return nullptr;
}

class BoostersRoadTest : public PlaytestTest {
protected:
    // A returning player on level 8, past every booster's unlock, whose unlock notices were seen long ago.
    PlaytestOptions PastTheUnlocks() {
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": 8, "LevelPlayInfos": [],
            "currentLevelConfig": {"LevelID": "Level_8", "GridDataConfigName": "Level_8"}})");
        WriteSave("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},
            {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
        HomePopUpsSeen();
        auto options = Options();
        // The saved progress names the config Level_8 and the published file is that name plus
        // _RELEASE, so the two change together.
        options.RemoteValues = Publish("Level_8_RELEASE.json", TwoPilesLevel());
        return options;
    }
    // ASSERT macros need a function that returns void, and a failed one leaves only this helper:
    // the calling test runs on.
    void PlayFromHome() {
        ASSERT_TRUE(Send("await HomeWindow")["ok"]);
        ASSERT_TRUE(Send("tap Play")["ok"]);
        const auto rest = Send("rest");
        ASSERT_TRUE(rest["ok"]) << rest.dump();
    }
    // Resolves the inventory at each call, so it also reads the right game after a relaunch.
    int Count(InventoryType type) { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(type); }
};

TEST_F(BoostersRoadTest, EachBoosterIsBoughtUsedAndItsEffectSurvivesAKill) {
    struct Case {
        // Serves both as the control to tap and as the booster_type expected in the event.
        const char* Control;
        InventoryType Units;
        int Cost;
        // Commands sent after the tap on the control; empty when the tap alone uses the booster.
        std::vector<std::string> Moves;
        // Whether the level after the use shows the booster's effect on the level before it.
        std::function<bool(const nlohmann::json& before, const nlohmann::json& after)> Done;
    };
    const Case cases[] = {
        {"Hammer",
         InventoryType::BoosterHammer,
         90,
         {"tap-cell 0 0"},
         [](const auto& before, const auto& after) {
             return PileAt(after, 0, 0).empty() && PileAt(after, 1, 0) == PileAt(before, 1, 0);
         }},
        {"SwapPiles",
         InventoryType::BoosterSwapPiles,
         120,
         {"drag-cell 0 0 1 0"},
         [](const auto& before, const auto& after) {
             // The swap shows only because the two piles differ in colour.
             return PileAt(after, 0, 0) == PileAt(before, 1, 0) && PileAt(after, 1, 0) == PileAt(before, 0, 0);
         }},
        {"SwitchHand",
         InventoryType::BoosterSwitchHand,
         60,
         {},
         [](const auto& before, const auto& after) {
             return after["hand"] != before["hand"] && after["hand"].size() == 3u && after["board"] == before["board"];
         }},
    };
    for (const auto& c : cases) {
        Start(PastTheUnlocks());
        PlayFromHome();
        // No unit left, so the press buys one.
        auto& inventory = Game().Resolve<IInventoryController>();
        inventory.SpendInventoryMember(c.Units, Count(c.Units));
        // Covers the dearest booster, at 120. The balance is read after this grant, so the price
        // is the only difference expected later.
        inventory.IncreaseInventoryMember(InventoryType::Coins, 500);
        const int coins = Count(InventoryType::Coins);
        const auto before = Send("state")["level"];

        std::vector<nlohmann::ordered_json> answers{SendInOrder(std::string("tap ") + c.Control)};
        for (const auto& move : c.Moves) answers.push_back(SendInOrder(move));
        // The answer to this command is kept as well, so an event reported while the board settles
        // is counted.
        answers.push_back(SendInOrder("rest"));
        for (const auto& answer : answers)
            ASSERT_TRUE(answer["ok"]) << c.Control << answer.dump() << Send("state").dump();
        const auto state = Send("state");
        const auto after = state["level"];
        EXPECT_TRUE(c.Done(before, after)) << c.Control << "\nbefore " << before.dump() << "\nafter " << after.dump();
        EXPECT_EQ(Count(InventoryType::Coins), coins - c.Cost) << c.Control;
        EXPECT_EQ(Count(c.Units), 0) << c.Control << ": the bought unit is spent";
        const auto used = OrderedEvents(answers, "booster_use");
        ASSERT_EQ(used.size(), 1u) << c.Control;
        // Compared as text, so the order of the parameters matters as well as their values, and
        // all of them are strings.
        EXPECT_EQ(used[0].dump(),
                  nlohmann::ordered_json({{"level_number", "8"}, {"booster_type", c.Control}, {"use_result", "True"}})
                      .dump());
        EXPECT_TRUE(after["takesMove"]) << c.Control << ": the board is the player's again";
        EXPECT_TRUE(state["errors"].empty()) << c.Control << state.dump();

        KillAndRelaunch(PastTheUnlocks());
        PlayFromHome();
        const auto resumed = Send("state")["level"];
        EXPECT_EQ(resumed["board"], after["board"]) << c.Control;
        EXPECT_EQ(resumed["hand"], after["hand"]) << c.Control;
        // The next case must not find this board in the saves, or its Play would resume it.
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
