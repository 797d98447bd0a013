// The debug panel, reached only through the driver: its tabs show their own pages, and the pages change the game
// as a developer expects, refusing what names no level or no number.
#include "coloring/config/coloring_config.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_data.h"
#include "contracts/progression/battle_pass.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "playtest_fixture.h"
#include "support/log_capture.h"

#include <algorithm>

namespace plumerin {
namespace {

// Drives a running game through text commands and compares what the driver answers with what the
// game's own handlers, resolved from the container, hold. The fixture's helpers seed a save, bring
// the panel up over home, pick a tab and fill a field; the tests then tap a page's buttons and
// read the result. Seeding has to come before OpenPanel, as the balance and flags under test are
// read back from the game that it brings up. Pages are named by their path in the panel, such as
// LevelFlowDebugView/Level.
class DebugPanelRoadTest : public PlaytestTest {
protected:
    // The ASSERT lines leave only this helper when they fail, not the test that called it, and
    // they need it to return void.
    void OpenPanel() {
        ReturningWithNoticesSeen(5);
        ASSERT_TRUE(Send("await HomeWindow")["ok"]);
        // The loading screen fades out over home before the panel can be pressed.
        Send("wait 1");
        ASSERT_TRUE(Send("open DebugPanelWindow")["ok"]);
        ASSERT_TRUE(Send("await DebugPanelWindow")["ok"]);
    }
    // The page captions shown now, in drawing order.
    std::vector<std::string> Pages() {
        std::vector<std::string> pages;
        // The answer is kept in a variable because the loop runs over a reference into it; looping
        // over a part of a temporary would leave that reference dangling.
        const auto state = Send("state");
        for (const std::string text : state["texts"])
            if (text.ends_with("DebugView")) pages.push_back(text);
        return pages;
    }
    // Asks the handler anew at each call, so it gives the level after the last command. The index
    // counts from one, so typing 1 gives index 1.
    int LevelIndex() { return Game().Resolve<ILevelDataHandler>().SavedInfo()->currentLevelIndex; }
    void TypeLevel(const std::string& text) {
        ASSERT_TRUE(Send("tap LevelFlowDebugView/Level")["ok"]);
        // Up to six characters are taken out, more than the three of the longest text typed here,
        // so nothing is left in front of the new text. An empty text leaves the field cleared and
        // sends no type command.
        for (int i = 0; i < 6; ++i) Send("key backspace");
        if (!text.empty()) Send("type " + text);
    }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    // The balance is a float, but the tests use whole numbers such as 40 and 190, which a float
    // holds exactly, so they compare with plain equality.
    float LocationCoins() { return Game().Resolve<ILocationCoinsHandler>().LocationCoins(); }
    void TypeInto(const std::string& field, const std::string& text) {
        ASSERT_TRUE(Send("tap " + field)["ok"]);
        for (int i = 0; i < 8; ++i) Send("key backspace");
        if (!text.empty()) Send("type " + text);
    }
    std::string CurrentLocation() {
        return Game().Resolve<ICurrentColorableLocationInfoHandler>().CurrentColorableLocationInfo().ID;
    }
    // Keeps the order of the configuration and skips placeholders. The jump test relies on that
    // order: a position in this list is also the number of the option it taps.
    std::vector<std::string> RealLocations() {
        std::vector<std::string> ids;
        for (const auto& location : Game().Resolve<ColorableLocationsConfig>().Info.ColorableLocationConfigurations)
            if (!location.IsPlaceholder) ids.push_back(location.ID);
        return ids;
    }
    // The panel on its Game tab, over home with that many location coins.
    void OpenGamePageWithLocationCoins(float coins) {
        const auto saved = ReadSave("UserDataSavedInfo.json");
        // A missing or empty profile starts as an empty object; otherwise just the LocationCoins
        // key is replaced and the other saved fields stay as they were.
        auto profile = nlohmann::json::parse(saved.empty() ? std::string("{}") : saved);
        profile["LocationCoins"] = coins;
        WriteSave("UserDataSavedInfo.json", profile.dump());
        OpenPanel();
        ASSERT_TRUE(Send("tap TabButtons/Game")["ok"]);
    }
};

TEST_F(DebugPanelRoadTest, EachTabShowsItsPagesByPriority) {
    OpenPanel();
    // The whole list is compared, so a page missing, added or drawn in another order fails here.
    // On the Game tab below, three pages need only be present, in whatever order.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"DebugButtonVisibilityDebugView", "SavedAppInfoDebugView",
                                                 "SoundsAndVibrationsDebugView", "QualitySettingsDebugView",
                                                 "TimeScaleDebugView"}));
    ASSERT_TRUE(Send("tap TabButtons/Level")["ok"]);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"LevelFlowDebugView", "LevelAtIndexSelectionDebugView"}));
    ASSERT_TRUE(Send("tap TabButtons/Game")["ok"]);
    const auto game = Pages();
    for (const char* page : {"RemoteConfigDebugView", "InventoryDebugView", "AdvertisementTestDebugView"})
        EXPECT_TRUE(std::ranges::find(game, page) != game.end()) << page;
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// Levels count from one: a typed 0, a negative number or a word moves nowhere, Previous stops at 1.
TEST_F(DebugPanelRoadTest, TheLevelPageMovesOnlyToLevelsThatExist) {
    OpenPanel();
    ASSERT_TRUE(Send("tap TabButtons/Level")["ok"]);
    // The player starts on level 5, away from the lowest level, so a refused 0 that was rounded up
    // to 1 would show. The tap itself still answers ok: the button is pressed, but the level
    // stays.
    for (const char* refused : {"0", "-3", "two", ""}) {
        SCOPED_TRACE(refused);
        TypeLevel(refused);
        EXPECT_TRUE(Send("tap Moves/Move")["ok"]);
        EXPECT_EQ(LevelIndex(), 5);
    }
    TypeLevel("1");
    EXPECT_TRUE(Send("tap Moves/Move")["ok"]);
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_TRUE(Send("tap Moves/Previous")["ok"]);
    EXPECT_EQ(LevelIndex(), 1);
    // Move goes to 7 and Next adds one, giving 8; this also shows that Next counts from the level
    // moved to, not from the 5 of the start.
    TypeLevel("7");
    EXPECT_TRUE(Send("tap Moves/Move")["ok"]);
    EXPECT_TRUE(Send("tap Moves/Next")["ok"]);
    EXPECT_EQ(LevelIndex(), 8);
    EXPECT_TRUE(Send("state")["errors"].empty());
}

