/*
 * Settles the board in passes started by a move, an unlocked cell or a pile swap. A pass waits for
 * its turn, then merges at most one pair and starts another pass. When it finds no pair it clears
 * the full top groups and starts another once they are gone; when it finds neither, and no removal
 * is running, it reports the board at rest. `_mergeInProgress` keeps merges one at a time,
 * `_clearsRunning` tells a pass that another will settle again, and the token each pass carries
 * lets StopSettling end it.
 */
#include "board/stacking/stacking_controller.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/movement/stack_movement_controller.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/ready_to_check.h"
#include "board/stacking/stack_merger.h"
#include "board/tiles/tile_stack.h"
#include "engine/async/scheduler.h"
#include "engine/async/when_all.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"

#include <algorithm>

namespace plumerin {

// Entry i describes cells[i], and callers rely on that to turn the indexes the rules return back
// into cells. A pile without a record keeps the entry's default groups, and a cell without lock
// data keeps the default lock fields.
std::vector<MergeCell> MergeModelOf(const std::vector<std::shared_ptr<GroundTile>>& cells) {
    std::vector<MergeCell> model(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = *cells[i];
        auto& entry = model[i];
        entry.Coordinate = cell.Coordinate();
        const auto& pile = cell.Stack();
        if (const auto& record = pile.CurrentTileStackData()) entry.Groups = record->StackDataList;
        entry.Idle = pile.CurrentStackState() == StackState::Idle;
        entry.StackSortingAllowed = cell.StackSortingAllowed();
        entry.IsLocked = cell.IsLocked();
        entry.IsUnlocking = cell.IsUnlocking();
        entry.PlacementExplicitlyBlocked = cell.PlacementExplicitlyBlocked();
        if (const auto& lock = cell.LockedTileData()) {
            entry.LockKind = lock->LockedTileType;
            entry.UnlockScore = lock->UnlockScore;
            entry.IsUnlockable = lock->IsUnlockable;
            entry.PlacingAllowed = lock->IsPlacingAllowed;
            entry.CarDirection = lock->CarDirection();
        }
        for (const auto& neighbour : cell.NeighbourCells()) {
            // Neighbours become places in the same list: one found at cells[7] is stored as 7. One
            // that is not in the list is left out, so no index points past the model.
            const auto found = std::find_if(cells.begin(), cells.end(),
                                            [&](const auto& other) { return other.get() == neighbour.Get(); });
            if (found != cells.end()) entry.Neighbours.push_back(static_cast<std::size_t>(found - cells.begin()));
        }
    }
    return model;
}

StackingController::StackingController(IMoveObserver& moves, ILevelViewProvider& levels,
                                       std::shared_ptr<StackMergingConfig> config, IStackMerger& merger, SignalBus& bus,
                                       ILockedTilesController& locks, ReadyToCheckFlag& ready,
                                       FrameScheduler& scheduler)
    : _levels(levels),
      _config(std::move(config)),
      _merger(merger),
      _bus(bus),
      _locks(locks),
      _ready(ready),
      _scheduler(scheduler) {
    _connections.Add(moves.Moved().Connect([this](GroundTile& cell) { CheckBoard(cell); }));
    _connections.Add(locks.LockedTileUnlocked().Connect([this](ILockable& lockable) {
        // Other kinds of lockable may be unlocked too; only a cell starts a pass.
        if (auto* cell = dynamic_cast<GroundTile*>(&lockable)) CheckBoard(*cell);
    }));
    _connections.Add(bus.Subscribe<SwapPilesBoosterUsedSignal>([this](const SwapPilesBoosterUsedSignal& swap) {
        if (auto* cell = swap.GroundTile.Get()) CheckBoard(*cell);
    }));
}

StackingController::~StackingController() { _stop.Cancel(); }

void StackingController::Dispose() {
    // Cut before the stop, so no event can start a new pass while the old ones are being ended.
    _connections.Clear();
    StopSettling();
}

void StackingController::StopSettling() {
    _stop.Cancel();
    // A cancelled source stays cancelled, so later passes need a fresh one to take their tokens
    // from.
    _stop = CancellationSource();
    // Comes after the cancel: the pass waiting on this merge then finds its token cancelled and
    // starts no follow-up.
    _merger.DropRunningMerge();
    _mergeInProgress = false;
    _mergedRecently = false;
    _passes = 0;
    _clearsRunning = 0;
}

std::vector<std::shared_ptr<GroundTile>> StackingController::Cells() const {
    // Without a level view the list is empty. Otherwise it shares ownership of the cells, so they
    // outlive a pass that is still waiting.
    auto* view = _levels.GetLevelView();
    if (!view) return {};
    return view->Grid().GroundTiles();
}

// Cells of another board (a level scene on its way out) start nothing here.
void StackingController::CheckBoard(GroundTile& moved) {
    auto* view = _levels.GetLevelView();
    if (!view || view->Grid().FindCell(moved.Coordinate()) != &moved) return;
    StartPass(Handle<GroundTile>(&moved));
}

void StackingController::StartPass(Handle<GroundTile> moved) {
    // The token is taken at this moment, so a stop ends the passes started before it and leaves
    // later ones alone.
    Detach(CheckBoardAsync(std::move(moved), _stop.Token()));
}

bool StackingController::CheckTopLayer(const TileStack& pile) const {
    // The threshold itself counts: with a minimum of 10, a group of 10 passes and one of 9 does
    // not.
    return pile.TopGroupSize() >= _config->MinStackSizeToMerge;
}

std::optional<TileStackPair> StackingController::FindPair(const std::vector<std::shared_ptr<GroundTile>>& cells,
                                                          const GroundTile* moved) const {
    // Stays empty when the moved cell is gone or not on this board; the search then runs without a
    // moved cell.
    std::optional<std::size_t> movedIndex;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].get() == moved) movedIndex = i;
    const auto model = MergeModelOf(cells);
    const auto pair = GetStacksToMerge(model, movedIndex, _config->MinStackSizeToMerge);
    if (!pair) return std::nullopt;
    return TileStackPair{cells[pair->Receiver], cells[pair->Giver]};
}

