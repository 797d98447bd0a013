/*
 * Runs one board inside a full game object and drives it by fixed frames, so a mouse, a script or
 * a test sees the same steps. The constructor swaps level play's services for in-memory ones; Play
 * and Resume then fill the save and hand over to Build, while Generate opens a separate scene that
 * has no hand. Pointer calls, script commands and waits all reach the game through Advance, which
 * also moves the clock that stamps the pointer events. Build or Generate has to come first, since
 * the pixel lookups need a level view and Generation needs its scene.
 */
#include "app/board_preview/board_preview.h"

#include "app/board_points.h"
#include "app/board_preview/preview_services.h"
#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generation_config.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/hand/hand_holder.h"
#include "board/installers/stacking_installer.h"
#include "board/level_view/board_generation_scene.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/car_blockers.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/movement/stack_movement_controller.h"
#include "board/objectives/objectives_handler.h"
#include "board/records/grid_validation.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_color_config.h"
#include "board/tiles/tile_interaction.h"
#include "board/tiles/tile_stack.h"
#include "economy/ads/ad_signals.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/canvas.h"
#include "engine/gui/label.h"
#include "engine/platform/file_system.h"
#include "engine/platform/image_file.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"
#include "engine/scene/component_registry.h"
#include "home/top_panel/top_panel_controller.h"
#include "level/boosters/boosters_config.h"
#include "level/boosters/boosters_installer.h"
#include "ui/cameras/game_camera_resizer.h"
#include "ui/cameras/game_cameras_controller.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace plumerin {
namespace {

// An existing path wins over a packed name. Otherwise "Level_1" is looked up as
// Configs/Remote/GridData/Level_1_RELEASE.json, and a failed read throws with the reason attached.
std::string LevelText(const std::string& level, const AssetStore& assets) {
    if (std::filesystem::exists(level)) {
        auto text = ReadFile(level);
        if (!text) throw std::runtime_error(level + ": " + text.Error());
        return std::move(text).Value();
    }
    const std::string name = "Configs/Remote/GridData/" + level + "_RELEASE.json";
    auto text = assets.ReadText(name);
    if (!text.Ok()) throw std::runtime_error("no level file or packed level " + level + ": " + text.Error());
    return std::move(text).Value();
}

// Half the view height that shows every cell with a cell's margin, on this screen's shape.
float FittingSize(const GridGenerator& grid, float aspect) {
    // Both corners start at the origin, so the measured box takes in the origin too: cells from x
    // 2 to x 6 give a box from 0 to 6, not 2 to 6.
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    // The board lies flat, so world x and z become the width and height of the view.
    for (const auto& cell : grid.GroundTiles()) {
        const glm::vec3 at = cell->GetTransform().Position();
        low = glm::min(low, glm::vec2(at.x, at.z));
        high = glm::max(high, glm::vec2(at.x, at.z));
    }
    // Four units over the whole extent leave two on each side when the box is centred in the view.
    const glm::vec2 size = high - low + glm::vec2(4.0f);
    // An orthographic size is half the view's height, so a width is first turned into the height
    // it needs. With a size of 10 by 12 and an aspect of 0.5, the width asks for 20, which beats
    // 12, and the result is 10.
    return std::max(size.x / aspect, size.y) * 0.5f;
}

}  // namespace

// Parse errors and a JSON null are turned away before Get takes the record, and the grid is then
// checked against the project's own grid and tile colours, so the project container has to be
// built already.
std::shared_ptr<GridData> LoadPreviewLevel(const std::string& level, Container& project) {
    auto record = FromJson<GridData>(LevelText(level, project.Resolve<AssetStore>()));
    if (record.IsError()) throw std::runtime_error(level + ": " + record.Error());
    if (record.IsNull()) throw std::runtime_error(level + ": holds null, not a level");
    auto grid = std::make_shared<GridData>(std::move(record).Get());
    RequireValidGridData(*grid, project.Resolve<GridGenerationConfig>().MakeGrid(), project.Resolve<TileColorConfig>(),
                         level);
    return grid;
}

