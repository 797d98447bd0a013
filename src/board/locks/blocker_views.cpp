/*
 * Shows the locks that stand on a single cell: how each appears, reacts to hits and leaves.
 * Initialize ties a view to its record and cell, Lock places it, Reduce plays a hit and Unlock
 * plays the exit that its caller can await. Effects that nobody waits for are detached, and waits
 * on tweens and delays carry the view's destroy token. Staged locks and the camera keep state
 * between hits, so quick hits neither repeat a stage nor overlap photos. The grass top follows its
 * pile through move and merge events.
 */
#include "board/locks/blocker_views.h"

#include "board/grid/ground_tile.h"
#include "board/locks/lock_kinds.h"
#include "board/movement/stack_movement_controller.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "contracts/economy/location_coins.h"
#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/gui/world_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

// A view that leaves the cell's floor drawn has nothing to restore when it goes; the line says so in the log.
void KeepFloorLayer() { LogInfo("No need to change the tile layer"); }

// A tile slab is as tall as the pile's spacing and stands on its centre.
constexpr float TileHalfHeight = 0.125f;

// A missing cell counts as an empty one, so callers need no null check of their own.
bool HoldsTiles(GroundTile* cell) { return cell && !cell->Stack().TilesList().empty(); }

// The effect is switched on before it bursts. A path that finds nothing, or an object without an
// emitter, is passed over without an error.
void Burst(SceneObject& root, const std::string& path, std::size_t count) {
    if (auto* effect = root.Find(path)) {
        effect->SetActive(true);
        if (auto* emitter = effect->GetComponent<ParticleEmitter>()) emitter->Burst(count);
    }
}

}  // namespace

void ShowGloss(SceneObject& view, const std::string& path, bool shown) {
    if (auto* gloss = view.Find(path)) gloss->SetActive(shown);
}

// ---- AdLockedView ----

void AdLockedView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _glossEffect = attributes.String("gloss", _glossEffect);
}

void AdLockedView::Clear() { KeepFloorLayer(); }

void AdLockedView::Lock() {
    GetTransform().SetPosition(GetPosition());
    PopIn();
    // The gloss is decided here, from the tiles the cell holds at the moment of locking.
    ShowGloss(Object(), _glossEffect, HoldsTiles(Cell()));
}

Task<void> AdLockedView::Unlock(bool immediate) {
    // An immediate unlock plays no sound or pop and leaves the gloss as it is.
    if (immediate) co_return;
    PlayUnlockSound();
    ShowGloss(Object(), _glossEffect, false);
    co_await PopOut(UnlockDuration());
}

// ---- ScoreLockedView ----

void ScoreLockedView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _glossEffect = attributes.String("gloss", _glossEffect);
    _label = attributes.String("label", _label);
}

void ScoreLockedView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    BaseLockedView::Initialize(std::move(data), tile);
    // The base call has taken over the record by now, so the score is read through Data(), not
    // from the moved argument.
    _shown = Data()->UnlockScore;
    Require<WorldText>(Object(), _label).SetText(std::to_string(_shown));
}

void ScoreLockedView::Clear() { KeepFloorLayer(); }

void ScoreLockedView::Lock() {
    GetTransform().SetPosition(GetPosition());
    PopIn();
    ShowGloss(Object(), _glossEffect, HoldsTiles(Cell()));
}

Task<void> ScoreLockedView::Unlock(bool immediate) {
    if (immediate) co_return;
    PlayUnlockSound();
    ShowGloss(Object(), _glossEffect, false);
    co_await PopOut(UnlockDuration());
}

// ---- StagedLockedView ----

void StagedLockedView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _stagePaths = attributes.Paths("stages");
    _crackDuration = attributes.Float("crackDuration", _crackDuration);
    _crackSound = attributes.String("crackSound", _crackSound);
    _crackEffect = attributes.String("crackEffect", _crackEffect);
}

// An index past the last stage throws from at().
SceneObject& StagedLockedView::Stage(std::size_t index) const {
    auto* stage = _stages.at(index).Get();
    assert(stage && "a stage lives as long as its view");
    return *stage;
}

void StagedLockedView::Clear() { KeepFloorLayer(); }

