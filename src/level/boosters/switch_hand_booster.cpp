#include "level/boosters/switch_hand_booster.h"

#include "board/hand/hand_controller.h"
#include "board/level_view/template_game_level_view.h"
#include "board/movement/stack_movement_controller.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"

namespace plumerin {

Task<bool> SwitchHandBooster::Use(CancellationToken abort) {
    auto* view = _levels.GetLevelView();
    if (!view) {
        LogError("No level is loaded for the switch-hand booster");
        co_return false;
    }
    // The leaving piles go back to the pool at the end of the slide; one lifted meanwhile would go with them.
    const bool dragging = _movement.IsMovementEnabled();
    _movement.DisableMovement();
    co_await view->Hand().RefreshHand(true);
    if (abort.IsCancelled()) co_return false;
    if (dragging) _movement.EnableMovement();
    _inventory.SpendInventoryMember(InventoryType::BoosterSwitchHand, 1);
    co_return true;
}

}  // namespace plumerin
