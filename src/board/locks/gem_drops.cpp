/*
 * Picks the neighbour a basket's gem falls onto and builds the record that locks that neighbour
 * until a hit collects the gem.
 */
#include "board/locks/gem_drops.h"

#include "core/tools/enumerable_extensions.h"

#include <cassert>
#include <vector>

namespace plumerin {

std::optional<std::size_t> ChooseGemDropCell(std::span<const MergeCell> cells, std::size_t basket, Random& random) {
    assert(basket < cells.size());
    std::vector<std::size_t> free;
    for (const auto n : cells[basket].Neighbours) {
        const auto& cell = cells[n];
        if (!cell.IsLocked && !cell.IsUnlocking && cell.Groups.empty() && !cell.PlacementExplicitlyBlocked)
            free.push_back(n);
    }
    // With neighbours 3, 5 and 8, of which 5 is locked, the draw is between 3 and 8; an empty list
    // must not reach it.
    if (free.empty()) return std::nullopt;
    return EnumerableExtensions::Random(free, random);
}

std::shared_ptr<LockedTileData> MakeGemLock() {
    auto lock = std::make_shared<LockedTileData>();
    lock->LockedTileType = LockedTileType::GemTile;
    lock->UnlockScore = 1;
    lock->IsUnlockable = true;
    lock->IsPlacingAllowed = false;
    return lock;
}

}  // namespace plumerin
