// The board's signals: what other features hear of clears, merges, rest and opened locks.
#pragma once

#include "engine/di/signal_bus.h"

#include "engine/scene/handle.h"

#include <cstdint>

namespace plumerin {

class GroundTile;

// A pile's top group has been cleared.
struct TopStackRemovedSignal : Signal {
    std::int32_t ColorID = 0;
    std::int32_t StackSize = 0;
};

// A pile has started removing all its tiles (rocket, hammer, revive, end of level).
struct AllStacksRemovedSignal : Signal {};

// A pair was chosen; the tiles of both piles before the merge.
struct StacksMergedSignal : Signal {
    std::int32_t MergeSize = 0;
};

// The board has come to rest.
struct StackingFinishedSignal : Signal {};

// A cell's lock state was cleared: at the end of an unlock, or when the cell went back to its pool.
struct LockedStateClearedSignal : Signal {};

struct NoMoreTargetsForRocketsAvailableSignal : Signal {};

// A rewarded ad for an advertisement lock was not watched, so the lock stays. The cell counted as free while the
// ad loaded and the hand may have filled the board meanwhile: the lose check must look again.
struct AdLockRefusedSignal : Signal {};

// The swap booster exchanged the piles of two cells; the cell the dragged pile was dropped on.
struct SwapPilesBoosterUsedSignal : Signal {
    Handle<GroundTile> GroundTile;
};

}  // namespace plumerin
