/*
 * Lets the player drag a pile across the board. Pressing on an available pile takes it in hand,
 * dragging makes it follow the pointer, and releasing either puts its tiles into the cell below or
 * sends it back. The handle to the held pile is the state that links these steps: drag and release
 * do nothing while it is empty. Input arrives only between Subscribe and UnSubscribe, and
 * DisableMovement also returns a pile still in hand.
 */
#include "board/movement/stack_movement_controller.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/ground_tile.h"
#include "board/grid/layers_config.h"
#include "board/tiles/tile_stack.h"
#include "core/haptics/vibrations_player.h"
#include "core/sounds/sounds_player.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/input/input_provider.h"

namespace plumerin {

StackMovementController::StackMovementController(IInputProvider& input, std::shared_ptr<LayersConfig> layers,
                                                 std::shared_ptr<StackMovementConfig> config, BoardRaycaster& raycaster,
                                                 IVibrationsPlayer& vibrations, ISoundsPlayer& sounds,
                                                 TweenRunner& tweens)
    : BaseTileInteractionController(input, std::move(layers), raycaster),
      _config(std::move(config)),
      _vibrations(vibrations),
      _sounds(sounds),
      _tweens(tweens) {}

bool StackMovementController::AnyStackMoving() const { return static_cast<bool>(_currentTileStack); }

void StackMovementController::Subscribe() {
    // A second call would connect the handlers again, and each press, drag and release would then
    // be handled twice.
    if (_subscribed) return;
    _subscribed = true;
    _connections.Add(_inputProvider.PointerDown([this](glm::vec2 position) { PickUpStack(position); }));
    _connections.Add(_inputProvider.Drag([this](const DragInfo& drag) {
        if (_currentTileStack) MoveStackToPosition(drag.CurrentPosition, 0.0f);
    }));
    _connections.Add(_inputProvider.PointerUp([this](glm::vec2 position) { EndDrag(position); }));
}

void StackMovementController::UnSubscribe() {
    // Dropping the connections leaves a held pile in hand; clearing the flag lets Subscribe
    // connect again.
    _connections.Clear();
    _subscribed = false;
}

// A pile held now would otherwise stay in the air and drop at the next release, even in another level.
void StackMovementController::DisableMovement() {
    UnSubscribe();
    ReleaseHeldPile();
}

void StackMovementController::ReleaseHeldPile() {
    if (auto pile = _currentTileStack.Lock()) {
        // The handle is emptied before the pile starts back, so no later drag or release can act
        // on it. No return event is raised on this path, unlike a failed drop.
        _currentTileStack.Reset();
        pile->MoveBack(false);
    }
}

void StackMovementController::PickUpStack(glm::vec2 position) {
    const auto hit = _raycaster.Cast(position, _layersConfig->StackLayerMask());
    if (!hit || !hit->Collider) return;
    auto* pile = hit->Collider->Object().GetComponent<TileStack>();
    // Up to here nothing has changed, so a press on empty space or on an unavailable pile leaves
    // no trace.
    if (!pile || !pile->PickUpAvailable()) return;
    _currentTileStack = Handle<TileStack>(pile);
    // The pile is taken from its old parent to the scene root, and its moves from now on are given
    // in world space.
    SceneRootOf(pile->Object()).AddChild(pile->Object().shared_from_this(), true);
    MoveStackToPosition(position, _config->HeightOffset);
    _vibrations.LightFeedback();
    Detach(_sounds.PlayShort("TL_Pile_of_tiles_drag_5.11.ogg"));
    _pickUp.Raise(*pile);
}

void StackMovementController::MoveStackToPosition(glm::vec2 position, float depthOffset) {
    auto pile = _currentTileStack.Lock();
    if (!pile) return;
    // The pointer has no depth of its own, so the pile's present distance from the camera is used.
    // At pick-up the height offset is subtracted because the pile has not risen yet; drags pass 0.
    const float depth = _raycaster.WorldToScreenPoint(pile->GetTransform().Position()).z - depthOffset;
    const glm::vec3 point = _raycaster.ScreenToWorldPoint(position, depth);
    // The projected point supplies x and z alone; the height is fixed, so the pile glides level
    // whatever the pointer's ray gives for y.
    _tweens.Move(*pile, {point.x, _config->HeightOffset, point.z}, _config->DragSpeed, Space::World)
        .SetEase(Ease::OutQuad);
}

void StackMovementController::EndDrag(glm::vec2 position) {
    auto pile = _currentTileStack.Lock();
    if (!pile) return;
    // The last drag move may still be running and would pull the pile on after it was placed or
    // sent back.
    _tweens.KillTweensOf(&pile->Object());
    auto reason = MoveFailReason::Miss;
    const auto hit = _raycaster.Cast(position, _layersConfig->GroundLayerMask());
    if (auto* cell = hit && hit->Collider ? FindGroundTile(hit->Collider->Object()) : nullptr) {
        if (cell->StackPlacingAllowed()) {
            // The cell takes the tile data while the pile still holds it, so Insert has to come
            // before Release. The handle is emptied before the event, and its listeners already
            // see no pile moving.
            cell->Insert(pile->CurrentTileStackData());
            pile->Release();
            _currentTileStack.Reset();
            _moved.Raise(*cell);
            _vibrations.LightFeedback();
            return;
        }
        // A cell was found but refuses piles; with no cell under the pointer the reason stays
        // Miss.
        reason = MoveFailReason::Busy;
    }
    // Here the event comes first, while the pile is still in hand, so listeners get it before it
    // starts back.
    _returned.Raise(*pile, reason);
    pile->MoveBack(false);
    _currentTileStack.Reset();
}

}  // namespace plumerin
