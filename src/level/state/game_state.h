// Whether a level is being played, and the two rules that end it: every objective met, or no free cell left.
#pragma once

#include "engine/base/event.h"
#include "engine/di/command.h"
#include "engine/di/lifecycle.h"
#include "level/state/service_call_command.h"

#include <memory>

namespace plumerin {

class IGameStateSaveManager;
class IGridController;
class ILevelFlowController;
class ILevelViewProvider;
class ILocationCoinsHandler;
class ILockedTilesController;
class IObjectivesHandler;
class ReadyToCheckFlag;
class SignalBus;
struct GameStateSaveData;
struct GridData;

class IGameStateProvider {
public:
    virtual ~IGameStateProvider() = default;
    virtual bool IsGamePlaying() const = 0;
    virtual void StartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void EndGame() = 0;
};

class GameStateProvider final : public IGameStateProvider {
public:
    bool IsGamePlaying() const override { return _playing; }
    void StartGame() override { _playing = true; }
    void PauseGame() override { _playing = false; }
    void ResumeGame() override { _playing = true; }
    void EndGame() override { _playing = false; }

private:
    bool _playing = false;
};

// Every objective of the level met: blocker kinds counted down to 0, the coin balance at the score, each colour's
// progress at its amount. An empty list is met.
bool AreObjectivesMet(const GridData& level, const GameStateSaveData& save, float locationCoins);

class IGameConditionChecker {
public:
    virtual ~IGameConditionChecker() = default;
    virtual void EnableGameConditionChecking() = 0;
    virtual void DisableGameConditionChecking() = 0;
    virtual void CheckLoseCondition() = 0;
    // On from the level's start until it is won or left.
    virtual bool IsChecking() const = 0;
};

class GameConditionChecker final : public IGameConditionChecker, public IInitializable, public IDisposable {
public:
    GameConditionChecker(ILevelFlowController& flow, ILevelViewProvider& levels, ILocationCoinsHandler& coins,
                         SignalBus& bus, IGridController& grid, ILockedTilesController& locks,
                         IObjectivesHandler& objectives, IGameStateSaveManager& save, ReadyToCheckFlag& ready);

    void Initialize() override;
    void Dispose() override { _connections.Clear(); }
    void EnableGameConditionChecking() override { _gamePlayActive = true; }
    void DisableGameConditionChecking() override { _gamePlayActive = false; }
    // A full board fails the level, but only while the board is quiet: a merge or clear under way may free a cell.
    void CheckLoseCondition() override;
    // Fires the level's completion once, then the checks stay off for the rest of the level.
    void CheckWinCondition();
    bool IsChecking() const override { return _gamePlayActive; }

private:
    ILevelFlowController& _flow;
    ILevelViewProvider& _levels;
    ILocationCoinsHandler& _coins;
    SignalBus& _bus;
    IGridController& _grid;
    ILockedTilesController& _locks;
    IObjectivesHandler& _objectives;
    IGameStateSaveManager& _save;
    ReadyToCheckFlag& _ready;
    ConnectionGroup _connections;
    bool _gamePlayActive = false;
};

namespace game_state_calls {
inline void Start(IGameStateProvider& state) { state.StartGame(); }
inline void Pause(IGameStateProvider& state) { state.PauseGame(); }
inline void Resume(IGameStateProvider& state) { state.ResumeGame(); }
inline void End(IGameStateProvider& state) { state.EndGame(); }
inline void EnableChecks(IGameConditionChecker& checker) { checker.EnableGameConditionChecking(); }
inline void DisableChecks(IGameConditionChecker& checker) { checker.DisableGameConditionChecking(); }
inline void CheckLost(IGameConditionChecker& checker) { checker.CheckLoseCondition(); }
}  // namespace game_state_calls

class GameStartedChangeStateCommand final : public ServiceCallCommand<IGameStateProvider, game_state_calls::Start> {
    using ServiceCallCommand::ServiceCallCommand;
};
class GamePauseChangeStateCommand final : public ServiceCallCommand<IGameStateProvider, game_state_calls::Pause> {
    using ServiceCallCommand::ServiceCallCommand;
};
class GameResumeChangeStateCommand final : public ServiceCallCommand<IGameStateProvider, game_state_calls::Resume> {
    using ServiceCallCommand::ServiceCallCommand;
};
class GameEndedChangeStateCommand final : public ServiceCallCommand<IGameStateProvider, game_state_calls::End> {
    using ServiceCallCommand::ServiceCallCommand;
};
class EnableGameConditionCheckerCommand final
    : public ServiceCallCommand<IGameConditionChecker, game_state_calls::EnableChecks> {
    using ServiceCallCommand::ServiceCallCommand;
};
// Leaving a level must turn the checks off: coins still flying would otherwise complete a level no longer loaded.
class DisableGameConditionCheckerCommand final
    : public ServiceCallCommand<IGameConditionChecker, game_state_calls::DisableChecks> {
    using ServiceCallCommand::ServiceCallCommand;
};
class CheckGameLostCommand final : public ServiceCallCommand<IGameConditionChecker, game_state_calls::CheckLost> {
    using ServiceCallCommand::ServiceCallCommand;
};

// Ends the run when no level is being played: a board that settles after a pause or an end is neither saved nor
// checked.
class CheckGameStatePlayingCommand final : public Command {
public:
    explicit CheckGameStatePlayingCommand(IGameStateProvider& state) : _state(state) {}

protected:
    Task<void> Execute() override {
        if (!_state.IsGamePlaying()) CancelNextCommandsExecution();
        return CompletedTask();
    }

private:
    IGameStateProvider& _state;
};

}  // namespace plumerin