Task<void> StackingController::CheckBoardAsync(Handle<GroundTile> moved, CancellationToken token) {
    ++_passes;
    struct Count {
        int& Passes;
        // Runs on each way out of the pass, exceptions included. StopSettling may have zeroed the
        // count already, so it is held at 0 instead of falling to -1.
        ~Count() { Passes = std::max(Passes - 1, 0); }
    } count{_passes};
    // Passes waiting together resume one by one: the first to go sets the flag before the next one looks.
    while (_mergeInProgress) co_await _scheduler.WaitUntil([this] { return !_mergeInProgress; }, token);
    _mergedRecently = false;
    _mergeInProgress = true;
    // Read after the wait, so the pass sees the board as the previous merge left it.
    const auto cells = Cells();
    try {
        if (const auto pair = FindPair(cells, moved.Get())) {
            // The handles need no check here, as `cells` keeps both cells alive.
            auto receiver = pair->Receiver.Lock();
            auto giver = pair->Giver.Lock();
            _ready.Set(false);
            StacksMergedSignal merged;
            // Summed before the tiles move: piles of 4 and 3 give 7, though only the giver's top
            // group changes place.
            merged.MergeSize =
                static_cast<std::int32_t>(receiver->Stack().TilesList().size() + giver->Stack().TilesList().size());
            _bus.Fire(merged);
            _beginMerge.Raise(*pair);
            _mergedRecently = true;
            co_await _merger.MergeTileStacks(*receiver, *giver);
            _endMerge.Raise(*pair);
        }
    } catch (...) {
        // The flag must not stay set after a failed pass, or no pass would ever run again.
        _mergeInProgress = false;
        throw;
    }
    // Copied before the next pass gets its turn, since that pass resets the member.
    const bool merged = _mergedRecently;
    _mergeInProgress = false;
    if (token.IsCancelled()) co_return;
    if (merged) {
        // A merge can bring a new pair together, so the search for pairs is repeated before
        // anything is cleared.
        StartPass(moved);
        co_return;
    }
    if (co_await CheckAndCleanGrid(cells)) {
        // Taking top groups away uncovers others, which may now merge. The token is checked again
        // because the level may have ended during the clears.
        if (!token.IsCancelled()) StartPass(moved);
        co_return;
    }
    if (token.IsCancelled()) co_return;
    // A clear started by another pass settles again when it ends; that pass tells of the rest, not this one.
    if (_clearsRunning > 0) co_return;
    // Any other removal (a whole pile taken away) must end before the board can be called at rest, or the lose
    // check would fail a board whose cell is about to be free.
    if (AnyRemovalRunning(cells)) {
        co_await _scheduler.WaitUntil([this, cells] { return !AnyRemovalRunning(cells); }, token);
        StartPass(moved);
        co_return;
    }
    // Set before the signal, so a listener that reads the flag already finds it true.
    _ready.Set(true);
    _bus.Fire(StackingFinishedSignal{});
}

bool StackingController::AnyRemovalRunning(const std::vector<std::shared_ptr<GroundTile>>& cells) const {
    return std::any_of(cells.begin(), cells.end(),
                       [](const auto& cell) { return cell->Stack().CurrentStackState() == StackState::Moving; });
}

// Takes the list by value, as the coroutine must keep the cells alive across its own wait.
Task<bool> StackingController::CheckAndCleanGrid(std::vector<std::shared_ptr<GroundTile>> cells) {
    std::vector<Task<void>> clears;
    for (const auto index : GetStacksToClear(MergeModelOf(cells), _config->MinStackSizeToMerge)) {
        const auto& cell = cells[index];
        clears.push_back(cell->Stack().RemoveTopStack());
        // Not waited for: the pass goes on when the clears end, whether or not the lock's reaction
        // is over.
        Detach(_locks.StackRemoved(*cell));
    }
    if (clears.empty()) co_return false;
    // Raised only when something clears, and held until all clears of this call have ended.
    ++_clearsRunning;
    struct Count {
        int& Clears;
        ~Count() { Clears = std::max(Clears - 1, 0); }
    } count{_clearsRunning};
    co_await WhenAll(std::move(clears));
    co_return true;
}

}  // namespace plumerin
