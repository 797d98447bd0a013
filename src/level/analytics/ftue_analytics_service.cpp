/*
 * The constructor subscribes to placed and returned moves, and both handlers lead to one method
 * that sends a "player_move" event.
 */
#include "level/analytics/ftue_analytics_service.h"

#include "contracts/level/game_stats.h"
#include "contracts/level/level_data.h"
#include "core/analytics/analytics_service.h"
#include "engine/base/text.h"

#include <string>

namespace plumerin {

FTUEAnalyticsService::FTUEAnalyticsService(IAnalyticsService& analytics, const ILevelDataHandler& levels,
                                           IGameStatsProvider& stats, IMoveObserver& moves)
    : _analytics(analytics), _levels(levels), _stats(stats) {
    // The handlers capture `this`, so the connections must not outlive the service that holds
    // them.
    _connections.Add(moves.Moved().Connect([this](GroundTile&) { PushPlayerMovedEvent(true, std::nullopt); }));
    _connections.Add(
        moves.Returned().Connect([this](TileStack&, MoveFailReason reason) { PushPlayerMovedEvent(false, reason); }));
}

void FTUEAnalyticsService::PushPlayerMovedEvent(bool pilePlacedSuccess, std::optional<MoveFailReason> failReason) {
    const auto* saved = _levels.SavedInfo();
    // Without saved level information the event reports level 1.
    AnalyticsTexts parameters{{"level_number", std::to_string(saved ? saved->currentLevelIndex : 1)},
                              {"pile_placed_number", std::to_string(_stats.Stats().MoveCount)},
                              {"pile_placed_success", std::string(BoolText(pilePlacedSuccess))}};
    // A placed pile sends three parameters; a refused one adds the name of the reason as a fourth.
    if (failReason) parameters.Set("fail_reason", EnumName(*failReason));
    _analytics.Send("player_move", parameters);
}

}  // namespace plumerin
