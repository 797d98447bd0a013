/*
 * Decides when a level in play is won or lost. Lock events, landed coins and colour progress each
 * lead to CheckWinCondition, which holds the level's objectives against the save and the coin
 * balance. The lose check has no subscription here and runs when it is called. Both do nothing
 * until EnableGameConditionChecking has set the flag they share.
 */
#include "level/state/game_state.h"

#include "board/grid/grid_controller.h"
#include "board/grid/grid_generator.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/lockable.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/objectives/objectives_handler.h"
#include "board/records/game_state_save.h"
#include "board/stacking/ready_to_check.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "engine/di/signal_bus.h"

#include <algorithm>

namespace plumerin {
namespace {

bool IsMet(const ObjectiveItem& objective, const GameStateSaveData& save, float locationCoins) {
    switch (objective.Type) {
        case ObjectiveType::Score:
            return locationCoins >= static_cast<float>(objective.Amount);
        // A colour with no progress entry counts as unmet. For an amount of 30, an entry at 30 or
        // more passes, while 29 or no entry fails.
        case ObjectiveType::TileColorCount: {
            const auto& progress = save.ObjectiveProgressData->TileColorObjectiveProgressList;
            const auto entry = std::find_if(progress.begin(), progress.end(), [&](const TileColorObjectiveProgress& p) {
                return p.ColorID == objective.ColorID;
            });
            return entry != progress.end() && entry->CurrentAmount >= objective.Amount;
        }
        // The other kinds carry what is left in their own Amount, so the save and the coins play
        // no part: 1 is still open, 0 is met.
        default:
            return objective.Amount <= 0;
    }
}

}  // namespace

// Null entries in the list are passed over as met, so they cannot block a win.
bool AreObjectivesMet(const GridData& level, const GameStateSaveData& save, float locationCoins) {
    return std::all_of(level.Objectives.begin(), level.Objectives.end(),
                       [&](const auto& objective) { return !objective || IsMet(*objective, save, locationCoins); });
}

GameConditionChecker::GameConditionChecker(ILevelFlowController& flow, ILevelViewProvider& levels,
                                           ILocationCoinsHandler& coins, SignalBus& bus, IGridController& grid,
                                           ILockedTilesController& locks, IObjectivesHandler& objectives,
                                           IGameStateSaveManager& save, ReadyToCheckFlag& ready)
    : _flow(flow),
      _levels(levels),
      _coins(coins),
      _bus(bus),
      _grid(grid),
      _locks(locks),
      _objectives(objectives),
      _save(save),
      _ready(ready) {}

// The handlers capture this checker, so Dispose has to drop them before it goes away.
void GameConditionChecker::Initialize() {
    // The objective counter subscribed to the lock events when it was built, before this, so each event is
    // counted before it is checked.
    _connections.Add(_locks.LockedTileUnlocked().Connect([this](ILockable&) { CheckWinCondition(); }));
    // One hit cell whose lock is not unlockable is enough for a check; unlockable ones are left to
    // the unlock event above. Null cells and cells without lock data are ignored.
    _connections.Add(_locks.LockedTileHit().Connect([this](const std::vector<ILockable*>& cells) {
        const bool countsOnly = std::any_of(cells.begin(), cells.end(), [](const ILockable* cell) {
            return cell && cell->LockedTileData() && !cell->LockedTileData()->IsUnlockable;
        });
        if (countsOnly) CheckWinCondition();
    }));
    _connections.Add(_coins.LocationCoinsIncreased([this](float) { CheckWinCondition(); }));
    // Colour progress is counted after the coins of its clear may have landed; without this a met colour goal
    // would wait for an event that never comes.
    _connections.Add(_objectives.StackTilesObjectiveUpdated().Connect([this] { CheckWinCondition(); }));
}

void GameConditionChecker::CheckWinCondition() {
    if (!_gamePlayActive) return;
    auto* view = _levels.GetLevelView();
    // Coins can land while no board is loaded, and then there are no objectives to test.
    if (!view || !view->Grid().Data()) return;
    if (!AreObjectivesMet(*view->Grid().Data(), _save.SaveData(), _coins.LocationCoins())) return;
    _flow.FireLevelCompletingSignal();
    _gamePlayActive = false;
}

// The flags are tested first, so the grid is asked only while play is active and the board is
// ready. Unlike a win, a loss leaves the checks on.
void GameConditionChecker::CheckLoseCondition() {
    if (_gamePlayActive && _ready.Get() && _grid.CheckGroundTilesAllOccupied()) _bus.Fire(LevelFailingSignal{});
}

}  // namespace plumerin
