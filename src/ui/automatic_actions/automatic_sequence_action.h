// A home action (most open a pop-up) that the automatic action sequence runs in priority order.
#pragma once

#include "engine/async/task.h"

namespace plumerin {

class IAutomaticSequenceActionByPriority {
public:
    virtual ~IAutomaticSequenceActionByPriority() = default;
    // Lower runs earlier.
    virtual int Priority() const = 0;
    // Read at the action's own turn, after the earlier actions have finished.
    virtual bool CanBeTriggered() = 0;
    // Ends when the action is done; for a pop-up, when its window has closed.
    virtual Task<void> TriggerAction(bool isFirstStart) = 0;
};

}  // namespace plumerin
