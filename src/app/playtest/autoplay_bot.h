// The greedy player of `autoplay`: it tries every pile of the hand on every free cell over a copy of the board,
// settles each copy by the board's own rules, and takes the move that clears most and leaves the board most open.
#pragma once

#include "board/merging/merge_cell.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

// What one settle of a board copy did: the tiles it cleared, and the cells that cleared next to a blocker that
// such a clear hits.
struct SettleOutcome {
    int ClearedTiles = 0;
    int BlockerHits = 0;
    int Merges = 0;
};

// Settles `cells` in place as the board would: the next pair merges (the giver's top group onto the receiver's)
// until none is left, then every full top group clears, and the board settles again. `moved` is the cell that
// started it. Stops after `maxSteps` merges and clears, so that no board can hold the bot forever.
SettleOutcome SettleCopy(std::vector<MergeCell>& cells, std::optional<std::size_t> moved, int minStackSizeToMerge,
                         int maxSteps = 400);

// A cell takes a dropped pile: it has none, no car is crossing it, and it is open or its lock lets piles on.
bool TakesPile(const MergeCell& cell);

struct BotMove {
    std::size_t Slot = 0;
    std::size_t Cell = 0;
    double Score = 0;
};

// The best drop of a hand pile (`hand[slot]`, groups bottom first; an empty pile is not in play) onto a cell that
// takes it, or none when no pile can go anywhere. Ties keep the first slot, then the first cell in grid order.
std::optional<BotMove> ChooseMove(std::span<const MergeCell> cells, std::span<const std::vector<StackData>> hand,
                                  int minStackSizeToMerge);

}  // namespace plumerin
