/*
 * Turns a lock or a cleared group into a change of the level's counts. The first two functions
 * choose the kind a lock counts for, and ReduceObjectiveAmount takes that result, none included,
 * and lowers the shared item in place. CountClearedGroup writes to the progress record instead and
 * leaves the objectives' amounts alone.
 */
#include "board/objectives/objective_counting.h"

#include "board/locks/lock_kinds.h"

#include <algorithm>

namespace plumerin {

std::optional<ObjectiveType> ObjectiveOfUnlock(const LockedTileData& lock) { return ToObjective(lock.LockedTileType); }

std::optional<ObjectiveType> ObjectiveOfHit(const LockedTileData& lock) {
    if (lock.IsUnlockable) return std::nullopt;
    return ToObjective(lock.LockedTileType);
}

std::shared_ptr<ObjectiveItem> ReduceObjectiveAmount(const ObjectiveList& objectives,
                                                     std::optional<ObjectiveType> kind) {
    if (!kind) return nullptr;
    const auto found =
        std::ranges::find_if(objectives, [&](const auto& objective) { return objective && objective->Type == *kind; });
    if (found == objectives.end()) return nullptr;
    // Two objectives of one kind with amounts 1 and 5 become 0 and 5, then -1 and 5: the second
    // never moves.
    --(*found)->Amount;
    return *found;
}

TileColorObjectiveProgress& CountClearedGroup(ObjectiveProgressData& progress, const ObjectiveList& objectives,
                                              int colorId, int stackSize) {
    auto& list = progress.TileColorObjectiveProgressList;
    auto entry = std::ranges::find(list, colorId, &TileColorObjectiveProgress::ColorID);
    // The insert may reallocate the list, so the entry is taken from its result.
    if (entry == list.end()) entry = list.insert(list.end(), {colorId, 0});
    for (const auto& objective : objectives)
        if (objective && objective->Type == ObjectiveType::TileColorCount && objective->ColorID == colorId)
            entry->CurrentAmount += stackSize;
    return *entry;
}

}  // namespace plumerin