bool StagedLockedView::IsStageActive(std::size_t stage) const { return Stage(stage).IsActiveSelf(); }

// Stage i stands for the (i + 1)-th hit still needed; needs beyond the stages the model holds are not shown.
void StagedLockedView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    BaseLockedView::Initialize(data, tile);
    // Starting from empty lists lets the view be initialized again without keeping old stages or
    // crack flags.
    _stages.clear();
    for (const auto& path : _stagePaths) _stages.emplace_back(&RequireNode(Object(), path));
    _cracking.assign(_stages.size(), false);
    // With three stages and an UnlockScore of 2, stages 0 and 1 are shown and stage 2 is hidden. A
    // score of 5 shows all three.
    for (std::size_t i = 0; i < _stages.size(); ++i) Stage(i).SetActive(static_cast<int>(i) < Data()->UnlockScore);
}

// Walks from the last stage to the first and spends one hit on each stage that is active and not
// yet cracking. With stages 0 to 2 shown, an amount of 2 cracks 2 and then 1. Hits beyond the
// stages left have no effect.
void StagedLockedView::Reduce(int amount) {
    for (std::size_t i = _stages.size(); i-- > 0 && amount > 0;) {
        if (!Stage(i).IsActiveSelf() || _cracking[i]) continue;
        Detach(Crack(i));
        --amount;
    }
    // One sound is played per call, however many stages it cracks.
    if (!_crackSound.empty()) Detach(Sounds().PlayShort(_crackSound));
}

Task<void> StagedLockedView::Crack(std::size_t index) {
    // The flag goes up before the first wait, because the stage stays active until its crack ends
    // and the next Reduce would otherwise pick it again.
    _cracking[index] = true;
    auto& stage = Stage(index);
    const glm::vec3 scale = stage.GetTransform().LocalScale();
    if (auto* effect = Object().Find(_crackEffect)) {
        effect->GetTransform().SetPosition(stage.GetTransform().Position());
        Burst(Object(), _crackEffect, 24);
    }
    // The two waits share the crack duration: at 0.45 seconds the punch takes 0.18 and the shrink
    // 0.27. The rotation runs beside the scale punch and is not awaited.
    Tweens().PunchRotation(stage, {0.0f, 0.0f, 14.0f}, _crackDuration * 0.4f, 8);
    co_await Tweens().PunchScale(stage, scale * 0.25f, _crackDuration * 0.4f, 6).Wait(DestroyToken());
    co_await Tweens().Scale(stage, scale * 0.0f, _crackDuration * 0.6f).SetEase(Ease::InBack).Wait(DestroyToken());
    stage.SetActive(false);
    // The scale goes back once the stage is hidden, so a later Initialize can show it again at
    // full size.
    stage.GetTransform().SetLocalScale(scale);
    _cracking[index] = false;
}

Task<void> StagedLockedView::Unlock(bool immediate) {
    if (immediate || _stages.empty()) co_return;
    // This tween changes nothing and serves as a timer as long as one crack.
    co_await Tweens().Value(0.0f, 1.0f, _crackDuration, [](const float&) {}).SetTarget(*this).Wait(DestroyToken());
}

// ---- StackLockedView ----

void StackLockedView::Lock() {
    GetTransform().SetPosition(GetPosition());
    PopIn();
}

// ---- IceLockedView ----

void IceLockedView::Load(const TemplateAttributes& attributes) {
    StagedLockedView::Load(attributes);
    _glossEffect = attributes.String("gloss", _glossEffect);
}

