// The analytics services that read level play: revive and doubling ads, the level's own events, the leagues.
#pragma once

#include "core/analytics/feature_analytics_services.h"

namespace plumerin {

// What these services read of level play at the moment they send; the level subsystem provides it.
class ILevelAnalyticsReadings {
public:
    virtual ~ILevelAnalyticsReadings() = default;
    // The 1-based index of the current level.
    virtual int LevelNumber() const = 0;
    virtual int MoveCount() const = 0;
    virtual TimeSpan LevelPlayTime() const = 0;
    virtual float LocationCoins() const = 0;
    virtual int RemainingLives() const = 0;
};

class IAdsAnalyticsService {
public:
    virtual ~IAdsAnalyticsService() = default;
    virtual void PushReviveAd() = 0;
    virtual void PushCollectX2() = 0;
    virtual void PushDailyAd(int rewardNumber) = 0;
};

class AdsAnalyticsService final : public IAdsAnalyticsService, FeatureAnalyticsService {
public:
    AdsAnalyticsService(IAnalyticsService& analytics, const ILevelAnalyticsReadings& level)
        : FeatureAnalyticsService(analytics), _level(level) {}
    void PushReviveAd() override;
    void PushCollectX2() override;
    void PushDailyAd(int rewardNumber) override;

private:
    const ILevelAnalyticsReadings& _level;
};

class IGameFieldAnalyticsService {
public:
    virtual ~IGameFieldAnalyticsService() = default;
    // `isFirstStart`: no saved grid existed before the level's grid was set up from its data.
    virtual void PushLevelStarted(bool isFirstStart) = 0;
    virtual void PushLevelCompleted(LevelCompleteStatus status) = 0;
    virtual void PushLevelRestart(bool adReviveAvailable, int coinReviveCost) = 0;
    virtual void PushLevelRevive(ReviveType type) = 0;
    virtual void PushBoosterUse(BoosterType type, bool useResult) = 0;
};

class GameFieldAnalyticsService final : public IGameFieldAnalyticsService, FeatureAnalyticsService {
public:
    GameFieldAnalyticsService(IAnalyticsService& analytics, const ILevelAnalyticsReadings& level)
        : FeatureAnalyticsService(analytics), _level(level) {}
    void PushLevelStarted(bool isFirstStart) override;
    void PushLevelCompleted(LevelCompleteStatus status) override;
    void PushLevelRestart(bool adReviveAvailable, int coinReviveCost) override;
    void PushLevelRevive(ReviveType type) override;
    void PushBoosterUse(BoosterType type, bool useResult) override;

private:
    AnalyticsTexts LevelState() const;

    const ILevelAnalyticsReadings& _level;
};

class ITournamentAnalyticsService {
public:
    virtual ~ITournamentAnalyticsService() = default;
    virtual void StartLeague(std::optional<std::string> previous, std::optional<std::string> next) = 0;
    virtual void CommitProgress(int prevRank, int nextRank) = 0;
};

class TournamentAnalyticsService final : public ITournamentAnalyticsService, FeatureAnalyticsService {
public:
    TournamentAnalyticsService(IAnalyticsService& analytics, const ILevelAnalyticsReadings& level)
        : FeatureAnalyticsService(analytics), _level(level) {}
    // A missing league id goes out as an empty text.
    void StartLeague(std::optional<std::string> previous, std::optional<std::string> next) override;
    void CommitProgress(int prevRank, int nextRank) override;

private:
    const ILevelAnalyticsReadings& _level;
};

}  // namespace plumerin
