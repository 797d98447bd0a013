// The settle loop: after a drop, an unlock or a swap, one pass merges the next pair of piles; passes repeat until
// no pair is left, then full top groups clear and the board settles again; with neither, the board is at rest.
#pragma once

#include "board/merging/mergeable_stack_finder.h"
#include "board/merging/stack_merging_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/scene/handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class FrameScheduler;
class GroundTile;
class ILevelViewProvider;
class ILockable;
class ILockedTilesController;
class IMoveObserver;
class IStackMerger;
class ReadyToCheckFlag;
class SignalBus;
class TileStack;
struct StackMergingConfig;

// The two live cells of a merge: the giver's top group moves onto the receiver.
struct TileStackPair {
    Handle<GroundTile> Receiver;
    Handle<GroundTile> Giver;
};

class IStackingController {
public:
    virtual ~IStackingController() = default;
    virtual Event<const TileStackPair&>& StackBeginMerge() = 0;
    virtual Event<const TileStackPair&>& StackEndMerge() = 0;
    // Ends every pass and drops a merge under way, as the end of a level needs before it takes the piles away.
    virtual void StopSettling() = 0;
};

// The rules' view of the board: each cell's groups, neighbours and whether it may take part now.
std::vector<MergeCell> MergeModelOf(const std::vector<std::shared_ptr<GroundTile>>& cells);

class StackingController final : public IStackingController,
                                 public IDisposable,
                                 public std::enable_shared_from_this<StackingController> {
public:
    StackingController(IMoveObserver& moves, ILevelViewProvider& levels, std::shared_ptr<StackMergingConfig> config,
                       IStackMerger& merger, SignalBus& bus, ILockedTilesController& locks, ReadyToCheckFlag& ready,
                       FrameScheduler& scheduler);
    ~StackingController() override;

    Event<const TileStackPair&>& StackBeginMerge() override { return _beginMerge; }
    Event<const TileStackPair&>& StackEndMerge() override { return _endMerge; }

    void CheckBoard(GroundTile& moved);
    void StopSettling() override;
    void Dispose() override;
    bool CheckTopLayer(const TileStack& pile) const;
    bool IsSettling() const { return _passes > 0; }

private:
    Task<void> CheckBoardAsync(Handle<GroundTile> moved, CancellationToken token);
    std::optional<TileStackPair> FindPair(const std::vector<std::shared_ptr<GroundTile>>& cells,
                                          const GroundTile* moved) const;
    Task<bool> CheckAndCleanGrid(std::vector<std::shared_ptr<GroundTile>> cells);
    bool AnyRemovalRunning(const std::vector<std::shared_ptr<GroundTile>>& cells) const;
    std::vector<std::shared_ptr<GroundTile>> Cells() const;
    void StartPass(Handle<GroundTile> moved);

    ILevelViewProvider& _levels;
    std::shared_ptr<StackMergingConfig> _config;
    IStackMerger& _merger;
    SignalBus& _bus;
    ILockedTilesController& _locks;
    ReadyToCheckFlag& _ready;
    FrameScheduler& _scheduler;
    ConnectionGroup _connections;
    CancellationSource _stop;
    bool _mergeInProgress = false;
    bool _mergedRecently = false;
    int _passes = 0;
    int _clearsRunning = 0;
    Event<const TileStackPair&> _beginMerge;
    Event<const TileStackPair&> _endMerge;
};

}  // namespace plumerin
