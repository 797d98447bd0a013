/*
 * Rates each possible drop by playing it out one move deep on a copy of the board. ChooseMove puts
 * a pile into a fresh copy, SettleCopy merges and clears that copy in place, and BoardShape judges
 * what is left. Nothing is remembered between calls, and the caller's own cells stay unchanged.
 */
#include "app/playtest/autoplay_bot.h"

#include "board/merging/mergeable_stack_finder.h"

#include <algorithm>

namespace plumerin {
namespace {

// Colours are not compared here; the caller passes a pair picked by the finder. Both cells need at
// least one group, since back() on an empty vector is undefined.
void MergeTopGroups(MergeCell& receiver, MergeCell& giver) {
    receiver.Groups.back().StackSize += giver.Groups.back().StackSize;
    giver.Groups.pop_back();
}

// A blocker next to two cleared cells counts twice, once for each clear.
int HitsAround(std::span<const MergeCell> cells, std::size_t cleared) {
    int hits = 0;
    for (const auto neighbour : cells[cleared].Neighbours)
        hits += cells[neighbour].IsLocked && cells[neighbour].CanBeAffectedByNearMerge();
    return hits;
}

// How good a settled board looks for the next hands: open cells to play on, and tall single-colour tops that the
// next piles can finish; every colour change inside a pile is a tile that waits for its turn.
double BoardShape(std::span<const MergeCell> cells, int minStackSizeToMerge) {
    double shape = 0;
    for (const auto& cell : cells) {
        if (TakesPile(cell)) shape += 3.0;
        if (cell.Groups.empty()) continue;
        // With a minimum of 10, a top of 5 adds 2.5 and a top of 10 adds 10; a top of 14 is capped
        // and also adds 10.
        const double top = std::min(cell.TopSize(), minStackSizeToMerge);
        shape += top * top / minStackSizeToMerge;
        shape -= 2.0 * (cell.GroupsCount() - 1);
    }
    return shape;
}

}  // namespace

bool TakesPile(const MergeCell& cell) {
    if (cell.TilesCount() > 0 || cell.IsUnlocking || cell.PlacementExplicitlyBlocked) return false;
    return !cell.IsLocked || cell.PlacingAllowed;
}

SettleOutcome SettleCopy(std::vector<MergeCell>& cells, std::optional<std::size_t> moved, int minStackSizeToMerge,
                         int maxSteps) {
    SettleOutcome outcome;
    for (int step = 0; step < maxSteps; ++step) {
        // One merge a step, because each merge changes the tops that the next search looks at.
        if (const auto pair = GetStacksToMerge(cells, moved, minStackSizeToMerge)) {
            MergeTopGroups(cells[pair->Receiver], cells[pair->Giver]);
            ++outcome.Merges;
            continue;
        }
        const auto clearing = GetStacksToClear(cells, minStackSizeToMerge);
        if (clearing.empty()) break;
        for (const auto index : clearing) {
            // The size must be read before pop_back removes the group.
            outcome.ClearedTiles += cells[index].TopSize();
            outcome.BlockerHits += HitsAround(cells, index);
            cells[index].Groups.pop_back();
        }
    }
    return outcome;
}

std::optional<BotMove> ChooseMove(std::span<const MergeCell> cells, std::span<const std::vector<StackData>> hand,
                                  int minStackSizeToMerge) {
    std::optional<BotMove> best;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (hand[slot].empty()) continue;
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (!TakesPile(cells[cell])) continue;
            std::vector<MergeCell> copy(cells.begin(), cells.end());
            copy[cell].Groups = hand[slot];
            const auto outcome = SettleCopy(copy, cell, minStackSizeToMerge);
            // Ten tiles cleared beside one blocker after two merges give 100 + 15 + 2 = 117,
            // before the board's shape is added.
            const double score = 10.0 * outcome.ClearedTiles + 15.0 * outcome.BlockerHits + outcome.Merges +
                                 BoardShape(copy, minStackSizeToMerge);
            if (!best || score > best->Score) best = BotMove{slot, cell, score};
        }
    }
    return best;
}

}  // namespace plumerin
