// The read-only snapshot of one board cell that every board rule reads: its place, pile, and lock state.
#pragma once

#include "board/hex/hex_coordinates.h"
#include "board/records/grid_data.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace plumerin {

// What the rules read of one cell, taken from the live board at the moment of the choice. The board builds one
// list of these in grid order; indices into that list name the cells.
struct MergeCell {
    hex::Offset Coordinate;
    // Indices of the neighbouring cells in the list handed to the rules, in the grid's neighbour order.
    std::vector<std::size_t> Neighbours;
    // The pile's groups, bottom first.
    std::vector<StackData> Groups;
    // The pile is not clearing, returning or under the hammer.
    bool Idle = true;
    // False while the cell's pile takes part in a merge.
    bool StackSortingAllowed = true;
    bool IsLocked = false;
    // An unlock has started and not ended; the cell still counts as locked meanwhile.
    bool IsUnlocking = false;
    // A car is crossing the cell: no pile, gem or other car may land on it.
    bool PlacementExplicitlyBlocked = false;
    // The kind of the cell's lock record, kept after an unlock; none for a cell that was never locked.
    std::optional<LockedTileType> LockKind;
    // The rest of the lock record, meaningful only with a kind.
    int UnlockScore = 0;
    bool IsUnlockable = true;
    bool PlacingAllowed = false;
    // A car lock's facing; none when its record gives none.
    std::optional<CarDriveDirections> CarDirection;

    // -1 when the pile shows no top.
    int TopColorID() const;
    int TopSize() const { return Groups.empty() ? 0 : Groups.back().StackSize; }
    int GroupsCount() const { return static_cast<int>(Groups.size()); }
    int TilesCount() const;
    // Locked with this kind of lock (an unlocking cell included).
    bool IsLockedAs(LockedTileType kind) const { return IsLocked && LockKind == kind; }
    // Blockers that a clear next to them hits: barrels, ice, cameras, rocket pads, gem baskets and gems.
    bool CanBeAffectedByNearMerge() const;
};

}  // namespace plumerin
