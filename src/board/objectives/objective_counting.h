// Which board events count which objective: blocker objectives count down as locks open (or, for locks that never
// open, as they are hit), colour objectives count up as groups of their colour clear.
#pragma once

#include "board/records/grid_data.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

using ObjectiveList = std::vector<std::shared_ptr<ObjectiveItem>>;

// The kind a lock's opening counts; none for kinds no objective follows.
std::optional<ObjectiveType> ObjectiveOfUnlock(const LockedTileData& lock);
// The kind a hit counts: only a lock that never opens counts its hits, the others count once, when they open.
std::optional<ObjectiveType> ObjectiveOfHit(const LockedTileData& lock);

// Counts one item of `kind` off the first objective of that kind, in place; it may fall below 0 and stays met.
// Gives the objective counted, or none when the level has no objective of the kind.
std::shared_ptr<ObjectiveItem> ReduceObjectiveAmount(const ObjectiveList& objectives,
                                                     std::optional<ObjectiveType> kind);

// Adds a cleared group to the progress of its colour, once for every colour objective of that colour (two such
// objectives count it twice). Every cleared colour gets an entry, asked for or not; the entry is given back.
TileColorObjectiveProgress& CountClearedGroup(ObjectiveProgressData& progress, const ObjectiveList& objectives,
                                              int colorId, int stackSize);

}  // namespace plumerin
