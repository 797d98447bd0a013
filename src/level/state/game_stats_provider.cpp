/*
 * Counts moves and play time for the current attempt. Each placement raises the move count and
 * starts a save, while Tick adds time in whole seconds in memory and writes nothing itself.
 */
#include "level/state/game_stats_provider.h"

#include "board/movement/stack_movement_controller.h"
#include "core/app_state/application_signals.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "level/state/game_state.h"

#include <string>

namespace plumerin {

void GameStatsProvider::OnDeserialize(GameStats record) {
    // One bad value discards the whole record: 12 moves with a hand count of 0 lose the moves as
    // well. The log line is built before the reset so that it shows the values refused.
    if (record.MoveCount < 0 || record.DrawCount < 1 || record.LevelPlayTime < TimeSpan::Zero()) {
        LogError("GameStats holds counts no play reaches (moves " + std::to_string(record.MoveCount) + ", hand " +
                 std::to_string(record.DrawCount) + ", time " + record.LevelPlayTime.ToText() +
                 "); the level's statistics start afresh");
        record = GameStats{};
    }
    _stats = record;
}

GameStatsProvider::GameStatsProvider(IMoveObserver& moves, IGameStateProvider& state, FrameScheduler& frames,
                                     SignalBus& bus)
    : _state(state), _frames(frames) {
    _connections.Add(moves.Moved().Connect([this](GroundTile&) {
        ++_stats.MoveCount;
        CommitSave().Detach();
    }));
    _connections.Add(bus.Subscribe<ApplicationFocusLostSignal>([this](const auto&) { _focused = false; }));
    _connections.Add(bus.Subscribe<ApplicationFocusGainedSignal>([this](const auto&) { _focused = true; }));
}

void GameStatsProvider::Tick() {
    if (!_state.IsGamePlaying() || !_focused) return;
    _timer += _frames.DeltaTime();
    // At 0.99 s a frame of 0.02 s gives 1.01: one second is added and the timer returns to 0.
    if (_timer < 1.0) return;
    _stats.LevelPlayTime = _stats.LevelPlayTime + TimeSpan::FromSeconds(1.0);
    _timer = 0.0;
}

}  // namespace plumerin
