// The ten lock kinds as data: what hits each, what opens it and which objective its opening counts.
#pragma once

#include "board/records/grid_data.h"

#include <optional>

namespace plumerin {

// What removes a lock of a kind.
enum class LockOpening {
    // A tapped and completed rewarded ad, or a pile placed on it when placing is allowed.
    RewardedAdOrPile,
    // The level's location coins reach its UnlockScore.
    LocationCoins,
    // Hits bring its UnlockScore to 0 (never, when the record is not unlockable).
    Hits,
    // A top group clears from the pile under it.
    ClearOfOwnPile,
    // Its car drives away, to another cell or off the board.
    DrivingAway,
    // Nothing: a kind this game does not know.
    Never,
};

struct LockKindRule {
    LockedTileType Type = LockedTileType::AdLocked;
    // A clear on a neighbouring cell hits it.
    bool HitByNearMerge = false;
    // Rockets choose it as a target (before any pile).
    bool HitByRockets = false;
    LockOpening Opening = LockOpening::Hits;
    // The objective its opening, or a hit on a lock that never opens, counts down.
    std::optional<ObjectiveType> Objective;
};

// The rule of a kind; a value outside the enumeration gets the rule of a lock nothing opens or hits (a level
// record with one is refused before any cell is built).
const LockKindRule& RuleOf(LockedTileType type);

bool IsHitByNearMerge(LockedTileType type);
// The objective kind a lock kind counts for; none for ad and coin locks, rocket pads and gem baskets.
std::optional<ObjectiveType> ToObjective(LockedTileType type);

}  // namespace plumerin