// The save and the coins counter are made in the initialiser list, ahead of the game, because the
// bindings handed to the game below use the save.
BoardPreview::BoardPreview(BoardPreviewOptions options, Window* window)
    : _options(std::move(options)),
      _window(window),
      _save(std::make_shared<PreviewGameStateSave>()),
      _coins(std::make_unique<PreviewCoinsCounter>()) {
    GameOptions game;
    game.DataFolder = _options.DataFolder;
    game.PackedAssets = _options.PackedAssets;
    game.AssetsOverride = _options.AssetsOverride;
    // No first scene is named, since Build and Generate open their own.
    game.FirstScene.clear();
    game.Silent = _options.Silent;
    game.ScreenSize = _options.Size;
    game.Seed = _options.Seed;
    // The board is played here without level play, whose services the preview keeps in memory instead, and so
    // without the leagues that count its wins and the colouring that spends its coins.
    game.LeftOutInstallers = {
        "StackingInstaller",  "LevelFlowInstaller",   "LevelRoadInstaller",           "BoostersInstaller",
        "SkipLevelInstaller", "TournamentsInstaller", "LocationColoringFlowInstaller"};
    // A caller's names are added to the list above and cannot take one off it.
    game.LeftOutInstallers.insert(game.LeftOutInstallers.end(), _options.LeftOutInstallers.begin(),
                                  _options.LeftOutInstallers.end());
    if (_options.Ads) game.Ads.Fill = *_options.Ads;
    // The callback holds this and reads _save and _options through it, so the preview has to stay
    // at one address while the game may call it; the deleted copies keep it there.
    game.ExtraBindings = [this](Container& container) {
        StackingInstaller().InstallBindings(container);
        container.Bind<IGameStatsProvider>().FromInstance(std::make_shared<PreviewGameStats>());
        // One object answers to all three types, so what Play or Resume puts into _save is the
        // very save the board reads and changes.
        container.Bind<IGameStateSaveManager, ILevelProgressSaver, PreviewGameStateSave>().FromInstance(_save);
        BoostersInstaller().InstallBindings(container);
        container.Bind<IGameCameraFitSource, PreviewFitSource>()
            .FromMethod([](Container& owner) {
                return std::make_shared<PreviewFitSource>(owner.Resolve<ILevelViewProvider>(),
                                                          owner.Resolve<BoardRaycaster>());
            })
            .AsSingle()
            // Over the game's own fit, which reads the level window the preview does not open.
            .WhenInjectedInto<GameCameraResizer>();
        // The saved index and the level data handler share one instance and therefore cannot
        // disagree about the level.
        container.Bind<ISavedLevelIndex, ILevelDataHandler, PreviewLevelIndex>().FromInstance(
            std::make_shared<PreviewLevelIndex>(_options.LevelIndex));
        if (_options.ExtraBindings) _options.ExtraBindings(container);
        // Level play binds the level's analytics once it is built; until then the preview reads its own.
        if (!container.HasBinding<IGameFieldAnalyticsService>()) {
            container.Bind<ILevelAnalyticsReadings>()
                .FromMethod([](Container& owner) {
                    return std::make_shared<PreviewLevelReadings>(owner.Resolve<ISavedLevelIndex>(),
                                                                  owner.Resolve<IGameStatsProvider>(),
                                                                  owner.Resolve<ILocationCoinsHandler>());
                })
                .AsSingle();
            container.Bind<IGameFieldAnalyticsService>().To<GameFieldAnalyticsService>().AsSingle();
        }
    };
    _game = std::make_unique<Game>(game, window);
    auto& project = _game->ProjectContainer();
    // The start-up sets the inventory up from the remote first-run counts; the preview starts from its save.
    project.Resolve<IInventoryController>().Initialize({});
    // Fired after the game is built, when the bus can be resolved, and only when an ads mode was
    // chosen.
    if (_options.Ads) project.Resolve<SignalBus>().Fire(InitializeAdsSignal{});
    // The counter is optional: without this template the preview runs with no coins label and
    // leaves the top panel as it is.
    if (project.Resolve<TemplateLibrary>().Exists("BoardPreview/Hud")) {
        auto hud = project.Resolve<ComponentRegistry>().Instantiate(
            project.Resolve<TemplateLibrary>().Get("BoardPreview/Hud"));
        _game->Screen().Object().AddChild(hud);
        _coins->ShowIn(project.Resolve<ILocationCoinsHandler>(), Require<Label>(*hud, "Score/Value"));
        // The preview's counter stands where the home's coins and lives would: no window opens to set that bar up.
        project.Resolve<TopPanelController>().Object().SetActive(false);
    }
}

