// How locks are hit and opened, as plain functions over a snapshot of the board: the targets of a clear, what a
// hit does to a lock record, which locks a clear or the coins open, and which openings an event reports.
#pragma once

#include "board/merging/merge_cell.h"

#include <cstddef>
#include <span>
#include <vector>

namespace plumerin {

// The neighbours of the cleared cell, in its neighbour order, that its clear hits.
std::vector<std::size_t> NearMergeTargets(std::span<const MergeCell> cells, std::size_t cleared);

// Counts one hit of `amount` off the record in place (the score may fall below 0). True when the cell must now
// open: the record is unlockable, the cell is still locked and nothing remains.
bool CountHit(LockedTileData& lock, bool isLocked, int amount);

// Whether a hit of `amount` on this cell is the one that starts its unlock: it opens the lock (as CountHit) and
// no unlock runs yet. A cell whose unlock already runs ignores the second request, so the hit that started it is
// the one that reports it.
bool HitStartsUnlock(const MergeCell& cell, int amount);

// A clear of this cell's own top group opens its grass. Only when no unlock of it runs yet does this clear start
// one.
bool ClearOpensGrass(const MergeCell& cell);
bool ClearStartsGrassUnlock(const MergeCell& cell);

// One lock an event acted on, and whether that event started its unlock.
struct LockAction {
    std::size_t Cell = 0;
    bool StartedUnlock = false;
};

// The cells to report unlocked once every action of one event has completed, in the actions' order and each
// once: those whose unlock this event started and that are no longer locked now. A lock hit by two clears at
// once is thus reported by the one whose hit opened it, never by both.
std::vector<std::size_t> UnlocksToReport(std::span<const LockAction> actions, std::span<const MergeCell> cellsNow);

// The coin-locked cells of a new board, in grid order.
std::vector<std::size_t> CoinLockedCells(std::span<const MergeCell> cells);

// Of the listed coin locks, in list order, those the balance now reaches (compared as floats).
std::vector<std::size_t> CoinLocksReached(std::span<const MergeCell> cells, std::span<const std::size_t> listed,
                                          float locationCoins);

// A tap on the cell, or a pile placed on it, asks for its ad lock to open.
bool OpensAsAdLock(const MergeCell& cell);

enum class AdLockAnswer {
    Unlocks,
    // The cell is locked again and the player may tap once more. While the ad loaded the cell counted as free, so
    // the hand may have filled the board meanwhile: the lose check must look again.
    StaysLockedCheckLoss,
};

AdLockAnswer AfterRewardedAd(bool shownToTheEnd);

}  // namespace plumerin
