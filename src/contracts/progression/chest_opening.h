// The one way every feature shows a chest full of prizes: a full-screen chest that opens, throws its prizes into a
// row and waits for the player's tap. Callers hand out the prizes themselves; this only shows them.
#pragma once

#include "engine/async/task.h"
#include "ui/controls/chest_reward_cell_view.h"

#include <vector>

namespace plumerin {

class IChestWithRewardsOpeningHandler {
public:
    virtual ~IChestWithRewardsOpeningHandler() = default;
    // Creates the chest window with its open animation and remembers it.
    virtual Task<void> ShowChestAnimationView() = 0;
    // Opens the remembered chest with these prizes; ends once the player has closed it and it has hidden itself.
    virtual Task<void> PlayChestAnim(std::vector<ChestPrizeInfo> prizes) = 0;
    // Closes the remembered window with its close animation.
    virtual Task<void> HideChestAnimationView() = 0;
};

}  // namespace plumerin
