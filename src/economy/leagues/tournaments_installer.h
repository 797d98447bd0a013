// Binds the league service with its opponents' profiles and the leagues' pictures, and the steps that give it
// its configurations, save it, start the first league and count won levels.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "engine/di/command.h"
#include "engine/di/container.h"

namespace plumerin {

class IAdsBasedOnUserActivityHandler;
class IInterstitialAdsHandler;
class ILevelDataHandler;
class ITournamentService;
struct LevelCompletingSignal;
class OnDemandConfigLoader;

class TournamentsInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

// Whether leagues may be played now: their own availability rule, asked of the league service.
bool AreLeaguesAvailable(const ITournamentService& tournaments);

// Once the main scene is up: loads both packed configurations and hands them to the league service. A game
// built without leagues has nothing to give them to.
class InitTournamentService final : public Command {
public:
    InitTournamentService(Container& container, OnDemandConfigLoader& configs)
        : _container(container), _configs(configs) {}

protected:
    Task<void> Execute() override;

private:
    Container& _container;
    OnDemandConfigLoader& _configs;
};

// A won level from one before the unlock level on, while no league is current, starts the first league.
class TryCreateLeaguesTournamentCommand final : public Command {
public:
    TryCreateLeaguesTournamentCommand(ITournamentService& tournaments, ILevelDataHandler& levels)
        : _tournaments(tournaments), _levels(levels) {}

protected:
    Task<void> Execute() override;

private:
    ITournamentService& _tournaments;
    ILevelDataHandler& _levels;
};

// One point for the won level while leagues are available.
class ReportTournamentScoreCommand final : public Command {
public:
    explicit ReportTournamentScoreCommand(ITournamentService& tournaments) : _tournaments(tournaments) {}

protected:
    Task<void> Execute() override;

private:
    ITournamentService& _tournaments;
};

// After a won level, the interstitial unless the league was started by this very win or the level was skipped, or
// the player's activity says to leave it out here; an interstitial shown makes this the level of the last ad.
class TryShowInterstitialWithLeagueCheckCommand final : public Command {
public:
    TryShowInterstitialWithLeagueCheckCommand(const LevelCompletingSignal& signal,
                                              IAdsBasedOnUserActivityHandler& activity,
                                              IInterstitialAdsHandler& interstitials, ITournamentService& tournaments);

protected:
    Task<void> Execute() override;

private:
    bool _skipped;
    IAdsBasedOnUserActivityHandler& _activity;
    IInterstitialAdsHandler& _interstitials;
    ITournamentService& _tournaments;
};

}  // namespace plumerin
