/*
 * Lets the player lift a pile, drag it over the board and drop it on another cell, whose pile then
 * takes its place. Use blocks the normal drag, listens to the pointer and waits; PickUp, DragTo
 * and Drop carry the gesture, with the lifted pile and the previewed cell as shared state. A use
 * finishes through End, which restores the board's look, stops listening and completes the wait.
 */
#include "level/boosters/swap_piles_booster.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/ground_tile.h"
#include "board/grid/layers_config.h"
#include "board/movement/stack_movement_controller.h"
#include "board/stacking/board_signals.h"
#include "board/tiles/tile_stack.h"
#include "core/haptics/vibrations_player.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/di/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/input/input_provider.h"

namespace plumerin {

SwapPilesBooster::SwapPilesBooster(IInputProvider& input, std::shared_ptr<LayersConfig> layers,
                                   BoardRaycaster& raycaster, IInventoryController& inventory,
                                   IStackMovementController& movement, std::shared_ptr<StackMovementConfig> config,
                                   IVibrationsPlayer& vibrations, SignalBus& bus, TweenRunner& tweens)
    : BaseTileInteractionController(input, std::move(layers), raycaster),
      _inventory(inventory),
      _movement(movement),
      _config(std::move(config)),
      _vibrations(vibrations),
      _bus(bus),
      _tweens(tweens) {}

Task<bool> SwapPilesBooster::Use(CancellationToken abort) {
    _movement.DisableMovement();
    Subscribe();
    _wait.emplace();
    // The frame awaits its own copy, as the member is replaced by the next use.
    auto wait = *_wait;
    // An abort leaves the normal drag blocked, because the level flow decides about it; the
    // player's Cancel turns it on again.
    const auto aborted = abort.Register([this] { End(false, false); });
    co_return co_await wait.Wait();
}

void SwapPilesBooster::Cancel() { End(false, true); }

TileStack* SwapPilesBooster::PickedPile() const { return _picked.Get(); }

void SwapPilesBooster::End(bool used, bool enableMovement) {
    // The first caller wins: a cancel or abort that comes after the result is set, or before the
    // first use, changes nothing.
    if (!_wait || _wait->IsDone()) return;
    PutPreviewBack();
    // Set only if the use ends with a pile in the player's hand. The pile still belongs to the
    // cell it was lifted from and returns there; its drag tween is stopped first, or it would go
    // on pulling the pile to the pointer.
    if (auto picked = _picked.Lock()) {
        _tweens.KillTweensOf(&picked->Object());
        picked->MoveBack(true);
    }
    _picked.Reset();
    _preview.Reset();
    UnSubscribe();
    if (enableMovement) _movement.EnableMovement();
    // Last, because completing the wait lets UseBooster go on to save and report, and by then the
    // piles must be in place.
    _wait->TrySetResult(used);
}

void SwapPilesBooster::Subscribe() {
    _connections.Clear();
    _connections.Add(_inputProvider.PointerDown([this](glm::vec2 position) { PickUp(position); }));
    _connections.Add(_inputProvider.Drag([this](const DragInfo& drag) { DragTo(drag.CurrentPosition); }));
    _connections.Add(_inputProvider.PointerUp([this](glm::vec2 position) { Drop(position); }));
}

// Emptiness is not tested here. PickUp and DragTo check it themselves, while Drop does not, so a
// pile may also be moved to an empty cell.
bool SwapPilesBooster::Swappable(const GroundTile& cell) {
    return !cell.IsLocked() && !cell.PlacementExplicitlyBlocked() && cell.StackSortingAllowed() &&
           cell.Stack().CurrentStackState() == StackState::Idle;
}

GroundTile* SwapPilesBooster::CellAt(glm::vec2 position) const {
    const auto hit = _raycaster.Cast(position, _layersConfig->GroundLayerMask());
    return hit && hit->Collider ? FindGroundTile(hit->Collider->Object()) : nullptr;
}

void SwapPilesBooster::PickUp(glm::vec2 position) {
    // A second press while a pile is held must not replace it, or the first pile would be left at
    // the scene root.
    if (_picked) return;
    const auto hit = _raycaster.Cast(position, _layersConfig->StackLayerMask());
    if (!hit || !hit->Collider) return;
    auto* pile = hit->Collider->Object().GetComponent<TileStack>();
    auto* cell = pile ? pile->CurrentGroundTile() : nullptr;
    if (!cell || pile->TilesList().empty() || !Swappable(*cell)) return;
    _picked = Handle<TileStack>(pile);
    // Moving while held, so no merge, clear or hammer takes it out of the player's hand.
    pile->SetStateMoving();
    SceneRootOf(pile->Object()).AddChild(pile->Object().shared_from_this(), true);
    // The pile is not raised yet, so the offset is taken off its screen depth in advance: at depth
    // 12 with an offset of 2, the pointer is converted at depth 10. Later drags pass 0.
    MoveTowards(position, _config->HeightOffset);
    _vibrations.LightFeedback();
}

void SwapPilesBooster::MoveTowards(glm::vec2 position, float depthOffset) {
    auto pile = _picked.Lock();
    if (!pile) return;
    const float depth = _raycaster.WorldToScreenPoint(pile->GetTransform().Position()).z - depthOffset;
    const glm::vec3 point = _raycaster.ScreenToWorldPoint(position, depth);
    // Only x and z follow the pointer; the height is fixed at the offset.
    _tweens.Move(*pile, {point.x, _config->HeightOffset, point.z}, _config->DragSpeed, Space::World)
        .SetEase(Ease::OutQuad);
}

void SwapPilesBooster::DragTo(glm::vec2 position) {
    auto picked = _picked.Lock();
    if (!picked) return;
    MoveTowards(position, 0.0f);
    auto* origin = picked->CurrentGroundTile();
    auto* cell = CellAt(position);
    if (cell == origin) return;
    if (cell && !cell->Stack().TilesList().empty() && Swappable(*cell)) {
        if (cell == _preview.Get()) return;
        // Going straight from one cell to another, the first cell's pile must return before the
        // next one is shown at the origin.
        PutPreviewBack();
        // The pile that would come over shows where the lifted one stood.
        cell->Stack().GetTransform().SetPosition(origin->GetTransform().Position());
        _preview = Handle<GroundTile>(cell);
        return;
    }
    PutPreviewBack();
}

void SwapPilesBooster::PutPreviewBack() {
    // A preview moves only the transform, never the groups, so resetting the local position undoes
    // it fully.
    if (auto* cell = _preview.Get()) cell->Stack().GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void SwapPilesBooster::Drop(glm::vec2 position) {
    auto picked = _picked.Lock();
    if (!picked) return;
    PutPreviewBack();
    _tweens.KillTweensOf(&picked->Object());
    auto* origin = picked->CurrentGroundTile();
    auto* cell = CellAt(position);
    // Dropping the pile where it came from is the player's way to call the booster off: the use
    // ends with false and no unit is spent.
    if (cell && cell == origin) {
        _vibrations.LightFeedback();
        Cancel();
        return;
    }
    if (cell && Swappable(*cell)) {
        Swap(*picked, *cell);
        return;
    }
    // No valid target: the pile goes home but the use keeps waiting, so the player can lift
    // another.
    picked->MoveBack(true);
    _picked.Reset();
}

// The groups are copied both ways, so the two piles never share one list, and each cell keeps its own record.
void SwapPilesBooster::Swap(TileStack& picked, GroundTile& target) {
    auto& received = target.Stack();
    std::shared_ptr<TileStackData> copy;
    if (received.CurrentTileStackData() && !received.CurrentTileStackData()->StackDataList.empty())
        copy = std::make_shared<TileStackData>(*received.CurrentTileStackData());
    // The order matters: the target's groups are copied before this clears them, and the lifted
    // pile is cleared only after the target has received its groups. With an empty target there is
    // no copy, and the lifted pile goes back to its cell empty.
    received.ClearAllElements();
    target.Insert(picked.CurrentTileStackData());
    picked.ClearAllElements();
    if (copy) picked.Insert(copy);
    picked.MoveBack(true);
    // Forgotten before End runs, which would otherwise treat the pile as still held and send it
    // back a second time.
    _picked.Reset();
    _preview.Reset();
    SwapPilesBoosterUsedSignal swapped;
    swapped.GroundTile = Handle<GroundTile>(&target);
    _bus.Fire(swapped);
    _vibrations.LightFeedback();
    _inventory.SpendInventoryMember(InventoryType::BoosterSwapPiles, 1);
    End(true, true);
}

}  // namespace plumerin