TEST_F(DebugPanelRoadTest, TheInventoryPageAddsOnlyWholeNumbers) {
    OpenPanel();
    ASSERT_TRUE(Send("tap TabButtons/Game")["ok"]);
    const int before = Coins();
    testing::LogCapture log;
    ASSERT_TRUE(Send("tap InventoryDebugView/Amount")["ok"]);
    Send("type lots");
    EXPECT_TRUE(Send("tap InventoryDebugView/Buttons/Add")["ok"]);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Please enter an INT value."));
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(Send("tap InventoryDebugView/Amount")["ok"]);
    // Four backspaces remove exactly the four letters of "lots"; with any left, the 25 would again
    // be part of a text that is no number.
    for (int i = 0; i < 4; ++i) Send("key backspace");
    Send("type 25");
    EXPECT_TRUE(Send("tap InventoryDebugView/Buttons/Add")["ok"]);
    EXPECT_EQ(Coins(), before + 25);
    // Reset empties the balance to 0 and does not return it to the count held before the 25 was
    // added.
    EXPECT_TRUE(Send("tap InventoryDebugView/Buttons/Reset")["ok"]);
    EXPECT_EQ(Coins(), 0);
}

// The season moves on by one won level or by the rest of its stage, and the pass opens over the panel.
TEST_F(DebugPanelRoadTest, ThePassPageMovesTheSeasonOnAndOpensThePass) {
    HomePopUpsSeen();
    ReturningWithNoticesSeen(20);
    ASSERT_TRUE(ReachHome());
    Send("wait 1");
    ASSERT_TRUE(Send("open DebugPanelWindow")["ok"]);
    ASSERT_TRUE(Send("await DebugPanelWindow")["ok"]);
    ASSERT_TRUE(Send("tap TabButtons/Game")["ok"]);
    auto& pass = Game().Resolve<IBattlePassHandler>();
    ASSERT_TRUE(pass.SavedInfo()->IsBattlePassActive);
    // The index is copied before the first tap, since the saved info read later already holds the
    // new stage.
    const auto stage = pass.SavedInfo()->CurrentStageIndex;
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Stage")["ok"]);
    EXPECT_EQ(pass.SavedInfo()->CurrentStageIndex, stage + 1);
    EXPECT_EQ(pass.SavedInfo()->CurrentResourceLevelsCount, 0);
    // The next stage must need more than one resource. If it needed just one, the single win below
    // would finish it, and the stage would be one further on instead of the count standing at 1.
    ASSERT_GT(pass.GetConfigInfoForStage(stage + 1)->Resources, 1);
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Win")["ok"]);
    EXPECT_EQ(pass.SavedInfo()->CurrentStageIndex, stage + 1);
    EXPECT_EQ(pass.SavedInfo()->CurrentResourceLevelsCount, 1);
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Open")["ok"]);
    EXPECT_TRUE(Send("await BattlePassWindow")["ok"]);
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();
}

