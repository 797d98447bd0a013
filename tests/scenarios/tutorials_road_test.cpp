// A new player's tutorials: the first level's lesson, its way out, what a level's end does to it, and the record
// that keeps a finished tutorial from showing again.
#include "app/game.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "board/movement/stack_movement_controller.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/ui/location_coloring_window.h"
#include "contracts/level/level_flow.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/colliders.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "home/tutorials/tutorial_service.h"
#include "level/scene/level_scene_loading_handler.h"
#include "scenarios/playtest_fixture.h"
#include "ui/tutorials/tutorial_views.h"
#include "ui/windows/ui_handler.h"

#include <algorithm>
#include <optional>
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

// The scripted first lesson: of the free cells only the lit one takes a pile, a drop anywhere else comes back
// without counting, and after three placements the lesson ends on its own and unlocks the board.
TEST_F(TutorialsRoadTest, TheFirstLessonPlayedThroughTakesOnlyItsCellAndEndsOnItsOwn) {
    ASSERT_TRUE(Send("await FirstLevelTutorialWindow")["ok"]);
    ASSERT_TRUE(Send("wait 1")["ok"]);
    int placed = 0;
    const auto counting = Game().Resolve<IMoveObserver>().Moved().Connect([&placed](GroundTile&) { ++placed; });
    // The free cells of the board: the one the lesson lights first, then the locked ones.
    const auto freeCells = [&] {
        std::vector<hex::Offset> lit, locked;
        auto* scene = Game().Resolve<ILevelSceneLoadingHandler>().CurrentScene();
        if (!scene) return std::pair{lit, locked};
        for (const auto& cell : scene->View().Grid().GroundTiles()) {
            if (!cell || cell->IsLocked() || !cell->StackPlacingAllowed()) continue;
            const auto* collider = cell->Object().GetComponent<Collider>();
            (collider && collider->IsEnabled() ? lit : locked).push_back(cell->Coordinate());
        }
        return std::pair{lit, locked};
    };
    const auto drop = [&](int slot, hex::Offset at) {
        ASSERT_TRUE(
            Send("drop " + std::to_string(slot) + " " + std::to_string(at.X) + " " + std::to_string(at.Y))["ok"]);
        // The board settles, then the lesson locks its next pair.
        ASSERT_TRUE(Send("rest")["ok"]);
        ASSERT_TRUE(Send("wait 0.5")["ok"]);
    };
    for (int step = 0; step < 3; ++step) {
        const auto [lit, locked] = freeCells();
        ASSERT_EQ(lit.size(), 1u) << "step " << step << ": one cell takes the pile";
        ASSERT_FALSE(locked.empty());
        for (int slot = 0; slot < 3; ++slot) drop(slot, locked.front());
        EXPECT_EQ(placed, step) << "a locked cell takes nothing";
        for (int slot = 0; slot < 3 && placed == step; ++slot) drop(slot, lit.front());
        ASSERT_EQ(placed, step + 1) << "step " << step << ": the lit cell takes the lesson's pile";
        EXPECT_TRUE(Has(Send("state")["windows"], "FirstLevelTutorialWindow"));
    }
    ASSERT_TRUE(Send("wait 5")["ok"]);
    const auto state = Send("state");
    EXPECT_FALSE(Has(state["windows"], "FirstLevelTutorialWindow")) << state.dump();
    EXPECT_TRUE(Completed("Level1"));
    EXPECT_GE(freeCells().first.size(), 2u) << "every free cell takes a pile again";
    EXPECT_EQ(state["errors"].size(), 0u) << state.dump();
}

