/*
 * Turns taps, coin gains, cleared piles and direct hits into hits and unlocks on cells, then
 * raises _hit and _unlocked for listeners. The opening itself is done by the cell; this code waits
 * for it and looks at the cell again before reporting. Cells are held by handle across each wait,
 * because they may be gone when it ends. Setup must run once the level view exists, since it fills
 * the list of coin locks that later coin gains search.
 */
#include "board/locks/locked_tiles_controller.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/records/grid_data.h"
#include "board/tiles/tile_interaction.h"
#include "contracts/economy/location_coins.h"
#include "engine/async/when_all.h"

#include <algorithm>

namespace plumerin {
namespace {

// The cast is to a reference, so an object that is not a GroundTile throws std::bad_cast instead
// of giving null.
GroundTile& AsCell(ILockable& lockable) { return dynamic_cast<GroundTile&>(lockable); }
GroundTile& AsCell(IGroundTile& tile) { return dynamic_cast<GroundTile&>(tile); }

bool IsKind(const GroundTile& cell, LockedTileType type) {
    // The record stays on the cell after its unlock, so the kind alone does not prove that the
    // lock is still there.
    return cell.IsLocked() && cell.LockedTileData() && cell.LockedTileData()->LockedTileType == type;
}

}  // namespace

LockedTilesController::LockedTilesController(ILevelViewProvider& levels, IGroundTileTapObserver& taps,
                                             ILocationCoinsHandler& coins)
    : _levels(levels) {
    _tapped = taps.GroundTileTapped().Connect([this](GroundTile& cell) { CheckAndUnlockAdLockedTile(cell, false); });
    _coinsIncreased = coins.LocationCoinsIncreased([this](float amount) { CheckAndUnlockScoreLockedTile(amount); });
}

// The list is emptied before the view is looked up, so cells of an earlier level never remain,
// even when there is no view.
void LockedTilesController::Setup() {
    _lockedTiles.clear();
    auto* view = _levels.GetLevelView();
    if (!view) return;
    for (const auto& cell : view->Grid().GroundTiles())
        if (IsKind(*cell, LockedTileType::ScoreLocked)) _lockedTiles.emplace_back(cell);
}

void LockedTilesController::CheckAndUnlockAdLockedTile(ILockable& lockable, bool immediate) {
    auto& cell = AsCell(lockable);
    if (IsKind(cell, LockedTileType::AdLocked)) Detach(UnlockTile(Handle<GroundTile>(&cell), immediate));
}

Task<void> LockedTilesController::UnlockTile(Handle<GroundTile> cell, bool immediate) {
    if (auto live = cell.Lock()) co_await live->Unlock(immediate);
    auto live = cell.Lock();
    // Returning from Unlock is no proof that the cell opened; one still locked stays in the list
    // and is not reported.
    if (!live || live->IsLocked()) co_return;
    Forget(*live);
    _unlocked.Raise(*live);
}

void LockedTilesController::Forget(const GroundTile& cell) {
    std::erase_if(_lockedTiles, [&](const Handle<GroundTile>& listed) { return listed.Get() == &cell; });
}

void LockedTilesController::CheckAndUnlockScoreLockedTile(float coins) {
    if (_lockedTiles.empty()) return;
    // Collected first, because UnlockTile can reach Forget, which erases from _lockedTiles and
    // would invalidate a loop running over it.
    std::vector<Handle<GroundTile>> reached;
    for (const auto& cell : _lockedTiles) {
        if (auto live = cell.Lock();
            live && live->LockedTileData() && static_cast<float>(live->LockedTileData()->UnlockScore) <= coins)
            reached.push_back(cell);
    }
    for (const auto& cell : reached) Detach(UnlockTile(cell, false));
}

Task<void> LockedTilesController::HitTileExplicitly(IGroundTile& groundTile) {
    auto& cell = AsCell(groundTile);
    if (!cell.IsLocked()) co_return;
    const Handle<GroundTile> handle(&cell);
    co_await cell.Hit(1);
    auto live = handle.Lock();
    if (!live) co_return;
    // The hit is announced before the opening it caused, and also when the lock has hits left: a
    // score of 3 raises _hit three times but _unlocked only after the third.
    _hit.Raise({live.get()});
    if (!live->IsLocked()) _unlocked.Raise(*live);
}

Task<void> LockedTilesController::CheckAndUnlockAnyLockedTile(ILockable& lockable, bool immediate) {
    auto& cell = AsCell(lockable);
    if (cell.IsLocked()) co_await UnlockTile(Handle<GroundTile>(&cell), immediate);
}

// Starts the hits on the neighbours and the cleared cell's own grass unlock, waits for both, then
// reports the openings. The vectors targets and opening run in parallel: entry i of each describes
// the same neighbour, so they must grow together.
Task<void> LockedTilesController::StackRemoved(IGroundTile& groundTile) {
    auto& cleared = AsCell(groundTile);
    const Handle<GroundTile> clearedHandle(&cleared);
    std::vector<Handle<GroundTile>> targets;
    std::vector<bool> opening;
    std::vector<Task<void>> hits;
    for (const auto& neighbour : cleared.NeighbourCells()) {
        auto cell = neighbour.Lock();
        if (!cell || !cell->CanBeAffectedByNearMerge()) continue;
        // A hit starts its unlock inside the call, so this tells whether this very hit is the one that opens it:
        // two clears beside one blocker must not both report it opened.
        const bool wasUnlocking = cell->IsUnlocking();
        hits.push_back(cell->Hit(1));
        // The second test covers an unlock that has already finished when Hit returns: IsUnlocking
        // is false again by then, but the cell is no longer locked.
        opening.push_back(!wasUnlocking && (cell->IsUnlocking() || !cell->IsLocked()));
        targets.push_back(neighbour);
    }
    std::optional<Task<void>> grass;
    // Requested before the hits are awaited, so the grass need not wait for the neighbours' hits
    // to finish.
    if (IsKind(cleared, LockedTileType::GrassTile)) grass.emplace(cleared.Unlock(false));
    co_await WhenAll(std::move(hits));
    std::vector<ILockable*> hitCells;
    for (const auto& target : targets)
        if (auto live = target.Lock()) hitCells.push_back(live.get());
    // Raised even with an empty list, so a clear with no blocker beside it is announced too.
    _hit.Raise(hitCells);
    if (grass) co_await std::move(*grass);
    std::vector<GroundTile*> unlocked;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto live = targets[i].Lock();
        // A neighbour whose score went from 2 to 1 has opening[i] false and is left out; one that
        // this clear opened must also still exist and be unlocked now.
        if (live && opening[i] && !live->IsLocked()) unlocked.push_back(live.get());
    }
    if (auto live = clearedHandle.Lock(); grass && live && !live->IsLocked()) unlocked.push_back(live.get());
    std::vector<GroundTile*> reported;
    for (auto* cell : unlocked) {
        // Keeps each cell to one report per clear, in the order neighbours first, own grass last.
        if (std::find(reported.begin(), reported.end(), cell) != reported.end()) continue;
        reported.push_back(cell);
        Forget(*cell);
        _unlocked.Raise(*cell);
    }
}

}  // namespace plumerin