// The scenes' closing tasks are detached and given one frame to run while the game still exists.
// The scenes are then released ahead of the game, whose container they were opened with.
BoardPreview::~BoardPreview() {
    if (_level) Detach(_level->Close());
    if (_generation) Detach(_generation->Close());
    if (_level || _generation) _game->OnFrame(Step);
    _level.reset();
    _generation.reset();
    _game.reset();
}

// Throws when only the generation scene, or nothing at all, is open, so the pixel lookups fail
// with a message and not on a null level.
TemplateGameLevelView& BoardPreview::View() const {
    if (!_level) throw std::runtime_error("no level is played: the board-generation scene has no hand");
    return _level->View();
}

// The null hand makes Build deal a new one.
void BoardPreview::Play(std::shared_ptr<GridData> level) {
    _save->TakeLevelData(level);
    Build(level, nullptr);
}

// The board and hand pointers are copied out first because the save is moved from below. A save
// without a board throws before TakeSaved, which leaves the preview's current save untouched.
void BoardPreview::Resume(GameStateSaveData saved) {
    const auto level = saved.GridData;
    const auto hand = saved.HandData;
    if (!level) throw std::runtime_error("the save holds no board to resume");
    _save->TakeSaved(std::move(saved));
    Build(level, hand);
}

// The caller fills _save first, since the progress seeded here is read from it. The grid comes
// before the hand, locks, cars and objectives, and the player's input is switched on last.
void BoardPreview::Build(const std::shared_ptr<GridData>& level, const std::shared_ptr<HandData>& hand) {
    auto& project = Project();
    // A level already shown gets one frame to run its closing before the next scene opens.
    if (_level) {
        Detach(_level->Close());
        Advance(Step);
    }
    _level = LevelScene::Open(project, "Scenes/LevelScene_01");
    auto& view = _level->View();
    view.Grid().GenerateGridFromData(level);
    view.Hand().Setup(level->HandGenerationSettings);
    // Seeds the objective progress in the save before ObjectivesHandler is brought up to the level
    // further down.
    _save->UpdateDataToCurrentLevel();
    project.Resolve<LockedTilesController>().Setup();
    project.Resolve<IRocketTilesHandler>().Reset();
    project.Resolve<ICarTilesHandler>().CacheCurrentCarsInfo();
    project.Resolve<ObjectivesHandler>().UpdateDataToCurrentLevel();
    auto& cameras = project.Resolve<IGameCamerasController>();
    cameras.SwitchToCamera(CustomCameraTypes::Game);
    cameras.CurrentCamera()->FollowTarget(Handle<SceneObject>(&view.DummyTargetTransform()));
    cameras.CurrentCamera()->LookAtTarget(Handle<SceneObject>(&view.DummyTargetTransform()));
    Advance(Step);
    Detach(project.Resolve<IGameCameraResizer>().Resize());
    // A saved hand without a single tile is treated like no hand and dealt anew, so a resumed
    // board does not start with empty slots.
    if (hand && hand->HasAnyTile())
        view.Hand().GenerateHandFromData(hand);
    else
        view.Hand().GenerateHand();
    // The camera blends onto the board first; a first move then lands where it is aimed.
    Advance(1.5);
    project.Resolve<IStackMovementController>().EnableMovement();
    project.Resolve<ITileTapController>().EnableTapping();
}

