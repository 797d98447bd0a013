// The leagues as a player meets them: the first league from the home bar, a won level that lifts the player's row,
// and a league that ends, pays and leads to the next.
#include "economy/inventory/inventory_controller.h"
#include "economy/leagues/leaderboard_views.h"
#include "economy/leagues/tournament_service.h"
#include "engine/gui/canvas_group.h"
#include "engine/scene/component_registry.h"
#include "level/ui/level_end/leagues_gameplay_window.h"
#include "scenarios/playtest_fixture.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <string>

namespace plumerin {
namespace {

// Seven cells: piles of nine in six colours around a free middle, so the first drop in the middle merges,
// clears and wins whatever the hand holds; two free cells above and below give it a shipped board's depth, which
// the level scene's hand is placed for.
constexpr const char* OneDropWinLevel = R"({"GridItemList": [
    {"Position": {"X": 0, "Y": 0}},
    {"Position": {"X": 0, "Y": 3.9}},
    {"Position": {"X": 0, "Y": -3.9}},
    {"Position": {"X": -1.68875, "Y": 0.975}, "TileStackData": {"StackDataList": [{"ColorID": 0, "StackSize": 9}]}},
    {"Position": {"X": 0, "Y": 1.95}, "TileStackData": {"StackDataList": [{"ColorID": 1, "StackSize": 9}]}},
    {"Position": {"X": 1.68875, "Y": 0.975}, "TileStackData": {"StackDataList": [{"ColorID": 2, "StackSize": 9}]}},
    {"Position": {"X": 1.68875, "Y": -0.975}, "TileStackData": {"StackDataList": [{"ColorID": 3, "StackSize": 9}]}},
    {"Position": {"X": 0, "Y": -1.95}, "TileStackData": {"StackDataList": [{"ColorID": 4, "StackSize": 9}]}},
    {"Position": {"X": -1.68875, "Y": -0.975}, "TileStackData": {"StackDataList": [{"ColorID": 5, "StackSize": 9}]}}],
    "Objectives": [{"Type": 0, "ColorID": 0, "Amount": 5}]})";

bool HasText(const nlohmann::json& state, const std::string& text) {
    return std::find(state["texts"].begin(), state["texts"].end(), text) != state["texts"].end();
}

class LeaguesRoadTest : public PlaytestTest {
protected:
    // A player past the leagues' unlock level, on a level that one drop wins.
    PlaytestOptions AtLevel20() {
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
        auto options = Options();
        options.RemoteValues = Publish("Level_20_RELEASE.json", OneDropWinLevel);
        return options;
    }
    ITournamentService& Leagues() { return Game().Resolve<ITournamentService>(); }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    LeaderboardSectionView* List() {
        std::shared_ptr<UIWindow> window;
        auto& windows = Game().Resolve<UIHandler>();
        if (!windows.WindowExists(windows.CurrentWindow()->WindowType(), window)) return nullptr;
        return window->Object().GetComponentInChildren<LeaderboardSectionView>();
    }
};

TEST_F(LeaguesRoadTest, AWinLiftsThePlayersRowToItsNewPlaceWithTheRise) {
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    const auto tapped = Send("tap Leagues");
    ASSERT_TRUE(tapped["ok"]) << tapped.dump();
    ASSERT_TRUE(Send("await LeaguesWindow")["ok"]);
    EXPECT_TRUE(Sent(tapped, "enter_next") || Sent(Send("state"), "enter_next"));
    const auto before = Leagues().GetTournamentData();
    ASSERT_TRUE(before->Current);
    EXPECT_EQ(before->Current->Id, "Sprout");
    EXPECT_EQ(before->Rank, 15) << "no point yet: ahead of the bots that have none";
    auto league = Send("state");
    EXPECT_TRUE(HasText(league, "Sprout League")) << league.dump();
    EXPECT_TRUE(league["errors"].empty()) << league.dump();

    ASSERT_TRUE(Send("tap Home")["ok"]);
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(Send("tap Play")["ok"]);
    ASSERT_TRUE(Send("rest")["ok"]);
    const auto dropped = Send("drop 0 0 0");
    ASSERT_TRUE(dropped["ok"]) << dropped.dump();
    const auto won = Send("await LeaguesGameplayWindow");
    ASSERT_TRUE(won["ok"]) << won.dump();

    const auto after = Leagues().GetTournamentData();
    EXPECT_EQ(after->Save->Score, 1);
    EXPECT_EQ(after->PreviousRank, 15);
    EXPECT_EQ(after->Rank, 9);
    // The rise: the row waits hidden at its new place while a copy of it travels there from the old one.
    auto* list = List();
    ASSERT_NE(list, nullptr);
    bool hiddenDuringTheRise = false;
    for (int step = 0; step < 30 && !hiddenDuringTheRise; ++step) {
        Send("wait 0.05");
        for (auto* row : list->Object().GetComponentsInChildren<LeaderboardCellView>())
            if (row->Record().Rank == 9 && Require<CanvasGroup>(row->Object(), "").Alpha == 0.0f)
                hiddenDuringTheRise = true;
    }
    EXPECT_TRUE(hiddenDuringTheRise) << "the player's row never gave way to the rising copy";
    Send("wait 3");
    bool shownAtNine = false;
    for (auto* row : list->Object().GetComponentsInChildren<LeaderboardCellView>())
        shownAtNine = shownAtNine || (row->Record().Rank == 9 && Require<CanvasGroup>(row->Object(), "").Alpha == 1.0f);
    EXPECT_TRUE(shownAtNine) << "the row settles at its new place";

    const auto state = Send("state");
    EXPECT_TRUE(HasText(state, "9")) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    ASSERT_TRUE(Send("tap Next")["ok"]);
    ASSERT_TRUE(ReachHome());
    EXPECT_FALSE(Shows(Send("state"), "LeaguesGameplayWindow"));
}

