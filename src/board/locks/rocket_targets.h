// Where rockets strike: the cell each launched rocket flies to, chosen over a snapshot of the board.
#pragma once

#include "board/merging/merge_cell.h"
#include "engine/base/random.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

// The rocket targets of one level. Barrels and ice needing the fewest hits come first, then cameras, then the
// unlocked piles of the most colours; ties are broken by the one seeded source. A lock that a rocket in flight
// will finish is never chosen again in the level.
class RocketTargets {
public:
    // At every level start.
    void Reset() { _depletedTiles.clear(); }

    // The cell the next rocket strikes, or none when the board offers no target (every pad then sends its rockets
    // away). `cells` is the whole board in grid order.
    std::optional<std::size_t> GetTargetToHit(std::span<const MergeCell> cells, Random& random);

    const std::vector<std::size_t>& DepletedTiles() const { return _depletedTiles; }

private:
    std::vector<std::size_t> _depletedTiles;
};

}  // namespace plumerin
