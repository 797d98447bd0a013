// Switch hand: the hand slides away and a simpler one comes in, every pile of it a single colour.
#pragma once

#include "level/boosters/boosters_controller.h"

namespace plumerin {

class IInventoryController;
class ILevelViewProvider;
class IStackMovementController;

class SwitchHandBooster final : public IBooster, public std::enable_shared_from_this<SwitchHandBooster> {
public:
    SwitchHandBooster(ILevelViewProvider& levels, IInventoryController& inventory, IStackMovementController& movement)
        : _levels(levels), _inventory(inventory), _movement(movement) {}

    // Spends the unit once the new hand is in; false only when no level is loaded or the level ended meanwhile.
    Task<bool> Use(CancellationToken abort) override;
    // Nothing waits for the player here.
    void Cancel() override {}

private:
    ILevelViewProvider& _levels;
    IInventoryController& _inventory;
    IStackMovementController& _movement;
};

}  // namespace plumerin
