// Counts the board's progress toward the level's objectives: blocker objectives count down as their locks open
// (or, for locks that never open, as they are hit), colour objectives count up as groups of their colour clear.
#pragma once

#include "board/objectives/objective_counting.h"
#include "contracts/level/require_update_to_current_level.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <optional>
#include <vector>

namespace plumerin {

class IGameStateSaveManager;
class ILevelViewProvider;
class ILockable;
class ILockedTilesController;
class SignalBus;
struct TopStackRemovedSignal;

class IObjectivesHandler {
public:
    virtual ~IObjectivesHandler() = default;
    // After every cleared group, whether or not an objective asked for its colour.
    virtual Event<>& StackTilesObjectiveUpdated() = 0;
    // After every counted blocker: the cell and the kind it counted.
    virtual Event<ILockable&, std::optional<ObjectiveType>>& LockedTilesObjectiveUpdated() = 0;
    // Counts one item of `kind` for `cell` as an opening counts it, for an item that never reaches its lock (a gem
    // with no free cell to fall on). One item is counted per call: the one caller passes 1.
    virtual void HandleExplicitObjectiveAddition(ILockable& cell, ObjectiveType kind, int count) = 0;
};

class ObjectivesHandler final : public IObjectivesHandler, public IRequireUpdateToCurrentLevel, public IDisposable {
public:
    ObjectivesHandler(ILevelViewProvider& levels, ILockedTilesController& locks, SignalBus& bus,
                      IGameStateSaveManager& save);

    Event<>& StackTilesObjectiveUpdated() override { return _stackTilesUpdated; }
    Event<ILockable&, std::optional<ObjectiveType>>& LockedTilesObjectiveUpdated() override {
        return _lockedTilesUpdated;
    }
    void HandleExplicitObjectiveAddition(ILockable& cell, ObjectiveType kind, int count) override;

    // Takes up the objectives of the board now built; until then nothing counts.
    void UpdateDataToCurrentLevel() override;
    void Dispose() override { _connections.Clear(); }

private:
    void ReduceObjectiveAmount(ILockable& cell, std::optional<ObjectiveType> kind);
    void HandleTileUnlocked(ILockable& cell);
    void HandleLockedTileHit(const std::vector<ILockable*>& cells);
    void HandleTileStackRemoved(const TopStackRemovedSignal& removed);

    Event<> _stackTilesUpdated;
    Event<ILockable&, std::optional<ObjectiveType>> _lockedTilesUpdated;
    // The level record's own items, so a count down is the record's.
    ObjectiveList _objectives;
    ILevelViewProvider& _levels;
    IGameStateSaveManager& _save;
    ConnectionGroup _connections;
};

}  // namespace plumerin