// The walls reach from the floor to the top tile, so the ice reads as holding the pile inside it.
void IceLockedView::Lock() {
    // Sizes every stage's wall to the pile as it stands now; a pile that grows or shrinks later
    // does not change the walls. Over an empty cell the walls are hidden and keep their size.
    auto* cell = Cell();
    GetTransform().SetPosition(GetPosition());
    ShowGloss(Object(), _glossEffect, HoldsTiles(cell));
    const bool empty = !HoldsTiles(cell);
    float low = 0.0f;
    float high = 0.0f;
    if (!empty) {
        const auto& tiles = cell->Stack().TilesList();
        // Positions are tile centres, so half a tile is added at each end. Centres from 0.125 to
        // 0.875 give low 0 and high 1, hence a wall 1 high centred at 0.5.
        low = tiles.front()->GetTransform().Position().y - TileHalfHeight;
        high = tiles.back()->GetTransform().Position().y + TileHalfHeight;
    }
    for (std::size_t i = 0; i < StageCount(); ++i) {
        auto& wall = Require<MeshRenderer>(Stage(i), "Wall");
        wall.SetVisible(!empty);
        if (empty) continue;
        auto& transform = wall.GetTransform();
        const glm::vec3 scale = transform.LocalScale();
        // High minus low can serve directly as the scale because the wall is one unit high.
        transform.SetLocalScale({scale.x, high - low, scale.z});
        glm::vec3 at = transform.Position();
        at.y = (low + high) * 0.5f;
        transform.SetPosition(at);
    }
    PopIn();
}

Task<void> IceLockedView::Unlock(bool immediate) {
    // The gloss goes even on an immediate unlock, which skips the wait below.
    ShowGloss(Object(), _glossEffect, false);
    co_await StagedLockedView::Unlock(immediate);
}

// ---- CameraTileLockedView ----

void CameraTileLockedView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _animDuration = attributes.Float("animDuration", _animDuration);
    _flash = attributes.String("flash", _flash);
    _body = attributes.String("body", _body);
}

void CameraTileLockedView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    // The type is read first, since the next line moves the record away.
    _objectiveType = ToObjective(data->LockedTileType);
    BaseLockedView::Initialize(std::move(data), tile);
}

// Hits during a sequence join its queue, so photos follow each other one every animDuration, never overlapping.
void CameraTileLockedView::Reduce(int amount) {
    // A negative amount counts as zero, so it cannot cancel photos already queued.
    _queued += std::max(amount, 0);
    if (!_taking) Detach(TakePhotos());
}

// Takes one photo, waits, then looks at the queue again. With animDuration 1 and two hits at once,
// photos come at 0 and 1 seconds and the sequence ends at 2; a hit at 1.5 is taken at 2 by the
// same loop.
Task<void> CameraTileLockedView::TakePhotos() {
    _taking = true;
    while (_queued > 0) {
        --_queued;
        TakePhoto();
        co_await _scheduler->Delay(_animDuration, DestroyToken());
    }
    _taking = false;
}

void CameraTileLockedView::TakePhoto() {
    ++_photosTaken;
    if (auto* body = Object().Find(_body)) {
        // The last punch may still be running, so it is stopped and the scale reset; otherwise the
        // new punch would start from a distorted body.
        Tweens().KillTweensOf(body);
        body->GetTransform().SetLocalScale(glm::vec3(1.0f));
        Tweens().PunchScale(*body, {0.18f, -0.14f, 0.18f}, std::min(_animDuration, 0.4f), 6);
    }
    if (auto* flash = Object().Find(_flash)) {
        Tweens().KillTweensOf(flash);
        flash->SetActive(true);
        flash->GetTransform().SetLocalScale(glm::vec3(0.2f));
        auto pop = Tweens().Sequence();
        pop.Append(Tweens().Scale(*flash, 1.4f, 0.08f).SetEase(Ease::OutQuad));
        pop.Append(Tweens().Scale(*flash, 0.0f, 0.22f).SetEase(Ease::InQuad));
        // The callback holds a handle, as the flash may be gone by the time the sequence gets
        // there.
        pop.AppendCallback([handle = Handle<SceneObject>(flash)] {
            if (auto* live = handle.Get()) live->SetActive(false);
        });
    }
    Detach(Sounds().PlayShort("Camera_shot_sound_1.1.ogg"));
    // The flying effect needs both a live cell to start from and a lock type that maps to an
    // objective; the photo still counts without them.
    if (auto* cell = Cell(); cell && _objectiveType) {
        auto options = std::make_shared<ParticleViewOptions>(cell->Stack().GetTransform().Position(), false, false);
        Detach(_effectsProvider->PlayEffect(EnumName(*_objectiveType), options));
    }
}

