/*
 * Picks the cell a rocket flies to by narrowing the board in steps. Cells that are opening, busy
 * or already spent drop out first, then worn blockers, cameras and rich piles are tried in that
 * order, and a later kind is looked at only when the earlier ones give nothing. One cell is drawn
 * at random from the winning group. Spent cells are remembered by index between calls, so the
 * cells must keep the same order until Reset.
 */
#include "board/locks/rocket_targets.h"

#include "core/tools/enumerable_extensions.h"

#include <algorithm>
#include <limits>

namespace plumerin {
namespace {

using Cells = std::span<const MergeCell>;
using Indices = std::vector<std::size_t>;

bool IsLockedAndWaiting(const MergeCell& cell) { return cell.IsLocked && !cell.IsUnlocking; }

// Barrels, then ice, each in grid order, that still need hits.
Indices WornBlockers(Cells cells, const Indices& candidates) {
    Indices group;
    for (const auto kind : {LockedTileType::StackLocked, LockedTileType::IceShardLocked})
        for (const auto i : candidates)
            if (IsLockedAndWaiting(cells[i]) && cells[i].LockKind == kind && cells[i].UnlockScore > 0)
                group.push_back(i);
    if (group.empty()) return group;
    // Two passes, first the lowest score, then the removal of the rest: scores of 3, 1 and 1 leave
    // the two cells that need one more hit. Barrels and ice compete together here, so ice at 1
    // beats a barrel at 2.
    int fewest = std::numeric_limits<int>::max();
    for (const auto i : group) fewest = std::min(fewest, cells[i].UnlockScore);
    std::erase_if(group, [&](std::size_t i) { return cells[i].UnlockScore != fewest; });
    return group;
}

// Unlike barrels and ice, cameras qualify whatever their score, and none is preferred over
// another.
Indices Cameras(Cells cells, const Indices& candidates) {
    Indices group;
    for (const auto i : candidates)
        if (IsLockedAndWaiting(cells[i]) && cells[i].LockKind == LockedTileType::CameraTile) group.push_back(i);
    return group;
}

// A colour that returns higher in the pile counts once, and groups without tiles don't count:
// colours 2, 5, 2 give 2.
std::size_t DistinctColours(const MergeCell& cell) {
    std::vector<int> seen;
    for (const auto& group : cell.Groups)
        if (group.StackSize > 0 && std::ranges::find(seen, group.ColorID) == seen.end()) seen.push_back(group.ColorID);
    return seen.size();
}

// Unlocked piles of the most colours.
Indices RichestPiles(Cells cells, const Indices& candidates) {
    Indices group;
    std::size_t most = 0;
    for (const auto i : candidates) {
        if (cells[i].IsLocked || cells[i].Groups.empty()) continue;
        const auto colours = DistinctColours(cells[i]);
        // A richer pile restarts the list, so piles of 2, 3, 3 and 1 colours leave the two with 3.
        // The empty test lets the first pile in even when its count is 0.
        if (group.empty() || colours > most) {
            group.clear();
            most = colours;
        }
        if (colours == most) group.push_back(i);
    }
    return group;
}

}  // namespace

std::optional<std::size_t> RocketTargets::GetTargetToHit(Cells cells, Random& random) {
    Indices candidates;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].IsUnlocking && cells[i].Idle && std::ranges::find(_depletedTiles, i) == _depletedTiles.end())
            candidates.push_back(i);
    auto group = WornBlockers(cells, candidates);
    if (group.empty()) group = Cameras(cells, candidates);
    if (group.empty()) group = RichestPiles(cells, candidates);
    // Returning before the draw leaves the random source untouched when there is no target.
    if (group.empty()) return std::nullopt;
    const auto chosen = EnumerableExtensions::Random(group, random);
    // A cell keeps its record after it opens, so a pile on a former lock whose record reads 1 is spent as well.
    if (cells[chosen].LockKind && cells[chosen].UnlockScore == 1) _depletedTiles.push_back(chosen);
    return chosen;
}

}  // namespace plumerin
