/*
 * Tests the camera rig, the commands that switch it and the fit of the game camera to the board.
 * The fixture builds the rig from the shipped template and drives it by hand, a frame at a time,
 * so blends take a known number of frames. A switch makes one camera active and the current one;
 * turning the cameras off, or asking for a type the rig lacks, leaves none active but keeps the
 * current one. Commands take the rig and a set of targets, while the resizer takes the rig and a
 * source of board bounds and free field.
 */
#include "ui/cameras/camera_commands.h"
#include "ui/cameras/game_camera_resizer.h"

#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumerin {
namespace {

// Reads the template from the source tree, so a change to the shipped rig is tested here as well.
std::string ReadRigTemplate() {
    std::ifstream file(std::filesystem::path(PLUMERIN_SOURCE_DIR) / "assets/packed/Cameras/GameCameraRig.xml");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped rig in a world with its shipped-like defaults, stepped a frame at a time.
class GameCamerasTest : public ::testing::Test {
protected:
    GameCamerasTest() {
        RegisterRenderComponents(_registry);
        _registry.Register<GameCamerasController>("GameCamerasController");
        _registry.Register<RigVirtualCamera>("RigVirtualCamera");
        auto settings = std::make_shared<CamerasDefaultSettings>();
        // Each type gets its own size, 10 plus its number, so types 1 to 6 have 11 to 16. A test
        // can tell from the size whose defaults were applied: the 12 expected of the game camera
        // is 10 + 2.
        for (int type = 1; type <= 6; ++type)
            settings->infos.push_back({.customCameraType = static_cast<CustomCameraTypes>(type),
                                       .cameraPosition = {0, 10, -5},
                                       .orthographicSize = 10.0f + static_cast<float>(type)});
        _container.Bind<CamerasDefaultSettings>().FromInstance(settings);
        // The empty deleter lets the container hand out a scheduler that the fixture owns as a
        // member; without it the last shared pointer would delete that member.
        _container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&_scheduler, [](auto*) {}));
        TemplateLibrary library([](std::string_view) { return std::optional(ReadRigTemplate()); },
                                std::make_shared<Theme>());
        // Instantiate needs the component types registered above, and the library answers with the
        // same rig whatever name it is asked for.
        auto rig = _registry.Instantiate(library.Get("Cameras/GameCameraRig"));
        _scene.Root().AddChild(rig);
        _rig = &Require<GameCamerasController>(*rig, "");
        _rig->Initialize();
        _target = SceneObject::Create("Target");
        _scene.Root().AddChild(_target);
        Frame();
    }
    void Frame() {
        _scheduler.Tick(1.0 / 60.0);
        _world.Update(1.0f / 60.0f);
    }
    // Looks at the children of the scene root's first child, which is the rig because the
    // constructor adds it before the target. Names come in the order of the hierarchy.
    std::vector<std::string> ActiveCameras() const {
        std::vector<std::string> active;
        for (const auto& child : _scene.Root().Children().front()->Children())
            if (child->IsActiveSelf() && child->GetComponent<RigVirtualCamera>()) active.push_back(child->Name());
        return active;
    }

    FrameScheduler _scheduler;
    Container _container;
    // The world is built from the scheduler, and the scene from the world and the container, so
    // these members must keep their order.
    World _world{_scheduler};
    Scene& _scene = _world.AddScene("Main", _container);
    ComponentRegistry _registry;
    GameCamerasController* _rig = nullptr;
    std::shared_ptr<SceneObject> _target;
};

TEST_F(GameCamerasTest, OneTypeIsLiveAtATimeWithItsDefaults) {
    EXPECT_EQ(_rig->CurrentCamera(), nullptr);
    _rig->SwitchToCamera(CustomCameraTypes::Game);
    EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"GameCamera"});
    ASSERT_NE(_rig->CurrentCamera(), nullptr);
    EXPECT_EQ(_rig->CurrentCamera()->CameraType(), CustomCameraTypes::Game);
    EXPECT_FLOAT_EQ(static_cast<RigVirtualCamera*>(_rig->CurrentCamera())->LensOrthographicSize(), 12.0f);

    // The rig has no camera of this type, so the switch turns the others off and finds no
    // replacement.
    _rig->SwitchToCamera(CustomCameraTypes::Unknown);
    EXPECT_TRUE(ActiveCameras().empty());
    EXPECT_EQ(_rig->CurrentCamera()->CameraType(), CustomCameraTypes::Game) << "an absent type keeps the last";

    _rig->SwitchToCamera(CustomCameraTypes::Home);
    _rig->TurnOffCameras();
    EXPECT_TRUE(ActiveCameras().empty());
    EXPECT_EQ(_rig->CurrentCamera()->CameraType(), CustomCameraTypes::Home);
}

TEST_F(GameCamerasTest, OnlyTheSwitchThatAsksForItHoldsItsRunUntilTheBlendEnds) {
    // The first switch has no earlier camera to blend from, so the wait is over at once.
    _rig->SwitchToCamera(CustomCameraTypes::Home);
    Frame();
    auto blendDone = _rig->AwaitCameraBlendFinish();
    EXPECT_TRUE(blendDone.IsDone()) << "no blend, no wait";

    struct Targets final : ICameraTargets {
        Handle<SceneObject> Point;
        Handle<SceneObject> LevelDummyTarget() const override { return Point; }
        Handle<SceneObject> LevelEndCameraTarget() const override { return Point; }
        Handle<SceneObject> ColoringFollowObject() const override { return Point; }
    } targets;
    targets.Point = _target;

    // Construct hands the command its rig and must come before ExecuteCommand.
    SwitchToGameCameraCommand game(targets);
    game.Construct(*_rig);
    auto gameRun = game.ExecuteCommand({});
    // Home was live before this switch, yet the run ends at once, since this command doesn't wait
    // for a blend.
    EXPECT_TRUE(gameRun.IsDone());
    EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"GameCamera"});

    Frame();
    SwitchToColoringActiveCameraCommand coloring(targets);
    coloring.Construct(*_rig);
    auto coloringRun = coloring.ExecuteCommand({});
    EXPECT_FALSE(coloringRun.IsDone());
    // Gives the blend at most 120 frames, which is two seconds of game time, so a blend that never
    // ends fails the test instead of hanging it.
    for (int frame = 0; frame < 120 && !coloringRun.IsDone(); ++frame) Frame();
    EXPECT_TRUE(coloringRun.IsDone());
    // Get rethrows what the run may have thrown; IsDone alone would hide a failure.
    coloringRun.Get();
}

