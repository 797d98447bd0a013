/*
 * Drives the cars that block cells along their lanes as the board frees up. CacheCurrentCarsInfo
 * must run for each loaded level; it records the lanes, their models and their exit points. Board
 * signals then start a pass that takes the cars one at a time, plans each against the board as it
 * stands and awaits its drive. A drive waits on tweens, so the level can close meanwhile, and
 * Cells() is asked again after each one before the board is touched. The car view handles
 * movement, sound and vanishing.
 */
#include "board/locks/car_blockers.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_tiles_config.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/stacking_controller.h"
#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <glm/gtc/quaternion.hpp>

namespace plumerin {
namespace {

const AudioSourceOptions CarSound(AudioMixerType::SFX, false, 1.0f, 1.0f);

// Climbs the parents to the topmost object; an object without a parent is its own root.
SceneObject& SceneRootOf(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

}  // namespace

// ---- OneShotBurstEffect ----

void OneShotBurstEffect::Load(const TemplateAttributes& attributes) {
    _count = attributes.Int("count", _count);
    _lifetime = attributes.Float("lifetime", _lifetime);
}

void OneShotBurstEffect::OnStart() {
    for (auto* emitter : Object().GetComponentsInChildren<ParticleEmitter>())
        emitter->Burst(static_cast<std::size_t>(_count));
    // The coroutine receives a handle and its other values as parameters and captures nothing,
    // since the lambda itself is gone once OnStart returns.
    auto remove = [](Handle<SceneObject> effect, FrameScheduler& scheduler, float lifetime) -> Task<void> {
        co_await scheduler.Delay(lifetime, effect.Get()->DestroyToken());
        if (auto* live = effect.Get()) live->Destroy();
    };
    Detach(remove(Handle<SceneObject>(&Object()), *_scheduler, _lifetime));
}

// ---- CarView ----

void CarView::Load(const TemplateAttributes& attributes) { _body = attributes.String("body", _body); }

void CarView::Construct(std::shared_ptr<LockedTilesConfig> config, ISoundsPlayer& sounds, TweenRunner& tweens,
                        ComponentRegistry& components, TemplateLibrary& templates) {
    _lockedTilesConfig = std::move(config);
    _soundsPlayer = &sounds;
    _tweens = &tweens;
    _components = &components;
    _templates = &templates;
}

// While it drives the body rocks on its wheels; the rocking ends with the drive.
void CarView::SetDriving(bool driving) {
    _driving = driving;
    auto* body = Object().Find(_body);
    if (!body) return;
    // The endless rocking never ends by itself and leaves the body tilted when stopped, so each
    // change kills it and sets the body upright first.
    _tweens->KillTweensOf(body);
    body->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (driving)
        _tweens->RotateEuler(*body, {-5.0f, 0.0f, 0.0f}, 0.12f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

Task<void> CarView::DriveCarToPosition(glm::vec3 position) {
    // This reference keeps the view alive across the wait, because the code after it still uses
    // its members.
    const auto keep = shared_from_this();
    Detach(_soundsPlayer->PlayAudioSimultaneously(EngineSound, AudioFadeOptions::Immediate(),
                                                  AudioSourceOptions(AudioMixerType::SFX, true, 1.0f, 1.0f)));
    SetDriving(true);
    try {
        co_await _tweens->Move(*this, position, _lockedTilesConfig->CarMovementSpeed, Space::World)
            .SetEase(Ease::InOutCubic)
            .Wait(DestroyToken());
    } catch (...) {
        // A drive that is cut short also stops the rocking and the engine sound, then passes the
        // error on to whoever awaits the drive.
        SetDriving(false);
        Detach(_soundsPlayer->StopAudio(EngineSound));
        throw;
    }
    SetDriving(false);
    Detach(_soundsPlayer->StopAudio(EngineSound));
}

// A model destroyed mid-drive (its level closed) must not leave the engine running.
void CarView::OnDestroyed() {
    // Outside a drive the engine is already silent, so there is nothing to stop.
    if (!_driving) return;
    _driving = false;
    Detach(_soundsPlayer->StopAudio(EngineSound));
}

Task<void> CarView::Disappear() {
    const auto keep = shared_from_this();
    Detach(_soundsPlayer->PlayShort("Car_disappear_2.1.ogg", CarSound));
    const auto& prefab = _lockedTilesConfig->CarDisappearanceEffectPrefab;
    if (!prefab.empty() && _templates->Exists(prefab)) {
        auto effect = _components->Instantiate(_templates->Get(prefab));
        effect->GetTransform().SetPosition(GetTransform().Position());
        // The effect hangs from the scene's root, not from the car, so it neither shrinks nor gets
        // hidden with it.
        SceneRootOf(Object()).AddChild(effect);
    }
    co_await _tweens->Scale(*this, 0.0f, _lockedTilesConfig->CarDisappearDuration).Wait(DestroyToken());
    Object().SetActive(false);
}

// ---- CarTileView ----

void CarTileView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _car = attributes.String("car", _car);
}

CarView& CarTileView::Car() const { return Require<CarView>(Object(), _car); }

std::optional<CarDriveDirections> CarTileView::CarDriveDirection() const {
    return Data() ? Data()->CarDirection() : std::nullopt;
}

// The board mirrors x (see BoardPointToLocal), so the model turns the other way round the vertical axis to face
// the lane it drives along on screen.
void CarTileView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    // The base call comes first, as the direction is read from the record it stores. Without a
    // direction or a known angle the model keeps the rotation of its template.
    BaseLockedView::Initialize(std::move(data), tile);
    const auto direction = CarDriveDirection();
    if (const auto angle = direction ? CarInitialAngle(*direction) : std::nullopt)
        Car().GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-*angle), glm::vec3(0.0f, 1.0f, 0.0f)));
}