// The window goes while the risen row's copy shrinks back into its place: the copy's going ends its tween, and the
// list stops there rather than show rows that went with the window.
TEST_F(LeaguesRoadTest, AWindowClosedAsTheRiseEndsTakesTheRiseWithIt) {
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(Send("tap Leagues")["ok"]);
    ASSERT_TRUE(Send("await LeaguesWindow")["ok"]);
    ASSERT_TRUE(Send("tap Home")["ok"]);
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(Send("tap Play")["ok"]);
    ASSERT_TRUE(Send("rest")["ok"]);
    ASSERT_TRUE(Send("drop 0 0 0")["ok"]);
    ASSERT_TRUE(Send("await LeaguesGameplayWindow")["ok"]);
    auto* list = List();
    ASSERT_NE(list, nullptr);
    // The copy is the row of the player's rank that shows while the player's own row is hidden.
    const auto copyScale = [list]() -> float {
        for (auto* row : list->Object().GetComponentsInChildren<LeaderboardCellView>())
            if (row->Record().Rank == 9 && Require<CanvasGroup>(row->Object(), "").Alpha == 1.0f &&
                row->Object().GetTransform().LocalScale().x != 1.0f)
                return row->Object().GetTransform().LocalScale().x;
        return 1.0f;
    };
    bool shrinking = false;
    float last = 1.0f;
    for (int step = 0; !shrinking && step < 30 * 60; ++step) {
        driver->Advance(1.0 / 60.0);
        const float scale = copyScale();
        shrinking = scale > 1.0f && scale < last;
        last = scale;
    }
    ASSERT_TRUE(shrinking) << "the copy never shrank back";
    Detach(Game().Resolve<UIHandler>().CloseWindow<LeaguesGameplayWindow>(true));
    Send("wait 2");
    const auto errors = Send("state")["errors"];
    EXPECT_TRUE(errors.empty()) << errors.dump();
}

// Fifty points near the end of a three-day league: the clock runs it out, the player opens first place's prize
// in the chest and the next league, one higher, starts with the window.
TEST_F(LeaguesRoadTest, ALeagueEndsWithTheClockPaysAndLeadsToTheNext) {
    std::string bots;
    for (int i = 0; i < 29; ++i)
        bots += std::string(i ? "," : "") + R"({"Username":"Rival)" + std::to_string(i) +
                R"(","AvatarID":1,"AvatarFrameID":0})";
    WriteSave("TournamentSave.json", R"({"LeagueId":"Sprout","Score":50,"StartDate":"2026-03-07T14:00:00Z",)"
                                     R"("EndDate":"2026-03-10T14:00:00Z","Bots":[)" +
                                         bots + "]}");
    Start(AtLevel20());
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(Send("clock 7200")["ok"]);
    ASSERT_TRUE(Send("tap Leagues")["ok"]);
    ASSERT_TRUE(Send("await LeaguesWindow")["ok"]);
    Send("wait 1");
    auto ended = Send("state");
    EXPECT_TRUE(HasText(ended, "League over!")) << ended.dump();
    EXPECT_TRUE(HasText(ended, "Clover League")) << "first place goes up a league";
    const auto data = Leagues().GetTournamentData();
    EXPECT_EQ(data->Rank, 1);
    ASSERT_TRUE(data->HasRewards());

    const int coins = Coins();
    ASSERT_TRUE(Send("tap Continue")["ok"]);
    auto claim = Send("state");
    EXPECT_TRUE(HasText(claim, "Your rewards")) << claim.dump();
    const auto collected = Send("tap Collect");
    ASSERT_TRUE(collected["ok"]) << collected.dump();
    Send("tap Collect");
    ASSERT_TRUE(Send("await ChestOpenAnimationWindow")["ok"]);
    EXPECT_EQ(Coins(), coins) << "the prizes are paid once the chest has been closed";
    EXPECT_EQ(Leagues().GetTournamentData()->Current->Id, "Sprout") << "and only then does the next league start";
    bool closed = false;
    for (int step = 0; step < 40 && !closed; ++step) {
        Send("wait 0.5");
        const auto state = Send("state");
        closed = std::find(state["windows"].begin(), state["windows"].end(), "ChestOpenAnimationWindow") ==
                 state["windows"].end();
        if (!closed && !state["blocked"]) Send("tap-at 270 480");
    }
    ASSERT_TRUE(closed) << "a tap closes the chest";
    Send("wait 1");
    EXPECT_EQ(Coins(), coins + 20 + 150) << "the place's rewards and first place's extra, once";

    const auto next = Leagues().GetTournamentData();
    ASSERT_TRUE(next->Current);
    EXPECT_EQ(next->Current->Id, "Clover");
    EXPECT_EQ(next->Save->Score, 0);
    const auto running = Send("state");
    EXPECT_TRUE(HasText(running, "Clover League")) << running.dump();
    EXPECT_FALSE(HasText(running, "League over!")) << running.dump();
    EXPECT_TRUE(running["errors"].empty()) << running.dump();
    EXPECT_NE(ReadSave("TournamentSave.json").find(R"("LeagueId":"Clover")"), std::string::npos);
}

}  // namespace
}  // namespace plumerin
