/*
 * Shows, animates and removes the blocker that stands on a locked cell. LockedView runs the flow:
 * its Lock has the factory build the view for the lock's kind under the visuals node, and later
 * calls reach that view through a handle. Unlocking plays effects and hides the visuals but leaves
 * the view in place, so Clear must still follow to bring the floor back and destroy it. The
 * loading mark and the visuals take turns: showing the mark hides the visuals, and hiding it for a
 * cell still locked brings them back.
 */
#include "board/locks/locked_view.h"

#include "board/grid/ground_tile.h"
#include "board/locks/locked_tiles_config.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "core/sounds/sounds_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <stdexcept>

namespace plumerin {

// ---- BaseLockedView ----

void BaseLockedView::Load(const TemplateAttributes& attributes) {
    // The present value is handed in as the fallback, so a template without the attribute keeps
    // the default from the header.
    _unlockDuration = attributes.Float("unlockDuration", _unlockDuration);
    _padding = attributes.Float("padding", _padding);
    _unlockSoundVolume = attributes.Float("unlockSoundVolume", _unlockSoundVolume);
}

// Must run before Lock, Clear or GetPosition, which find the cell through the handle set here;
// without it the first two do nothing and the last gives the view's own position.
void BaseLockedView::Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    _data = std::move(data);
    _groundTile = Handle<GroundTile>(&tile);
}

// The floor is hidden under the blocker; its collider stays, so drops and taps still find the cell.
void BaseLockedView::Lock() {
    if (auto* cell = Cell()) cell->Floor().SetVisible(false);
}

// The base has no animation, so a caller awaiting it goes straight on; kinds that have one
// override this.
Task<void> BaseLockedView::Unlock(bool /*immediate*/) { return CompletedTask(); }

void BaseLockedView::Clear() {
    if (auto* cell = Cell()) cell->Floor().SetVisible(true);
}

void BaseLockedView::PlayUnlockSound() {
    Detach(_soundsPlayer->PlayShort("Cell_unlock_1.1.ogg",
                                    AudioSourceOptions(AudioMixerType::None, false, 1.0f, _unlockSoundVolume)));
}

// Takes x and z from the view itself and the height from what lies under it. For an empty cell
// whose floor is at y 0, the default padding gives 0 + 0.08 + 0.03 = 0.11; with a pile, the last
// tile's y plus 0.125 replaces the floor's figure.
glm::vec3 BaseLockedView::GetPosition() const {
    const glm::vec3 own = GetTransform().Position();
    auto* cell = Cell();
    if (!cell) return own;
    const auto& tiles = cell->Stack().TilesList();
    const float top = tiles.empty() ? cell->Floor().GetTransform().Position().y + 0.08f
                                    : tiles.back()->GetTransform().Position().y + 0.125f;
    return {own.x, top + _padding, own.z};
}