TEST_F(GameCamerasTest, TheHomeStepAimsAtTheLevelTargetTheOffStepStopsEveryCameraAndResetLookLetsGo) {
    // Only the level target is filled, so a home camera that follows _target must have taken it
    // from there.
    struct Targets final : ICameraTargets {
        Handle<SceneObject> Point;
        Handle<SceneObject> LevelDummyTarget() const override { return Point; }
        Handle<SceneObject> LevelEndCameraTarget() const override { return {}; }
        Handle<SceneObject> ColoringFollowObject() const override { return {}; }
    } targets;
    targets.Point = _target;
    SwitchToHomeCameraCommand home(targets);
    home.Construct(*_rig);
    EXPECT_TRUE(home.ExecuteCommand({}).IsDone()) << "it does not wait for the blend";
    EXPECT_EQ(ActiveCameras(), std::vector<std::string>{"HomeCamera"});
    auto& camera = *static_cast<RigVirtualCamera*>(_rig->CurrentCamera());
    // The follow and aim targets are kept by the VirtualCamera on the same object, so they are
    // read there and not from the rig's camera.
    auto& view = *camera.Object().GetComponent<VirtualCamera>();
    EXPECT_EQ(view.FollowTarget().Get(), _target.get());

    camera.ResetLook();
    EXPECT_FALSE(view.FollowTarget());
    EXPECT_FALSE(view.AimTarget());

    TurnOffCamerasCommand off(*_rig);
    EXPECT_TRUE(off.ExecuteCommand({}).IsDone());
    EXPECT_TRUE(ActiveCameras().empty());
    EXPECT_EQ(_rig->CurrentCamera(), &camera) << "the current camera stays named";

    // Lens gives a value to change and set back. The orthographic size is half the height, so 7.5
    // gives a height of 15, and an aspect of 0.5 makes the width 7.5.
    auto lens = _rig->MainCamera().Lens();
    lens.OrthographicSize = 7.5f;
    _rig->MainCamera().SetLens(lens);
    EXPECT_FLOAT_EQ(CameraHelper::OrthographicHeight(_rig->MainCamera()), 15.0f);
    EXPECT_FLOAT_EQ(CameraHelper::OrthographicWidth(_rig->MainCamera(), 0.5f), 7.5f);
}

TEST(GameCameraResizer, FitsTheBoardAndTheHandIntoTheFreeField) {
    const GameCameraResizerConfig config;
    const WorldBox board{{-5, 0, -5}, {5, 1, 5}};
    // The same board in half the field height needs a larger size, 13.6 instead of 11, but not
    // twice as large.
    EXPECT_FLOAT_EQ(FitOrthographicSize(board, {{1, 1}, 0.5f}, config), 11.0f);
    EXPECT_FLOAT_EQ(FitOrthographicSize(board, {{1, 0.5f}, 0.5f}, config), 13.6f);
    // The cell lies between 10 and 12, away from the origin, so the minimum is drawn back to 0
    // while the maximum stays at the cell's corner.
    const auto away = BoardBox({{{10, 0, 10}, {12, 1, 12}}});
    EXPECT_EQ(away.Min, glm::vec3(0.0f)) << "the box always holds the origin";
    EXPECT_EQ(away.Max, glm::vec3(12, 1, 12));
}

TEST_F(GameCamerasTest, TheFitRefusesOffTheGameCameraOrWithoutItsWindow) {
    struct Source final : IGameCameraFitSource {
        // An empty field tells the resizer that the game window is not open.
        std::optional<GameFreeField> Field;
        std::vector<WorldBox> CellBounds() const override { return {{{-5, 0, -5}, {5, 1, 5}}}; }
        std::optional<GameFreeField> FreeField() const override { return Field; }
    } source;
    GameCameraResizer resizer(source, *_rig, std::make_shared<GameCameraResizerConfig>());
    testing::LogCapture log;
    _rig->SwitchToCamera(CustomCameraTypes::Home);
    // The field is given, so the camera type is the only reason left to refuse.
    source.Field = GameFreeField{{1, 1}, 0.5f};
    resizer.Resize().Get();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Camera is not in game mode. Resizing is not possible."));

    _rig->SwitchToCamera(CustomCameraTypes::Game);
    auto* game = static_cast<RigVirtualCamera*>(_rig->CurrentCamera());
    // Now the camera is right and the field is gone. The size must stay at the default 12.
    source.Field.reset();
    resizer.Resize().Get();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Game window is not opened. Resizing is not possible."));
    EXPECT_FLOAT_EQ(game->LensOrthographicSize(), 12.0f);

    // The board and field are those of the plain fit test, so the result is again 11, which also
    // differs from the default 12.
    source.Field = GameFreeField{{1, 1}, 0.5f};
    resizer.Resize().Get();
    EXPECT_FLOAT_EQ(game->LensOrthographicSize(), 11.0f);
}

}  // namespace
}  // namespace plumerin
