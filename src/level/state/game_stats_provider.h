// The level attempt's statistics: piles placed, hands dealt and whole seconds of play, kept across exits and
// relaunches until the attempt ends.
#pragma once

#include "contracts/level/game_stats.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/base/event.h"
#include "engine/di/command.h"
#include "engine/di/lifecycle.h"

namespace plumerin {

class FrameScheduler;
class IGameStateProvider;
class IMoveObserver;
class SignalBus;

class GameStatsProvider final : public InitializableSaveWrapper<GameStats>,
                                public IGameStatsProvider,
                                public ITickable,
                                public IDisposable {
public:
    GameStatsProvider(IMoveObserver& moves, IGameStateProvider& state, FrameScheduler& frames, SignalBus& bus);

    GameStats& Stats() override { return _stats; }
    // Counts play time while a level is played and the game has focus; a part second is dropped at each tick.
    void Tick() override;
    void Dispose() override { _connections.Clear(); }

protected:
    GameStats Serialize() override { return _stats; }
    // Counts no play can reach (fewer than no moves, no hand dealt, time run backwards) start the statistics afresh.
    void OnDeserialize(GameStats record) override;

private:
    IGameStateProvider& _state;
    FrameScheduler& _frames;
    ConnectionGroup _connections;
    GameStats _stats;
    double _timer = 0.0;
    bool _focused = true;
};

class GameStatsResetCommand final : public Command {
public:
    explicit GameStatsResetCommand(GameStatsProvider& stats) : _stats(stats) {}

protected:
    Task<void> Execute() override {
        _stats.Reset();
        return CompletedTask();
    }

private:
    GameStatsProvider& _stats;
};

}  // namespace plumerin
