/*
 * Keeps a queue of level scene copies and a pointer to the newest. Preload adds a copy and marks
 * it loaded a frame later, activation opens its scene, the board setup then reports the board
 * built or failed, and unload takes the oldest copy. A restart can have two copies queued at once,
 * so status is read from the newest while unloading works from the other end. The camera classes
 * below look the level view up on each call and store no view of their own.
 */
#include "level/scene/level_scene_loading_handler.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/scene/template.h"

#include <stdexcept>

namespace plumerin {

LevelSceneLoadingHandler::LevelSceneLoadingHandler(Container& project, FrameScheduler& scheduler)
    : _project(project), _scheduler(scheduler) {}

LevelSceneLoadingHandler::~LevelSceneLoadingHandler() {
    // At shutdown the scenes go with the world; only their services are stopped here.
    for (auto& copy : _loadedSceneInstances) copy->Scene.reset();
}

// Loaded alone is not enough: Scene is null until activation, and BoardBuilt stays false until the
// board setup has finished.
bool LevelSceneLoadingHandler::IsCurrentSceneLoaded() const {
    return _latest && !_latest->Unloaded && _latest->Scene && _latest->BoardBuilt;
}

bool LevelSceneLoadingHandler::HasCurrentSceneFailed() const { return _latest && _latest->Failed; }

LevelScene* LevelSceneLoadingHandler::CurrentScene() const {
    return _latest && !_latest->Unloaded ? _latest->Scene.get() : nullptr;
}

void LevelSceneLoadingHandler::MarkBoardBuilt() {
    if (_latest) _latest->BoardBuilt = true;
}

void LevelSceneLoadingHandler::MarkBoardFailed() {
    if (_latest) _latest->Failed = true;
}

Task<void> LevelSceneLoadingHandler::PreloadLevelScene() {
    auto copy = std::make_shared<Copy>();
    // With copy A in play, a restart leaves the queue as A, B and _latest at B, so the next unload
    // pops A.
    _latest = copy;
    _loadedSceneInstances.push_back(copy);
    try {
        // The throw is caught below, so a missing asset ends as a Failed copy and the caller sees
        // a normal completion.
        if (!_project.Resolve<TemplateLibrary>().Exists(SceneAddress))
            throw std::runtime_error(std::string(SceneAddress) + " is no such asset");
        // The copy is built at activation; the frame stands for the load, so a restart's old copy stays in
        // play meanwhile.
        co_await _scheduler.NextFrame();
        copy->Loaded = true;
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        // The failed copy stays in the queue, and an unload still has to pop it.
        copy->Failed = true;
        LogError(std::string("An error occurred while loading the scene: ") + error.what());
    }
}

Task<void> LevelSceneLoadingHandler::ActivateLevelScene() {
    // Holds on to the copy that was newest at entry, so a preload during the wait does not change
    // which one is opened.
    auto copy = _latest;
    if (!copy || copy->Failed || copy->Unloaded) throw std::runtime_error("no level scene has loaded to activate");
    while (!copy->Loaded) co_await _scheduler.NextFrame();
    // A repeated activation keeps the scene already open.
    if (!copy->Scene) copy->Scene = LevelScene::Open(_project, SceneAddress);
}

Task<void> LevelSceneLoadingHandler::UnloadLastLevelScene() {
    if (_loadedSceneInstances.empty()) co_return;
    auto copy = _loadedSceneInstances.front();
    _loadedSceneInstances.pop_front();
    // Set before the wait on Close, so if this is also the newest copy, CurrentScene gives null
    // while the scene is still closing.
    copy->Unloaded = true;
    // The local owner keeps the scene alive until Close has finished. A copy that was never
    // activated has no scene and needs no closing.
    if (auto scene = std::move(copy->Scene)) co_await scene->Close();
}

Handle<SceneObject> LevelCameraTargets::LevelDummyTarget() const {
    auto* view = _levels.GetLevelView();
    return view ? Handle<SceneObject>(&view->DummyTargetTransform()) : Handle<SceneObject>();
}

Handle<SceneObject> LevelCameraTargets::ColoringFollowObject() const {
    const auto coloring = _project.TryResolveShared<IColoringCameraTarget>();
    return coloring ? coloring->ColoringFollowObject() : Handle<SceneObject>{};
}

Handle<SceneObject> LevelCameraTargets::LevelEndCameraTarget() const {
    auto* view = _levels.GetLevelView();
    return view ? Handle<SceneObject>(&view->EndCameraTarget()) : Handle<SceneObject>();
}

std::vector<WorldBox> LevelCameraFitSource::CellBounds() const { return BoardCellBounds(_levels); }

std::vector<WorldBox> BoardCellBounds(const ILevelViewProvider& levels) {
    auto* view = levels.GetLevelView();
    if (!view) throw std::runtime_error("no level is loaded");
    std::vector<WorldBox> boxes;
    // A cell's slab, half its width and depth around its centre, from its floor to the top of a low pile.
    for (const auto& cell : view->Grid().GroundTiles()) {
        // A cell centred at the origin gives a box from (-1.13, -0.1, -0.98) to (1.13, 0.2, 0.98):
        // 2.26 wide, 0.3 high and 1.96 deep.
        const glm::vec3 at = cell->GetTransform().Position();
        boxes.push_back({at - glm::vec3(1.13f, 0.1f, 0.98f), at + glm::vec3(1.13f, 0.2f, 0.98f)});
    }
    return boxes;
}

std::optional<GameFreeField> LevelCameraFitSource::FreeField() const {
    auto window = _project.TryResolveShared<IInLevelFreeField>();
    if (!window) return GameFreeField{{1.0f, 1.0f}, _screen.Aspect()};
    const auto fraction = window->FreeFraction();
    // A window that is bound but has no fraction yields no field at all, unlike a missing window,
    // which yields the full screen.
    if (!fraction) return std::nullopt;
    return GameFreeField{*fraction, _screen.Aspect()};
}

}  // namespace plumerin
