// The settle loop's rules as plain functions: which two piles merge next, and which top groups clear.
#pragma once

#include "board/records/grid_data.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

// What the rules read of one cell, taken from the live board at the moment of the choice.
struct MergeCell {
    // Indices of the neighbouring cells in the list handed to the rules, in the grid's neighbour order.
    std::vector<std::size_t> Neighbours;
    // The pile's groups, bottom first.
    std::vector<StackData> Groups;
    // The pile is not clearing, returning or under the hammer.
    bool Idle = true;
    // False while the cell's pile takes part in a merge.
    bool StackSortingAllowed = true;
    bool IsLocked = false;
    // The kind of the cell's lock record, kept after an unlock; none for a cell that was never locked.
    std::optional<LockedTileType> LockKind;
    bool PlacingAllowed = false;

    // -1 when the pile shows no top.
    int TopColorID() const;
    int TopSize() const { return Groups.empty() ? 0 : Groups.back().StackSize; }
    int GroupsCount() const { return static_cast<int>(Groups.size()); }
    // Blockers that a clear next to them hits: barrels, ice, cameras, rocket pads, gem baskets and gems.
    bool CanBeAffectedByNearMerge() const;
};

// The giver's top group moves onto the receiver; both show the same top colour.
struct StackPair {
    std::size_t Receiver = 0;
    std::size_t Giver = 0;
    bool operator==(const StackPair&) const = default;
};

// The next pair to merge among `cells` (in grid order), or none when the board has no pair. `moved` is the cell
// whose change started the settle pass, when it is among them.
std::optional<StackPair> GetStacksToMerge(std::span<const MergeCell> cells, std::optional<std::size_t> moved,
                                          int minStackSizeToMerge);

// The cells whose top group clears now, in grid order: an idle pile whose top group holds the threshold or more,
// on any cell, locked or not.
std::vector<std::size_t> GetStacksToClear(std::span<const MergeCell> cells, int minStackSizeToMerge);

}  // namespace plumerin