// A file goes through the same reading and checks as a played level, while a plain name is left to
// the scene's own lookup. This leaves _level alone, so View still throws if no level was played.
void BoardPreview::Generate(const std::string& level) {
    auto& project = Project();
    if (_generation) Detach(_generation->Close());
    _generation = BoardGenerationScene::Open(project, "Scenes/BoardGenerationScene");
    if (std::filesystem::exists(level)) {
        _generation->Generate(LoadPreviewLevel(level, project));
    } else {
        auto generated = _generation->Generate(level);
        generated.Get();
    }
    auto& cameras = project.Resolve<IGameCamerasController>();
    cameras.SwitchToCamera(CustomCameraTypes::Game);
    const Handle<SceneObject> target(&_generation->Find("CameraTarget"));
    cameras.CurrentCamera()->FollowTarget(target);
    cameras.CurrentCamera()->LookAtTarget(target);
    // Set after the switch, so the game camera is the one sized. The size is worked out from this
    // scene's own cells, where Build asks the resizer, whose fit source goes through the level
    // view provider.
    cameras.CurrentCamera()->SetLensOrthographicSize(
        FittingSize(_generation->Grid(), project.Resolve<BoardRaycaster>().Aspect()));
    Advance(1.5);
}

void BoardPreview::Advance(double seconds) {
    for (double left = seconds; left > 1e-9; left -= Step) {
        // The clock moves even when no pointer event is sent, so the time between two events
        // includes the waits between them.
        _time += Step;
        _game->OnFrame(Step);
    }
}

glm::vec2 BoardPreview::SlotPixel(int slot) const { return WindowPixelOf(*_game, SlotWorldPoint(View(), slot)); }

glm::vec2 BoardPreview::CellPixel(int column, int row) const {
    return WindowPixelOf(*_game, CellWorldPoint(View(), column, row));
}

// The last tile in the list is the top one. Its own position is used without the lift that
// CellPixel adds, since the tile is already where the tap should land.
glm::vec2 BoardPreview::PilePixel(int column, int row) const {
    auto* cell = View().Grid().FindCell({column, row});
    if (!cell) throw std::runtime_error(Format("no cell at {0} {1}", column, row));
    const auto& tiles = cell->Stack().TilesList();
    if (tiles.empty()) return CellPixel(column, row);
    return WindowPixelOf(*_game, tiles.back()->GetTransform().Position());
}

// Remembers the position, which lets Release go without one and MoveTo start where the last event
// ended. The event carries the time before the step that follows it, so two events in a row are
// one step apart.
void BoardPreview::Pointer(int phase, glm::vec2 at) {
    _pointer = at;
    _game->OnInput(PointerEvent{static_cast<PointerPhase>(phase), 1, at, {}, _time});
    Advance(Step);
}

void BoardPreview::Press(glm::vec2 at) { Pointer(static_cast<int>(PointerPhase::Down), at); }

