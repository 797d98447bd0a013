// What the level's analytics events read of level play, the steps that send them, and the report of every drop.
#pragma once

#include "core/analytics/level_analytics_services.h"
#include "engine/base/event.h"
#include "engine/di/command.h"
#include "engine/di/lifecycle.h"

namespace plumerin {

class GameStateSaveManager;
class IAnalyticsService;
class IGameStatsProvider;
class ILevelRevivalAbilityProvider;
class ILivesDataHandler;
class ILocationCoinsHandler;
class IMoveObserver;
class ISavedLevelIndex;
struct LevelCompletedSignal;

class LevelAnalyticsReadings final : public ILevelAnalyticsReadings {
public:
    LevelAnalyticsReadings(ISavedLevelIndex& levels, IGameStatsProvider& stats, ILocationCoinsHandler& coins,
                           ILivesDataHandler& lives)
        : _levels(levels), _stats(stats), _coins(coins), _lives(lives) {}
    int LevelNumber() const override;
    int MoveCount() const override;
    TimeSpan LevelPlayTime() const override;
    float LocationCoins() const override;
    int RemainingLives() const override;

private:
    ISavedLevelIndex& _levels;
    IGameStatsProvider& _stats;
    ILocationCoinsHandler& _coins;
    ILivesDataHandler& _lives;
};

// The move reports; others never call it, so it has no operations.
class IFTUEAnalyticsService {
public:
    virtual ~IFTUEAnalyticsService() = default;
};

// "player_move" for every placement and every refused drop. Built after the statistics, so a placement is
// counted before it is reported.
class FTUEAnalyticsService final : public IFTUEAnalyticsService, public IDisposable {
public:
    FTUEAnalyticsService(IAnalyticsService& analytics, IMoveObserver& moves, const ILevelAnalyticsReadings& level);
    void PushPlayerMovedEvent(bool pilePlacedSuccess, std::optional<std::string> failReason);
    void Dispose() override { _connections.Clear(); }

private:
    IAnalyticsService& _analytics;
    const ILevelAnalyticsReadings& _level;
    ConnectionGroup _connections;
};

// "is_firststart": whether the board set-up found no saved board, read before any save of this level.
class SendLevelStartedAnalyticsEventCommand final : public Command {
public:
    SendLevelStartedAnalyticsEventCommand(IGameFieldAnalyticsService& analytics, GameStateSaveManager& save)
        : _analytics(analytics), _save(save) {}

protected:
    Task<void> Execute() override;

private:
    IGameFieldAnalyticsService& _analytics;
    GameStateSaveManager& _save;
};

class SendLevelCompletedAnalyticsEventCommand final : public Command {
public:
    SendLevelCompletedAnalyticsEventCommand(IGameFieldAnalyticsService& analytics, const LevelCompletedSignal& signal);

protected:
    Task<void> Execute() override;

private:
    IGameFieldAnalyticsService& _analytics;
    bool _skipped;
};

class SendLevelRestartedAnalyticsEventCommand final : public Command {
public:
    SendLevelRestartedAnalyticsEventCommand(IGameFieldAnalyticsService& analytics,
                                            ILevelRevivalAbilityProvider& revives)
        : _analytics(analytics), _revives(revives) {}

protected:
    Task<void> Execute() override;

private:
    IGameFieldAnalyticsService& _analytics;
    ILevelRevivalAbilityProvider& _revives;
};

}  // namespace plumerin
