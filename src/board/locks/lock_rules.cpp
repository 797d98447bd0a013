/*
 * Answers lock questions from a snapshot of cells, without starting an unlock or raising an event.
 * Hits go through CountHit, which alone changes the record it is given; the other functions only
 * read. What they return is valid for the moment of the snapshot, so UnlocksToReport needs cells
 * taken after the actions have ended.
 */
#include "board/locks/lock_rules.h"

#include <algorithm>
#include <cassert>

namespace plumerin {

std::vector<std::size_t> NearMergeTargets(std::span<const MergeCell> cells, std::size_t cleared) {
    assert(cleared < cells.size());
    std::vector<std::size_t> targets;
    for (const auto neighbour : cells[cleared].Neighbours)
        if (cells[neighbour].CanBeAffectedByNearMerge()) targets.push_back(neighbour);
    return targets;
}

bool CountHit(LockedTileData& lock, bool isLocked, int amount) {
    // The score falls even when the lock cannot open: a score of 1 hit by 2 becomes -1, yet an
    // IsUnlockable of false still gives false.
    lock.UnlockScore -= amount;
    return lock.IsUnlockable && isLocked && lock.UnlockScore <= 0;
}

bool HitStartsUnlock(const MergeCell& cell, int amount) {
    if (!cell.LockKind || cell.IsUnlocking) return false;
    // CountHit subtracts in place, so a scratch record keeps this a pure question about the cell.
    LockedTileData lock;
    lock.UnlockScore = cell.UnlockScore;
    lock.IsUnlockable = cell.IsUnlockable;
    return CountHit(lock, cell.IsLocked, amount);
}

bool ClearOpensGrass(const MergeCell& cell) { return cell.IsLockedAs(LockedTileType::GrassTile); }

bool ClearStartsGrassUnlock(const MergeCell& cell) { return ClearOpensGrass(cell) && !cell.IsUnlocking; }

std::vector<std::size_t> UnlocksToReport(std::span<const LockAction> actions, std::span<const MergeCell> cellsNow) {
    std::vector<std::size_t> reported;
    for (const auto& action : actions) {
        if (!action.StartedUnlock || cellsNow[action.Cell].IsLocked) continue;
        if (std::ranges::find(reported, action.Cell) == reported.end()) reported.push_back(action.Cell);
    }
    return reported;
}

std::vector<std::size_t> CoinLockedCells(std::span<const MergeCell> cells) {
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].IsLockedAs(LockedTileType::ScoreLocked)) listed.push_back(i);
    return listed;
}

std::vector<std::size_t> CoinLocksReached(std::span<const MergeCell> cells, std::span<const std::size_t> listed,
                                          float locationCoins) {
    std::vector<std::size_t> reached;
    // Equality counts, so a score of 50 is reached at 50 coins. The lock itself is not checked
    // here: a listed cell that has opened since would be returned again.
    for (const auto cell : listed)
        if (static_cast<float>(cells[cell].UnlockScore) <= locationCoins) reached.push_back(cell);
    return reached;
}

bool OpensAsAdLock(const MergeCell& cell) { return cell.IsLockedAs(LockedTileType::AdLocked); }

AdLockAnswer AfterRewardedAd(bool shownToTheEnd) {
    return shownToTheEnd ? AdLockAnswer::Unlocks : AdLockAnswer::StaysLockedCheckLoss;
}

}  // namespace plumerin
