// The debug panel, reached only through the driver: its tabs show their own pages, and the pages change the game
// as a developer expects, refusing what names no level or no number.
#include "contracts/level/level_data.h"
#include "contracts/progression/battle_pass.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "playtest_fixture.h"
#include "support/log_capture.h"

#include <algorithm>

namespace plumerin {
namespace {

class DebugPanelRoadTest : public PlaytestTest {
protected:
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
        const auto state = Send("state");
        for (const std::string text : state["texts"])
            if (text.ends_with("DebugView")) pages.push_back(text);
        return pages;
    }
    int LevelIndex() { return Game().Resolve<ILevelDataHandler>().SavedInfo()->currentLevelIndex; }
    void TypeLevel(const std::string& text) {
        ASSERT_TRUE(Send("tap LevelFlowDebugView/Level")["ok"]);
        for (int i = 0; i < 6; ++i) Send("key backspace");
        if (!text.empty()) Send("type " + text);
    }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
};

TEST_F(DebugPanelRoadTest, EachTabShowsItsPagesByPriority) {
    OpenPanel();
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
    for (int i = 0; i < 4; ++i) Send("key backspace");
    Send("type 25");
    EXPECT_TRUE(Send("tap InventoryDebugView/Buttons/Add")["ok"]);
    EXPECT_EQ(Coins(), before + 25);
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
    const auto stage = pass.SavedInfo()->CurrentStageIndex;
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Stage")["ok"]);
    EXPECT_EQ(pass.SavedInfo()->CurrentStageIndex, stage + 1);
    EXPECT_EQ(pass.SavedInfo()->CurrentResourceLevelsCount, 0);
    ASSERT_GT(pass.GetConfigInfoForStage(stage + 1)->Resources, 1);
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Win")["ok"]);
    EXPECT_EQ(pass.SavedInfo()->CurrentStageIndex, stage + 1);
    EXPECT_EQ(pass.SavedInfo()->CurrentResourceLevelsCount, 1);
    EXPECT_TRUE(Send("tap BattlePassDebugView/Buttons/Open")["ok"]);
    EXPECT_TRUE(Send("await BattlePassWindow")["ok"]);
    EXPECT_TRUE(Send("state")["errors"].empty()) << Send("state").dump();
}

}  // namespace
}  // namespace plumerin
