/*
 * Feeds level play into the analytics events. The readings are fetched from their owners at each
 * call, so an event reports the values of the moment it is sent. Moves are reported from
 * subscriptions made in the constructor, while level start, completion and restart are sent by
 * commands.
 */
#include "level/state/level_analytics.h"

#include "board/movement/stack_movement_controller.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/game_stats.h"
#include "contracts/level/level_flow.h"
#include "contracts/level/revive.h"
#include "contracts/level/saved_level_index.h"
#include "core/analytics/analytics_service.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "level/state/game_state_save_manager.h"

namespace plumerin {

// The saved index is passed on unchanged, with nothing added for display.
int LevelAnalyticsReadings::LevelNumber() const { return _levels.SavedLevelIndex(); }
int LevelAnalyticsReadings::MoveCount() const { return _stats.Stats().MoveCount; }
TimeSpan LevelAnalyticsReadings::LevelPlayTime() const { return _stats.Stats().LevelPlayTime; }
float LevelAnalyticsReadings::LocationCoins() const { return _coins.LocationCoins(); }
int LevelAnalyticsReadings::RemainingLives() const { return _lives.LivesData().Lives; }

FTUEAnalyticsService::FTUEAnalyticsService(IAnalyticsService& analytics, IMoveObserver& moves,
                                           const ILevelAnalyticsReadings& level)
    : _analytics(analytics), _level(level) {
    _connections.Add(moves.Moved().Connect([this](GroundTile&) { PushPlayerMovedEvent(true, std::nullopt); }));
    _connections.Add(moves.Returned().Connect(
        [this](TileStack&, MoveFailReason reason) { PushPlayerMovedEvent(false, EnumName(reason)); }));
}

// Only a placement raises the move count, so a refused drop after 4 placements reports 4 again,
// with success false.
void FTUEAnalyticsService::PushPlayerMovedEvent(bool pilePlacedSuccess, std::optional<std::string> failReason) {
    AnalyticsTexts parameters{{"level_number", std::to_string(_level.LevelNumber())},
                              {"pile_placed_number", std::to_string(_level.MoveCount())},
                              {"pile_placed_success", std::string(BoolText(pilePlacedSuccess))}};
    // A successful placement leaves the parameter out altogether instead of sending it blank.
    if (failReason) parameters.Set("fail_reason", std::move(failReason));
    _analytics.Send("player_move", parameters);
}

Task<void> SendLevelStartedAnalyticsEventCommand::Execute() {
    _analytics.PushLevelStarted(_save.IsBoardFromLevelData());
    return CompletedTask();
}

// The skip flag is copied here, so Execute does not need the signal to be still alive.
SendLevelCompletedAnalyticsEventCommand::SendLevelCompletedAnalyticsEventCommand(IGameFieldAnalyticsService& analytics,
                                                                                 const LevelCompletedSignal& signal)
    : _analytics(analytics), _skipped(signal.LevelSkipped) {}

Task<void> SendLevelCompletedAnalyticsEventCommand::Execute() {
    const auto status = _skipped ? LevelCompleteStatus::Skipped : LevelCompleteStatus::Completed;
    _analytics.PushLevelCompleted(status);
    LogInfo("Level completed with completion type: " + EnumName(status));
    return CompletedTask();
}

// The ad option and the revive cost are read when the step runs, so any step that changes them has
// to come after this one if the event is to show the earlier offer.
Task<void> SendLevelRestartedAnalyticsEventCommand::Execute() {
    _analytics.PushLevelRestart(_revives.CanReviveForAds(), _revives.GetReviveCost());
    return CompletedTask();
}

}  // namespace plumerin