void BaseLockedView::PopIn() {
    GetTransform().SetLocalScale(glm::vec3(0.6f));
    // OutBack runs a little past full size before it settles, which makes the spring.
    Tweens().Scale(*this, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

Task<void> BaseLockedView::PopOut(float duration) {
    // A PopIn still running would go on writing the scale against the two steps below, so it is
    // stopped first.
    Tweens().KillTweensOf(&Object());
    // The two shares add up to the whole duration: for 1.0 the swell takes 0.3 and the shrink 0.7.
    // The second step waits for the first, since both drive the same scale.
    co_await Tweens().Scale(*this, 1.2f, duration * 0.3f).SetEase(Ease::OutQuad).Wait(DestroyToken());
    co_await Tweens().Scale(*this, 0.0f, duration * 0.7f).SetEase(Ease::InBack).Wait(DestroyToken());
}

// ---- PadlockLockedView ----

// The padlock stands on the cell's own floor, tinted as locked, rather than hiding it as a blocker model does.
void PadlockLockedView::Lock() { GetTransform().SetLocalScale(glm::vec3(1.0f)); }

Task<void> PadlockLockedView::Unlock(bool immediate) {
    // An immediate unlock is silent and leaves the scale alone; LockedView hides the visuals node
    // itself in that case.
    if (immediate) co_return;
    PlayUnlockSound();
    // With the default duration of 1.0, half is 0.5, so the swell takes 0.2 and the shrink 0.5:
    // the padlock is gone after 0.7, before the full duration is over.
    const float half = UnlockDuration() * 0.5f;
    co_await Tweens().Scale(*this, 1.25f, half * 0.4f).SetEase(Ease::OutQuad).Wait(DestroyToken());
    co_await Tweens().Scale(*this, 0.0f, half).SetEase(Ease::InBack).Wait(DestroyToken());
}

// ---- LockedViewFactory ----

BaseLockedView& LockedViewFactory::Create(SceneObject& parent, std::shared_ptr<LockedTileData> data, GroundTile& tile) {
    // The kind is looked up before anything is instantiated, so a missing entry throws without
    // leaving a half-made view under the parent.
    const auto prefab = _config->PrefabOf(data->LockedTileType);
    if (!prefab) {
        throw std::runtime_error("No blocker view for the lock kind " + EnumName(data->LockedTileType) + " of cell " +
                                 tile.Object().Name());
    }
    auto object = _components.Instantiate(_templates.Get(*prefab));
    auto& view = Require<BaseLockedView>(*object, "");
    parent.AddChild(object);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // The record is moved away here, so reads of data have to stay above this line. The caller
    // receives a view that already knows its cell and can be locked at once.
    view.Initialize(std::move(data), tile);
    return view;
}

// ---- LockedView ----

void LockedView::Load(const TemplateAttributes& attributes) {
    _visuals = attributes.String("visuals", _visuals);
    _loadingVisuals = attributes.String("loading", _loadingVisuals);
    _unlockEffect = attributes.String("unlockEffect", _unlockEffect);
    _stackUnlockEffect = attributes.String("stackUnlockEffect", _stackUnlockEffect);
    _defaultHeight = attributes.Float("defaultHeight", _defaultHeight);
    _padding = attributes.Float("padding", _padding);
}

SceneObject& LockedView::Child(const std::string& path) const { return RequireNode(Object(), path); }

// The node is switched on before the burst because it may have been inactive until now; a node
// without an emitter is just shown.
void LockedView::Burst(const std::string& path, std::size_t count) const {
    auto& effect = Child(path);
    effect.SetActive(true);
    if (auto* emitter = effect.GetComponent<ParticleEmitter>()) emitter->Burst(count);
}

void LockedView::Lock(GroundTile& tile, std::shared_ptr<LockedTileData> data) {
    Child(_visuals).SetActive(true);
    auto& view = _viewsFactory->Create(Child(_visuals), std::move(data), tile);
    // The handle is simply replaced, so a view from an earlier lock has to be removed with Clear
    // before the cell is locked again.
    _view = Handle<BaseLockedView>(&view);
    view.Lock();
    // Remembered from the moment of locking: the pile burst at unlock depends on this, not on what
    // the cell holds by then.
    _lockedWithStack = !tile.Stack().TilesList().empty();
}

Task<void> LockedView::Unlock() {
    // The loading mark may have hidden the visuals, and the unlock animation plays on a view
    // beneath them, so they are shown again first.
    Child(_visuals).SetActive(true);
    Child(_loadingVisuals).SetActive(false);
    Child(_stackUnlockEffect).SetActive(_lockedWithStack);
    if (_lockedWithStack) Burst(_stackUnlockEffect, 40);
    Burst(_unlockEffect, 30);
    // The bursts are already running, so they play along with the view's animation. The visuals
    // stay on until it ends; with no view there is nothing to wait for and they go off at once.
    if (auto* view = _view.Get()) co_await view->Unlock(false);
    Child(_visuals).SetActive(false);
}

// The counterpart of Unlock for callers that can't wait: the view's task is started but not
// awaited, the visuals go off in the same call, and the general unlock burst is left out.
void LockedView::UnlockImmediately() {
    Child(_visuals).SetActive(true);
    Child(_loadingVisuals).SetActive(false);
    if (_lockedWithStack) Burst(_stackUnlockEffect, 40);
    if (auto* view = _view.Get()) Detach(view->Unlock(true));
    Child(_visuals).SetActive(false);
}

void LockedView::ShowLoading(float height) {
    auto& loading = Child(_loadingVisuals);
    auto position = loading.GetTransform().LocalPosition();
    // Zero stands for no height given and selects the default, 0.37 unless the template sets it. A
    // height of 0.5 with the default padding of 0.2 puts the mark at 0.7.
    position.y = height == 0.0f ? _defaultHeight : _padding + height;
    loading.GetTransform().SetLocalPosition(position);
    Child(_visuals).SetActive(false);
    loading.SetActive(true);
    // The spin below loops without end, so a second call would add another on top of the first
    // unless the old one is stopped here.
    _tweens->KillTweensOf(&loading);
    _tweens->RotateEuler(loading, {0.0f, -360.0f, 0.0f}, 0.9f).SetRelative().SetLoops(-1).SetEase(Ease::Linear);
}

void LockedView::HideLoading(bool isLocked) {
    auto& loading = Child(_loadingVisuals);
    _tweens->KillTweensOf(&loading);
    loading.SetActive(false);
    // Clear passes false, so the visuals it has just hidden stay hidden.
    if (isLocked) Child(_visuals).SetActive(true);
}

void LockedView::Reduce(int amount) {
    if (auto* view = _view.Get()) view->Reduce(amount);
}

void LockedView::Clear() {
    Child(_visuals).SetActive(false);
    HideLoading(false);
    if (auto* view = _view.Get()) {
        // The view's own Clear comes before its destruction because it still has to show the
        // cell's floor again.
        view->Clear();
        view->Object().Destroy();
    }
    // Later Reduce, Unlock and Clear calls then find no view and skip that part.
    _view.Reset();
}

}  // namespace plumerin
