// Where a gem basket's gem falls, and the lock it gives that cell.
#pragma once

#include "board/merging/merge_cell.h"
#include "engine/base/random.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace plumerin {

// The neighbour of the basket that a hit's gem falls onto, drawn uniformly among the free ones in the basket's
// neighbour order: unlocked, empty, not unlocking, and not on a driving car's way (the car would park over the
// gem's lock). None when no neighbour is free: the gem then counts for the objective at once.
std::optional<std::size_t> ChooseGemDropCell(std::span<const MergeCell> cells, std::size_t basket, Random& random);

// The lock of a cell a gem landed on: one hit opens it.
std::shared_ptr<LockedTileData> MakeGemLock();

}  // namespace plumerin