Task<void> CarTileView::Unlock(bool immediate) {
    if (immediate) co_return;
    PlayUnlockSound();
    // Only the time passes here; the car itself is moved by the handler, which takes it out of
    // this view beforehand.
    co_await _scheduler->Delay(UnlockDuration(), DestroyToken());
}

// ---- CarTilesHandler ----

void CarTilesHandler::Initialize() {
    // Each of these signals can mean that a lane has opened. They may come close together, and
    // TryMoveCars lets just one pass run.
    _connections.Add(_bus.Subscribe<TopStackRemovedSignal>([this](const auto&) { Detach(TryMoveCars()); }));
    _connections.Add(_bus.Subscribe<AllStacksRemovedSignal>([this](const auto&) { Detach(TryMoveCars()); }));
    _connections.Add(_bus.Subscribe<StackingFinishedSignal>([this](const auto&) { Detach(TryMoveCars()); }));
    _connections.Add(_bus.Subscribe<LockedStateClearedSignal>([this](const auto&) { Detach(TryMoveCars()); }));
}

// Gives null once the cached level is gone or another has become current, because the lane indexes
// hold only for the cells of the level they were read from.
const std::vector<std::shared_ptr<GroundTile>>* CarTilesHandler::Cells() const {
    auto* level = _level.Get();
    if (!level || level != _levels.GetLevelView()) return nullptr;
    return &level->Grid().GroundTiles();
}

void CarTilesHandler::CacheCurrentCarsInfo() {
    _fleet = {};
    _models.clear();
    _driveOutPositions.clear();
    auto* level = _levels.GetLevelView();
    // The level is remembered together with its lanes so that Cells() can tell later whether they
    // still belong to each other.
    _level = Handle<TemplateGameLevelView>(level);
    if (!level) return;
    const auto& cells = level->Grid().GroundTiles();
    auto cached = CacheCurrentCars(MergeModelOf(cells), level->Grid().HexagonalGrid());
    if (cached.EmptyPathAt)
        LogError(
            "The path before a car cannot be null or 0. This means that it the level has been configured incorrectly.");
    for (const auto index : cached.WithoutDirection)
        LogError(Format("The car on cell {0} faces no direction it can drive in; it stays put.",
                        cells[index]->Object().Name()));
    // A car whose cell shows no car view is skipped; the others keep their grid order and are numbered afresh,
    // since a lane's id indexes its model.
    for (auto& lane : cached.Fleet.Cars) {
        const auto at = lane.Cell;
        if (!at) continue;
        auto& cell = *cells[*at];
        auto* view = dynamic_cast<CarTileView*>(cell.View().View());
        if (!view) continue;
        // The id is the next free slot, and the model and exit point are added at that same index.
        // If the second of three cars is skipped, the third gets id 1.
        lane.Id = _fleet.Cars.size();
        _models.emplace_back(&view->Car());
        _driveOutPositions.push_back(DriveOutPosition(cell.GetTransform().Position(),
                                                      cells[lane.PathTiles.back()]->GetTransform().Position(),
                                                      _config->CarOutOfBoardOffset));
        // The lane is moved last, since its path is still needed for the exit point above.
        _fleet.Cars.push_back(std::move(lane));
    }
}

bool CarTilesHandler::SavesAsUnlocked(const GroundTile& cell) const {
    const auto* cells = Cells();
    if (!cells) return false;
    // Cells are matched by address, and the place in the list is the index the fleet uses. A cell
    // outside this grid answers false.
    const auto found = std::ranges::find_if(*cells, [&](const auto& listed) { return listed.get() == &cell; });
    if (found == cells->end()) return false;
    const auto index = static_cast<std::size_t>(found - cells->begin());
    // A save asks this of every cell; only a cell a car has left can answer yes, so the board's snapshot is taken
    // only for one of those.
    if (std::ranges::find(_fleet.VacatedCells, index) == _fleet.VacatedCells.end()) return false;
    // The leading colons reach the free function; the plain name would find this method instead.
    return ::plumerin::SavesAsUnlocked(_fleet, MergeModelOf(*cells), index);
}