// The location coins empty at once, and only a whole number is added.
TEST_F(DebugPanelRoadTest, TheLocationCoinsPageAddsOnlyWholeNumbersAndEmptiesTheBalance) {
    OpenGamePageWithLocationCoins(40.0f);
    ASSERT_EQ(LocationCoins(), 40.0f);
    // The 2.5 matters because the balance is a float and could hold it: a page that cut it down to
    // 2 would show 42 instead of 40.
    for (const char* refused : {"many", "2.5", ""}) {
        SCOPED_TRACE(refused);
        TypeInto("LocationColoringCoinsDebugView/Amount", refused);
        EXPECT_TRUE(Send("tap LocationColoringCoinsDebugView/Buttons/Add")["ok"]);
        EXPECT_EQ(LocationCoins(), 40.0f);
    }
    TypeInto("LocationColoringCoinsDebugView/Amount", "150");
    EXPECT_TRUE(Send("tap LocationColoringCoinsDebugView/Buttons/Add")["ok"]);
    EXPECT_EQ(LocationCoins(), 190.0f);
    EXPECT_TRUE(Send("tap LocationColoringCoinsDebugView/Buttons/Reset")["ok"]);
    EXPECT_EQ(LocationCoins(), 0.0f);
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// Jumping to a location completes every one listed before it, none after, and makes it current; the first
// location completes nothing.
TEST_F(DebugPanelRoadTest, TheColouringPageJumpsToALocationWithEveryOneBeforeItComplete) {
    OpenGamePageWithLocationCoins(0.0f);
    const auto ids = RealLocations();
    // Four locations leave at least one after the highest position chosen, 2, so the check that
    // later ones stay incomplete has something to look at.
    ASSERT_GE(ids.size(), 4U);
    auto& progress = Game().Resolve<ILocationColoringProgressInfoHandler>();
    auto& completion = Game().Resolve<IColorableLocationCompletionProvider>();
    // The order goes upwards on purpose of the checks: position 0 must complete nothing, then
    // position 2 must complete 0 and 1 but not 2 itself. A jump back is not covered.
    for (const std::size_t chosen : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(ids[chosen]);
        ASSERT_TRUE(Send("tap LocationColoringDebugView/Location")["ok"]);
        ASSERT_TRUE(Send("tap Option" + std::to_string(chosen))["ok"]);
        EXPECT_TRUE(Send("tap LocationColoringDebugView/Buttons/Jump")["ok"]);
        EXPECT_EQ(CurrentLocation(), ids[chosen]);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The stored mark and the completion provider are asked separately, and both must
            // agree for each location.
            EXPECT_EQ(progress.IsLocationMarkedAsComplete(ids[i]), i < chosen) << ids[i];
            EXPECT_EQ(completion.IsLocationCompleted(ids[i]), i < chosen) << ids[i];
        }
    }
    const auto& saved = nlohmann::json::parse(ReadSave("CurrentColorableLocationInfo.json"));
    EXPECT_EQ(saved["ID"], ids[2]);
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// Completing the current location opens the colouring over the panel, colours the rest object by object and
// moves on to the next location; the interface is free again after, and the coins left are spent as usual.
TEST_F(DebugPanelRoadTest, TheColouringPageCompletesTheCurrentLocationOverTheColouringWindow) {
    OpenGamePageWithLocationCoins(30.0f);
    const auto ids = RealLocations();
    ASSERT_EQ(CurrentLocation(), ids[0]);
    EXPECT_TRUE(Send("tap LocationColoringDebugView/Buttons/Complete")["ok"]);
    auto state = Send("state");
    EXPECT_TRUE(state["blocked"]) << state.dump();
    // Polls up to 40 times and stops only when the location has changed and the input is free
    // again. Stopping at the change alone could leave the last state still blocked, and the checks
    // below read that state.
    for (int step = 0; step < 40 && (CurrentLocation() == ids[0] || state["blocked"]); ++step) {
        Send("wait 0.5");
        state = Send("state");
    }
    EXPECT_TRUE(Game().Resolve<IColorableLocationCompletionProvider>().IsLocationCompleted(ids[0]));
    EXPECT_EQ(CurrentLocation(), ids[1]);
    EXPECT_FALSE(state["blocked"]) << state.dump();
    // An ASSERT, because the holds below need the colouring window in front.
    ASSERT_EQ(state["windows"].back(), "LocationColoringWindow") << state.dump();
    EXPECT_EQ(LocationCoins(), 30.0f) << "the debug colouring pays nothing of the balance";
    // Each round presses only if the button can be pressed, then reads the state again. The window
    // has to close by itself within ten rounds, with the 30 coins spent down to 0.
    for (int hold = 0; hold < 10 && Shows(state, "LocationColoringWindow"); ++hold) {
        if (CanPress(state, "Press")) Send("hold Press 4");
        Send("wait 1");
        state = Send("state");
    }
    EXPECT_FALSE(Shows(state, "LocationColoringWindow")) << state.dump();
    EXPECT_EQ(LocationCoins(), 0.0f);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// The debug speed is kept in its save: a launch with it on shows the switch on, and switching it off is logged and
// written.
TEST_F(DebugPanelRoadTest, TheColouringPageSwitchesTheDebugSpeedKeptInItsSave) {
    WriteSave("LocationCoinsSpendingSavedInfo.json", R"({"DebugSpeedEnabled": true})");
    OpenGamePageWithLocationCoins(0.0f);
    auto& spending = Game().Resolve<ILocationColoringCoinsSpendingHandler>();
    // The flag must be on before the tap for the next check to mean anything: a switch wrongly
    // shown off would turn on when tapped, leaving the flag true.
    ASSERT_TRUE(spending.SavedInfo().DebugSpeedEnabled);
    testing::LogCapture log;
    ASSERT_TRUE(Send("tap LocationColoringDebugView/Speed/Toggle")["ok"]);
    EXPECT_FALSE(spending.SavedInfo().DebugSpeedEnabled) << "the switch showed the saved flag on";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Using Debug Coloring Speed: False"));
    // Gives the change time to reach the file, which is read from disk next, unlike the handler's
    // value above.
    Send("wait 0.5");
    EXPECT_EQ(nlohmann::json::parse(ReadSave("LocationCoinsSpendingSavedInfo.json"))["DebugSpeedEnabled"], false);
    // Switching back on logs True where the first tap logged False, so one capture can tell the
    // two lines apart.
    ASSERT_TRUE(Send("tap LocationColoringDebugView/Speed/Toggle")["ok"]);
    EXPECT_TRUE(spending.SavedInfo().DebugSpeedEnabled);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Using Debug Coloring Speed: True"));
}

}  // namespace
}  // namespace plumerin
