// Turns board events into hits and unlocks of locks: clears hit the locks beside them and open grass under
// them, coin locks open as the level's coins rise, a pile placed on a placeable advertisement lock opens it.
#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/scene/handle.h"

#include <vector>

namespace plumerin {

class GroundTile;
class IGroundTile;
class IGroundTileTapObserver;
class ILevelViewProvider;
class ILocationCoinsHandler;
class ILockable;

class ILockedTilesController {
public:
    virtual ~ILockedTilesController() = default;
    // An advertisement lock opens: at once when `immediate` (a pile was placed on it).
    virtual void CheckAndUnlockAdLockedTile(ILockable& lockable, bool immediate = false) = 0;
    virtual Task<void> HitTileExplicitly(IGroundTile& groundTile) = 0;
    virtual Task<void> CheckAndUnlockAnyLockedTile(ILockable& lockable, bool immediate = false) = 0;
    // A lock was removed: once for each.
    virtual Event<ILockable&>& LockedTileUnlocked() = 0;
    // These cells were hit together.
    virtual Event<const std::vector<ILockable*>&>& LockedTileHit() = 0;
    // The top group of this cell is being cleared: its near-merge neighbours take a hit, its grass opens.
    virtual Task<void> StackRemoved(IGroundTile& groundTile) = 0;
};

class LockedTilesController final : public ILockedTilesController,
                                    public IDisposable,
                                    public std::enable_shared_from_this<LockedTilesController> {
public:
    LockedTilesController(ILevelViewProvider& levels, IGroundTileTapObserver& taps, ILocationCoinsHandler& coins);

    // At every level start, before any hit: the coin locks of the new board.
    void Setup();
    void Dispose() override {
        _coinsIncreased.Disconnect();
        _tapped.Disconnect();
    }

    void CheckAndUnlockAdLockedTile(ILockable& lockable, bool immediate = false) override;
    Task<void> HitTileExplicitly(IGroundTile& groundTile) override;
    Task<void> CheckAndUnlockAnyLockedTile(ILockable& lockable, bool immediate = false) override;
    Event<ILockable&>& LockedTileUnlocked() override { return _unlocked; }
    Event<const std::vector<ILockable*>&>& LockedTileHit() override { return _hit; }
    Task<void> StackRemoved(IGroundTile& groundTile) override;

private:
    Task<void> UnlockTile(Handle<GroundTile> cell, bool immediate);
    void CheckAndUnlockScoreLockedTile(float coins);
    void Forget(const GroundTile& cell);

    ILevelViewProvider& _levels;
    ScopedConnection _coinsIncreased;
    ScopedConnection _tapped;
    std::vector<Handle<GroundTile>> _lockedTiles;
    Event<ILockable&> _unlocked;
    Event<const std::vector<ILockable*>&> _hit;
};

}  // namespace plumerin
