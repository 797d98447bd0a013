// The level's screen as a player sees it once banners show: the hand clear of the boosters, the boosters clear of
// the banner, on each shape of board the campaign ships.
#include "app/board_points.h"
#include "app/game.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/di/container.h"
#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "level/ui/game_window.h"
#include "scenarios/playtest_fixture.h"
#include "ui/cameras/game_camera_resizer.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/windows/ui_handler.h"

#include <string>

namespace plumerin {
namespace {

class LevelLayoutTest : public PlaytestTest {
protected:
    // A returning player, past every booster's unlock, whose current level is one that shows the banner.
    void PlayLevel(int index) {
        const auto level = "Level_" + std::to_string(index);
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": )" + std::to_string(index) +
                                                     R"(, "LevelPlayInfos": [], "currentLevelConfig": {"LevelID": ")" +
                                                     level + R"(", "GridDataConfigName": ")" + level + R"("}})");
        WriteSave("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},
            {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
        HomePopUpsSeen();
        ASSERT_TRUE(Send("await HomeWindow")["ok"]);
        ASSERT_TRUE(Send("tap Play")["ok"]);
        const auto rest = Send("rest");
        ASSERT_TRUE(rest["ok"]) << rest.dump();
        // The banner arrives after the level has started; the next layout fits the board again around it.
        ASSERT_TRUE(Send("wait 1")["ok"]);
        Screen().Refresh();
        ASSERT_TRUE(Send("wait 0.5")["ok"]);
        Screen().Refresh();
    }
    Canvas& Screen() { return driver->CurrentGame().Screen(); }
    static UiRect RectOf(SceneObject& root, const std::string& path) {
        return Require<RectTransform>(root, path).Rect();
    }
};

TEST_F(LevelLayoutTest, TheHandStaysAboveTheBoostersAndTheBoostersAboveTheBanner) {
    // Level 10 is the first with a banner and of the narrow kind of board, whose depth sets the camera's size; level
    // 11 is of the wide kind, whose width does.
    for (const int index : {10, 11}) {
        SCOPED_TRACE("level " + std::to_string(index));
        ASSERT_NO_FATAL_FAILURE(PlayLevel(index));
        auto* banner = Screen().Object().FindChild("HouseBanner");
        ASSERT_NE(banner, nullptr) << "no banner on level " << index;
        std::shared_ptr<GameWindow> window;
        ASSERT_TRUE(Game().Resolve<UIHandler>().WindowExists(window));
        const auto boosters = RectOf(window->Object(), "SafeArea/Boosters/Row");
        EXPECT_LE(boosters.Bottom(), RectOf(*banner, "").Y);

        // The camera is fitted to the free field as it is with the banner, not as it was before.
        const auto field = Game().Resolve<IGameCameraFitSource>().FreeField();
        ASSERT_TRUE(field.has_value());
        const auto fitted = FitOrthographicSize(BoardBox(Game().Resolve<IGameCameraFitSource>().CellBounds()), *field,
                                                Game().Resolve<GameCameraResizerConfig>());
        const auto* camera = dynamic_cast<RigVirtualCamera*>(Game().Resolve<IGameCamerasController>().CurrentCamera());
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->LensOrthographicSize(), fitted);

        const auto& view = *Game().Resolve<ILevelViewProvider>().GetLevelView();
        for (int slot = 0; slot < 3; ++slot) {
            // The front rim of the slot's pile, nearest the player and so lowest on the screen.
            const auto rim =
                WindowPixelOf(driver->CurrentGame(), SlotWorldPoint(view, slot) - glm::vec3(0.0f, 0.0f, 1.0f));
            EXPECT_LT(Screen().ToDesign(rim).y, boosters.Y) << "slot " << slot;
        }
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
