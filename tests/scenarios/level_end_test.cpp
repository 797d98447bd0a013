/*
 * Plays the two ways out of the revive offer on tiny boards published as level one: paying coins,
 * and giving up. Each test drives the game by text commands, then checks the outcome in the state
 * answer, the save files and the game's own services. The steps build on each other, so a command
 * that fails stops its test.
 */
#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_data_handler.h"
#include "scenarios/playtest_fixture.h"
#include "scenarios/small_levels.h"

#include <fstream>
#include <sstream>
#include <string>

namespace plumerin {
namespace {

class LevelEndTest : public PlaytestTest {
protected:
    PlaytestOptions FirstLevel(const char* grid) {
        auto options = Options();
        options.RemoteValues = Publish("Level_1_RELEASE.json", grid);
        return options;
    }
};

// Paying coins takes the pile away and saves the board, so a game killed right after comes back without it.
TEST_F(LevelEndTest, ACoinReviveClearsTheBoardChargesOnceAndSurvivesAKill) {
    Start(FirstLevel(OneFullCellLevel));
    ASSERT_TRUE(Send("await ReviveWindow")["ok"]);
    auto& inventory = Game().Resolve<IInventoryController>();
    // Adding the difference sets the balance to exactly 250 whatever the player started with: 40
    // coins would get 210 more. The 150 expected below then means a single charge of 100.
    inventory.IncreaseInventoryMember(InventoryType::Coins,
                                      250 - inventory.GetInventoryMemberCount(InventoryType::Coins));
    const auto tapped = Send("tap Coins");
    ASSERT_TRUE(tapped["ok"]) << tapped.dump();
    const auto rested = Send("rest");
    ASSERT_TRUE(rested["ok"]) << rested.dump();
    const auto state = Send("state");
    EXPECT_EQ(inventory.GetInventoryMemberCount(InventoryType::Coins), 150);
    // The event may come with the tap's answer or only while the board settles, so either one
    // counts.
    EXPECT_TRUE(Sent(tapped, "level_revive") || Sent(rested, "level_revive"));
    EXPECT_EQ(ReadSave("ReviveData.json"), R"({"CurrentReviveForAdsCount":0,"CurrentReviveForCoinsCount":1})");
    EXPECT_FALSE(Shows(state, "ReviveWindow")) << state.dump();
    EXPECT_TRUE(state["level"]["playing"]) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    const auto board = state["level"]["board"].dump();

    driver->Kill();
    driver.reset();
    // The same full grid is published again, so a level built from its data would bring the pile
    // and the offer back; only the save can give the cleared board.
    Start(FirstLevel(OneFullCellLevel));
    ASSERT_TRUE(Send("rest")["ok"]);
    const auto after = Send("state");
    EXPECT_EQ(after["level"]["board"].dump(), board) << "the cleared pile stays cleared";
    EXPECT_FALSE(Shows(after, "ReviveWindow")) << after.dump();
}

// Giving up costs a life and plays the level again from its own data, with the offer gone.
TEST_F(LevelEndTest, GivingUpTakesALifeCountsTheRestartAndPlaysAgain) {
    Start(FirstLevel(OneFreeCellLevel));
    ASSERT_TRUE(Send("rest")["ok"]);
    ASSERT_TRUE(Send("drop 1 0 0")["ok"]);
    ASSERT_TRUE(Send("await ReviveWindow")["ok"]);
    // Read after the loss and before giving up, so the difference below is what giving up itself
    // costs.
    const int lives = Game().Resolve<ILivesDataHandler>().LivesData().Lives;
    ASSERT_TRUE(Send("tap NoThanks")["ok"]);
    const auto gaveUp = Send("tap GiveUp");
    ASSERT_TRUE(gaveUp["ok"]) << gaveUp.dump();
    EXPECT_TRUE(Sent(gaveUp, "level_restart")) << gaveUp.dump();
    Send("wait 3");
    const auto state = Send("state");
    EXPECT_FALSE(Shows(state, "ReviveWindow")) << state.dump();
    EXPECT_TRUE(state["level"]["playing"]) << state.dump();
    // The first cell held the dropped pile; empty again, it shows the board was rebuilt.
    EXPECT_TRUE(state["level"]["board"][0]["pile"].empty()) << state.dump();
    EXPECT_EQ(Game().Resolve<ILivesDataHandler>().LivesData().Lives, lives - 1);
    EXPECT_EQ(ReadSave("RestartData.json"), R"({"LastRestartedLevel":1,"RestartCountForCurrentLevel":1})");
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

}  // namespace
}  // namespace plumerin