Task<void> CarTilesHandler::TryMoveCars() {
    // A signal during a pass starts no second one, so two passes never move the same car or
    // reorder the lanes under each other.
    if (_isHandlingCarsNow) co_return;
    _isHandlingCarsNow = true;
    // Cleared however the pass ends: by its last car, an error or its level closing under it.
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{_isHandlingCarsNow};
    const auto* cells = Cells();
    if (!cells) co_return;
    SortCarsForPass(_fleet, MergeModelOf(*cells));
    for (std::size_t i = 0; i < _fleet.Cars.size(); ++i) {
        const auto& lane = _fleet.Cars[i];
        // Sorting changes the order of the lanes but not their ids, so the model is found by id
        // and never by i. If the lane with id 2 is sorted first, it still uses _models[2].
        auto* model = _models[lane.Id].Get();
        if (lane.HasReachedDestination || !model || model->IsCurrentlyDriving()) continue;
        // Each drive is awaited before the next car is planned, so that car sees the cells this
        // one has freed or taken.
        co_await TryMoveCarAlongPath(i);
        if (!Cells()) co_return;
    }
}

Task<void> CarTilesHandler::TryMoveCarAlongPath(std::size_t index) {
    // The caller must have checked Cells() just before, as it is not tested here.
    const auto& cells = *Cells();
    const auto laneId = _fleet.Cars[index].Id;
    auto* model = _models[laneId].Get();
    if (!model) co_return;
    // The model leaves the cell's view before that cell is unlocked, since it has to outlast the
    // view to finish its drive.
    DetachToScene(model->Object());
    const auto move = PlanCarMove(_fleet.Cars[index], MergeModelOf(cells));
    if (move.Kind == CarMoveKind::Stay) co_return;
    const auto& lane = _fleet.Cars[index];
    // The cells are held by handles from here on, because they can be destroyed while the car
    // drives.
    const Handle<GroundTile> from(cells[*lane.Cell].get());
    std::vector<Handle<GroundTile>> crossed;
    for (std::size_t i = 0; i < move.FreeCells; ++i) crossed.emplace_back(cells[lane.PathTiles[i]].get());
    // No pile may be placed on the crossed cells until the car has passed. For a path of 4, 9, 14
    // with two free cells, 4 and 9 are blocked.
    for (const auto& cell : crossed) cell.Get()->BlockPlacement(true);
    // The record is taken before the unlock below, as the target cell is locked with it later.
    auto record = from.Get()->LockedTileData();
    const Handle<CarView> car(model);
    const float height = model->GetTransform().Position().y;
    auto unblock = [&crossed] {
        for (const auto& cell : crossed)
            if (auto* live = cell.Get()) live->BlockPlacement(false);
    };
    if (move.Kind == CarMoveKind::DriveOff) {
        LogInfo("Moving out of the board!");
        Detach(_locks.CheckAndUnlockAnyLockedTile(*from.Get()));
        // Set before the drive, so later passes skip this car even if the drive does not finish.
        _fleet.Cars[index].HasReachedDestination = true;
        const glm::vec3 out = _driveOutPositions[laneId];
        // Only x and z change; the car keeps the height it had at the start.
        co_await model->DriveCarToPosition({out.x, height, out.z});
        // Unblocking comes before the level check, so cells that are still alive are released even
        // when another level has become current.
        unblock();
        if (!Cells()) co_return;
        ApplyCarMove(_fleet, index, move);
        if (auto* live = car.Get()) Detach(live->Disappear());
        co_return;
    }
    LogInfo("Moving within the board");
    // The start cell opens while the car is still leaving; nobody waits for that unlock.
    Detach(from.Get()->Unlock(false));
    const Handle<GroundTile> target(cells[*move.Target].get());
    const glm::vec3 to = target.Get()->GetTransform().Position();
    co_await model->DriveCarToPosition({to.x, height, to.z});
    unblock();
    auto* parked = target.Get();
    if (!parked || !Cells()) co_return;
    parked->Lock(record);
    // The car that drove there stands in for the new view's own model, so one car shows on the cell.
    if (auto* view = dynamic_cast<CarTileView*>(parked->View().View())) view->Car().Object().SetActive(false);
    // The fleet is updated only after the arrival and the new lock, so a drive cut off by its
    // level closing leaves the lane unchanged.
    ApplyCarMove(_fleet, index, move);
}

}  // namespace plumerin