// Splits the way evenly and ends on the target: from 100 to 220 in 12 steps moves 10 pixels at a
// time. With zero steps no event is sent and the pointer stays where it was.
void BoardPreview::MoveTo(glm::vec2 to, int steps) {
    const glm::vec2 from = _pointer;
    for (int i = 1; i <= steps; ++i)
        Pointer(static_cast<int>(PointerPhase::Move),
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

void BoardPreview::Release() { Pointer(static_cast<int>(PointerPhase::Up), _pointer); }

// Both ends are measured before the press, while the pile still rests in its slot. A share below 1
// returns with the pointer still down, and a later Release has to end the drag.
void BoardPreview::Drag(int slot, int column, int row, float share) {
    const glm::vec2 from = SlotPixel(slot);
    const glm::vec2 to = CellPixel(column, row);
    Press(from);
    MoveTo(from + (to - from) * share, 12);
    // Nine frames at the end of the path, before a full drag lets go.
    Advance(0.15);
    if (share >= 1.0f) Release();
}

// Aims at the cell itself whatever is piled on it; the tap-cell command aims at the top tile
// instead.
void BoardPreview::Tap(int column, int row) {
    Press(CellPixel(column, row));
    Release();
}

// Draws without stepping the game, so taking a picture does not change what happens next. The size
// read back is the drawable one in real pixels, which can differ from the window's size on a dense
// display.
void BoardPreview::Shot(const std::filesystem::path& file) {
    if (!_window) throw std::runtime_error("a screenshot needs a window");
    _game->OnDraw();
    SavePng(ReadFramebuffer(0, _window->DrawableSize()), file);
    std::printf("wrote %s\n", file.string().c_str());
}

// Takes the first word as the verb and reads the rest by type. A missing number keeps its default,
// so "tap 2" means column 2, row 0, and a lone "wait" passes no time. An empty command does
// nothing, which allows a trailing ';', while an unknown verb throws.
void BoardPreview::Command(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb.empty()) return;
    if (verb == "wait") {
        double seconds = 0.0;
        words >> seconds;
        Advance(seconds);
    } else if (verb == "shot") {
        std::string file;
        words >> file;
        Shot(file);
    } else if (verb == "drop" || verb == "carry") {
        int slot = 0;
        int column = 0;
        int row = 0;
        float share = 1.0f;
        words >> slot >> column >> row;
        // A share is read for carry alone. "carry 0 2 3" keeps the default of 1, which the cap
        // below turns into 0.99, just under the 1 at which Drag lets go.
        if (verb == "carry") words >> share;
        // A carry never arrives, so the pile stays in the air for the picture.
        Drag(slot, column, row, verb == "drop" ? 1.0f : std::min(share, 0.99f));
    } else if (verb == "release") {
        Release();
    } else if (verb == "booster") {
        std::string name;
        words >> name;
        UseBooster(name);
    } else if (verb == "exit") {
        Project().Resolve<IBoostersController>().CancelBoosterMode();
        Advance(Step);
    } else if (verb == "tap-cell") {
        int column = 0;
        int row = 0;
        words >> column >> row;
        Press(PilePixel(column, row));
        Release();
    } else if (verb == "lift") {
        // Holds a cell's pile and carries it a share of the way to another cell, as the swap booster takes it.
        int column = 0;
        int row = 0;
        int toColumn = 0;
        int toRow = 0;
        float share = 1.0f;
        words >> column >> row >> toColumn >> toRow >> share;
        // Measured before the press, since holding the pile may move its top tile.
        const glm::vec2 from = PilePixel(column, row);
        Press(from);
        MoveTo(from + (CellPixel(toColumn, toRow) - from) * share, 12);
        // The pointer stays down here, so the script needs a "release" to put the pile down.
        Advance(0.15);
    } else if (verb == "tap") {
        int column = 0;
        int row = 0;
        words >> column >> row;
        Tap(column, row);
    } else {
        throw std::runtime_error("unknown command '" + verb + "'");
    }
}

// An unknown name throws before the inventory is touched.
void BoardPreview::UseBooster(const std::string& name) {
    const auto type = ParseEnum<BoosterType>(name);
    if (!type) throw std::runtime_error("no booster '" + name + "': Hammer, SwapPiles or SwitchHand");
    auto& inventory = Project().Resolve<IInventoryController>();
    const auto member = Project().Resolve<BoostersConfig>().GetInventoryType(*type);
    // Tops up only an empty stock: a count of 0 becomes 1, and a count of 3 stays 3.
    if (inventory.GetInventoryMemberCount(member) <= 0) inventory.IncreaseInventoryMember(member, 1);
    // The task is not waited for, so the script's next commands can act while the booster runs.
    Detach(Project().Resolve<IBoostersController>().UseBooster(*type));
    Advance(Step);
}

// Runs the commands in order, and one that throws stops the rest. In "drop 0 1 2; wait 0.5" the
// space after ';' is skipped when the verb is read. A line break counts as a space too and does
// not end a command.
void BoardPreview::Run(const std::string& script) {
    std::istringstream commands(script);
    for (std::string line; std::getline(commands, line, ';');) Command(line);
}

}  // namespace plumerin
