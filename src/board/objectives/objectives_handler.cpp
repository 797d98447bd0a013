/*
 * Listens for opened locks, hit locks and removed top stacks, and turns each into a count. Both
 * lock paths and the explicit addition end in the private ReduceObjectiveAmount, which lowers a
 * shared objective item and then raises an event. Removed stacks go to the save's progress record
 * instead. UpdateDataToCurrentLevel has to run after the board is built, since the counting uses
 * the list it took then.
 */
#include "board/objectives/objectives_handler.h"

#include "board/grid/grid_generator.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/lockable.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/records/game_state_save.h"
#include "board/stacking/board_signals.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"

namespace plumerin {

ObjectivesHandler::ObjectivesHandler(ILevelViewProvider& levels, ILockedTilesController& locks, SignalBus& bus,
                                     IGameStateSaveManager& save)
    : _levels(levels), _save(save) {
    // The handlers capture this, so the connections are kept in a group that Dispose clears.
    _connections.Add(locks.LockedTileUnlocked().Connect([this](ILockable& cell) { HandleTileUnlocked(cell); }));
    _connections.Add(
        locks.LockedTileHit().Connect([this](const std::vector<ILockable*>& cells) { HandleLockedTileHit(cells); }));
    _connections.Add(bus.Subscribe<TopStackRemovedSignal>(
        [this](const TopStackRemovedSignal& removed) { HandleTileStackRemoved(removed); }));
}

void ObjectivesHandler::UpdateDataToCurrentLevel() {
    auto* view = _levels.GetLevelView();
    const auto& record = view ? view->Grid().Data() : nullptr;
    // Copies the pointers, not the items. Without a view or a record the list becomes empty, so
    // nothing of the previous level goes on counting.
    _objectives = record ? record->Objectives : ObjectiveList{};
}

void ObjectivesHandler::HandleExplicitObjectiveAddition(ILockable& cell, ObjectiveType kind, int /*count*/) {
    ReduceObjectiveAmount(cell, kind);
}

void ObjectivesHandler::ReduceObjectiveAmount(ILockable& cell, std::optional<ObjectiveType> kind) {
    LogInfo("Objective type: " + (kind ? EnumName(*kind) : std::string()));
    // The qualified name is needed: inside the class the plain one finds the member.
    const auto counted = plumerin::ReduceObjectiveAmount(_objectives, kind);
    if (!counted) return;
    // Raised only when an objective was found, and after its amount fell, so listeners read the
    // new amount.
    _lockedTilesUpdated.Raise(cell, kind);
    LogInfo("Objective updated: " + EnumName(counted->Type) + " " + std::to_string(counted->Amount));
}

void ObjectivesHandler::HandleTileUnlocked(ILockable& cell) {
    if (const auto& lock = cell.LockedTileData()) {
        if (const auto kind = ObjectiveOfUnlock(*lock)) ReduceObjectiveAmount(cell, kind);
    }
}

void ObjectivesHandler::HandleLockedTileHit(const std::vector<ILockable*>& cells) {
    for (auto* cell : cells) {
        if (!cell || !cell->LockedTileData()) continue;
        // A lock that opens counts once, when it opens; only the hits on one that never opens count.
        if (const auto kind = ObjectiveOfHit(*cell->LockedTileData())) ReduceObjectiveAmount(*cell, kind);
    }
}

void ObjectivesHandler::HandleTileStackRemoved(const TopStackRemovedSignal& removed) {
    // Saved with the next board save, at rest; the win check hears the event and reads the progress.
    CountClearedGroup(*_save.SaveData().ObjectiveProgressData, _objectives, removed.ColorID, removed.StackSize);
    // Comes after the count, so listeners find the group already added.
    _stackTilesUpdated.Raise();
}

}  // namespace plumerin
