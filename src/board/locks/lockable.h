// The lock of a cell as the lock controller, rockets and cars see it.
#pragma once

#include "engine/async/task.h"

#include <memory>

namespace plumerin {

struct LockedTileData;

class ILockable {
public:
    virtual ~ILockable() = default;
    virtual bool IsLocked() const = 0;
    // An unlock has started and not yet ended.
    virtual bool IsUnlocking() const = 0;
    // Kept after the unlock.
    virtual const std::shared_ptr<LockedTileData>& LockedTileData() const = 0;
    virtual Task<void> Unlock(bool immediate = false) = 0;
    virtual Task<void> Hit(int amount = 1) = 0;
};

}  // namespace plumerin
