/*
 * Turns pointer input into board events by casting a ray from the screen position.
 * TileTapController reports the pile or cell under a tap, while StackPlacementHighlighter lights
 * the cell under a dragged pile and keeps it in `_highlighted` until the pointer leaves for
 * another cell or is released.
 */
#include "board/tiles/tile_interaction.h"

#include "board/grid/board_raycaster.h"
#include "board/grid/ground_tile.h"
#include "board/grid/layers_config.h"
#include "board/movement/stack_movement_controller.h"
#include "board/tiles/tile_stack.h"
#include "engine/scene/scene_object.h"
#include "ui/input/input_provider.h"

namespace plumerin {

GroundTile* FindGroundTile(SceneObject& object) { return object.GetComponentInParent<GroundTile>(); }

SceneObject& SceneRootOf(SceneObject& object) {
    auto* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

void TileTapController::Subscribe() {
    // A second call must not connect again, or each tap would be reported twice.
    if (_tap.IsConnected()) return;
    _tap = _inputProvider.Tap([this](glm::vec2 position) { OnTap(position); });
}

void TileTapController::OnTap(glm::vec2 position) {
    const auto hit = _raycaster.Cast(position, _layersConfig->StackLayerMask() | _layersConfig->GroundLayerMask());
    if (!hit || !hit->Collider) return;
    auto& object = hit->Collider->Object();
    // The pile is tried first, on the hit object itself; only then is a cell looked for through
    // the parents.
    if (auto* pile = object.GetComponent<TileStack>()) {
        _tileStackTapped.Raise(*pile);
    } else if (auto* cell = FindGroundTile(object)) {
        _groundTileTapped.Raise(*cell);
    }
}

StackPlacementHighlighter::StackPlacementHighlighter(IInputProvider& input, std::shared_ptr<LayersConfig> layers,
                                                     BoardRaycaster& raycaster, IStackMovementController& movement)
    : _layers(std::move(layers)), _raycaster(raycaster), _movement(movement) {
    _connections.Add(input.Drag([this](const DragInfo& drag) {
        if (_movement.AnyStackMoving()) HighlightAt(drag.CurrentPosition);
    }));
    _connections.Add(input.PointerUp([this](glm::vec2) { Forget(); }));
}

void StackPlacementHighlighter::HighlightAt(glm::vec2 position) {
    // Piles are left out of the mask, so they cannot hide the cell below them.
    const auto hit = _raycaster.Cast(position, _layers->GroundLayerMask());
    if (!hit || !hit->Collider) {
        Forget();
        return;
    }
    auto* cell = FindGroundTile(hit->Collider->Object());
    // Staying on the lit cell changes nothing, and neither does a hit that belongs to no cell.
    if (!cell || cell == _highlighted.Get()) return;
    if (!cell->StackPlacingAllowed()) {
        Forget();
        return;
    }
    // The old cell goes dark before the new one lights up, so at most one is lit.
    Forget();
    cell->Highlight();
    _highlighted = Handle<GroundTile>(cell);
}

void StackPlacementHighlighter::Forget() {
    // The handle may outlive its cell, so a cell already gone is just forgotten.
    if (auto* cell = _highlighted.Get()) cell->Unhighlight();
    _highlighted.Reset();
}

}  // namespace plumerin