// Level 2's lesson is advice only: a refused drop leaves it up, one placement on any free cell ends it.
TEST_F(TutorialsRoadTest, TheSecondLevelsLessonEndsWithOnePlacementAnywhere) {
    ReturningWithNoticesSeen(2);
    HomePopUpsSeen();
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    ASSERT_TRUE(Send("tap Play")["ok"]);
    const auto lesson = Send("await GameplayTutorialWindow");
    ASSERT_TRUE(lesson["ok"]) << lesson.dump();
    ASSERT_TRUE(Send("wait 1")["ok"]);
    int placed = 0;
    const auto counting = Game().Resolve<IMoveObserver>().Moved().Connect([&placed](GroundTile&) { ++placed; });
    std::optional<hex::Offset> occupied, free;
    const auto& cells = Game().Resolve<ILevelSceneLoadingHandler>().CurrentScene()->View().Grid().GroundTiles();
    for (const auto& cell : cells) {
        if (!cell || cell->IsLocked()) continue;
        if (cell->IsUsed() && !occupied) occupied = cell->Coordinate();
        if (cell->StackPlacingAllowed() && !free) free = cell->Coordinate();
    }
    ASSERT_TRUE(free.has_value());
    const hex::Offset target = free.value_or(hex::Offset{});
    const auto drop = [&](hex::Offset at) {
        ASSERT_TRUE(Send("drop 0 " + std::to_string(at.X) + " " + std::to_string(at.Y))["ok"]);
        ASSERT_TRUE(Send("wait 1.5")["ok"]);
    };
    if (occupied) {
        drop(*occupied);
        EXPECT_EQ(placed, 0);
        EXPECT_TRUE(Has(Send("state")["windows"], "GameplayTutorialWindow")) << "a refused drop counts nothing";
    }
    drop(target);
    ASSERT_EQ(placed, 1);
    ASSERT_TRUE(Send("wait 1")["ok"]);
    const auto state = Send("state");
    EXPECT_FALSE(Has(state["windows"], "GameplayTutorialWindow")) << state.dump();
    EXPECT_TRUE(Completed("Level2"));
    EXPECT_FALSE(Completed("Level1"));
    EXPECT_EQ(state["errors"].size(), 0u) << state.dump();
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

// The colour button's hand points at the button a moment after the colouring window opens, goes the instant the
// button is pressed without taking the press, and comes back after a release until two objects are coloured.
TEST_F(TutorialsRoadTest, TheColourButtonsHandGoesOnThePressAndStopsComingBackAfterTwoObjects) {
    ReturningWithNoticesSeen(2);
    HomePopUpsSeen();
    WriteSave("LastLevelStateSavedInfo.json", R"({"LevelStateInfo": 3})");
    const auto saved = ReadSave("UserDataSavedInfo.json");
    auto profile = nlohmann::json::parse(saved.empty() ? std::string("{}") : saved);
    profile["LocationCoins"] = 400.0f;
    WriteSave("UserDataSavedInfo.json", profile.dump());
    const auto opened = Send("await LocationColoringWindow");
    ASSERT_TRUE(opened["ok"]) << opened.dump();

    std::shared_ptr<LocationColoringWindow> window;
    ASSERT_TRUE(Game().Resolve<UIHandler>().WindowExists(window));
    auto& press = RequireNode(window->Object(), "SafeArea/Button/Press");
    auto& hint = RequireNode(press, "Hint");
    const auto shown = [&] {
        if (hint.Children().empty()) return false;
        const auto* group = hint.Children().front()->GetComponent<CanvasGroup>();
        return group && group->Alpha > 0.5f;
    };
    const auto completed = [&] {
        auto& game = Game();
        const auto id = game.Resolve<ICurrentColorableLocationInfoHandler>().CurrentColorableLocationInfo().ID;
        return game.Resolve<ICompletedColorableObjectsOnLocationProvider>().GetCompletedObjectsInfo(id).size();
    };
    ASSERT_TRUE(Send("wait 2.5")["ok"]);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(
        press.GetComponent<RectTransform>()->Rect().Contains(hint.GetComponent<RectTransform>()->Rect().Center()));
    EXPECT_TRUE(CanPress(Send("state"), "Press")) << "the hand takes no press";

    // The press colours the first object; the hand is gone at once and back 3 s after the release.
    ASSERT_TRUE(Send("hold Press 0.3")["ok"]);
    EXPECT_FALSE(shown());
    ASSERT_EQ(completed(), 1U);
    ASSERT_TRUE(Send("wait 1.5")["ok"]);
    EXPECT_FALSE(shown());
    ASSERT_TRUE(Send("wait 2.5")["ok"]);
    EXPECT_TRUE(shown());

    for (int hold = 0; hold < 6 && completed() < 2; ++hold) {
        ASSERT_TRUE(Send("hold Press 0.3")["ok"]);
        Send("wait 1");
    }
    ASSERT_EQ(completed(), 2U);
    ASSERT_TRUE(Send("wait 4")["ok"]);
    EXPECT_FALSE(shown()) << "two objects coloured: the button is learnt";
    EXPECT_EQ(Send("state")["errors"].size(), 0u);
}

}  // namespace
}  // namespace plumerin
