// The settle loop's rules as plain functions: which two piles merge next, and which top groups clear.
#pragma once

#include "board/merging/merge_cell.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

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