Task<void> CameraTileLockedView::Unlock(bool /*immediate*/) {
    BaseLockedView::Clear();
    return CompletedTask();
}

// ---- GrassTileTopObjectView ----

void GrassTileTopObjectView::Initialize(GroundTile& tile) {
    _groundTile = Handle<GroundTile>(&tile);
    // Dropping earlier connections first keeps a second Initialize from handling each event twice.
    _connections.Clear();
    _connections.Add(_moveObserver->Moved().Connect([this](GroundTile& cell) {
        if (&cell == _groundTile.Get()) UpdateView();
    }));
    // The grass hides when a merge begins on either side of the pair and is placed anew when it
    // ends, once the top tile is settled.
    _connections.Add(_stackingController->StackBeginMerge().Connect([this](const TileStackPair& pair) {
        if (Concerns(pair)) Show(false);
    }));
    _connections.Add(_stackingController->StackEndMerge().Connect([this](const TileStackPair& pair) {
        if (Concerns(pair)) UpdateView();
    }));
}

bool GrassTileTopObjectView::Concerns(const TileStackPair& pair) const {
    const auto* cell = _groundTile.Get();
    return cell && (pair.Receiver.Get() == cell || pair.Giver.Get() == cell);
}

// After Unlock nothing shows the grass again, even if a late move or merge event still arrives.
void GrassTileTopObjectView::Show(bool shown) { Object().SetActive(shown && !_unlocked); }

void GrassTileTopObjectView::UpdateView() {
    auto* cell = _groundTile.Get();
    if (!HoldsTiles(cell)) {
        Show(false);
        return;
    }
    Show(true);
    glm::vec3 at = GetTransform().Position();
    // Only the height follows the pile; x and z stay. A top tile centred at 0.875 puts the grass
    // at 1.
    at.y = cell->Stack().TilesList().back()->GetTransform().Position().y + TileHalfHeight;
    GetTransform().SetPosition(at);
}

void GrassTileTopObjectView::Unlock() {
    _unlocked = true;
    Show(false);
}

// ---- GrassTileLockedView ----

void GrassTileLockedView::Load(const TemplateAttributes& attributes) {
    BaseLockedView::Load(attributes);
    _delayForStack = attributes.Float("delayForStack", _delayForStack);
    _topLayerObject = attributes.String("top", _topLayerObject);
    _burst = attributes.String("burst", _burst);
}

GrassTileTopObjectView& GrassTileLockedView::Top() const {
    return Require<GrassTileTopObjectView>(Object(), _topLayerObject);
}

void GrassTileLockedView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    BaseLockedView::Initialize(std::move(data), tile);
    Top().Initialize(tile);
}

// The mowing starts while the pile's top group still shrinks: it waits for that group's tiles to go first.
Task<void> GrassTileLockedView::Unlock(bool immediate) {
    if (immediate) co_return;
    // The top goes before the wait, so it does not hang over the shrinking tiles.
    Top().Unlock();
    auto* cell = Cell();
    int lastGroup = 0;
    if (cell) {
        // Without a cell or a recorded group the size stays 0, which still waits one step.
        if (const auto& record = cell->Stack().CurrentTileStackData(); record && !record->StackDataList.empty())
            lastGroup = record->StackDataList.back().StackSize;
    }
    // A top group of 5 at 0.08 seconds a tile waits 0.48 seconds.
    co_await _scheduler->Delay(_delayForStack * static_cast<float>(lastGroup + 1), DestroyToken());
    if (auto* burst = Object().Find(_burst)) {
        // The cell is asked for again because it may have gone during the wait.
        if (auto* live = Cell()) burst->GetTransform().SetPosition(live->GetTransform().Position());
        Burst(Object(), _burst, 36);
    }
    Detach(Sounds().PlayShort("Grass_touch_sound_1.1.ogg"));
    BaseLockedView::Clear();
    if (auto* meadow = Object().Find("Meadow")) Tweens().Scale(*meadow, 0.0f, UnlockDuration() * 0.5f);
    // The meadow shrinks in half the unlock time, so it is gone well before the caller resumes.
    co_await _scheduler->Delay(UnlockDuration(), DestroyToken());
}

}  // namespace plumerin
