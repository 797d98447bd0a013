/*
 * Binds the league service as a single instance, saves its data when the application loses focus,
 * and carries out the league steps as commands. Initialization hands the service its
 * configurations; the later commands go through that same service to start a league, add a point
 * or decide on an interstitial. They share progress only through its tournament data, so a league
 * started by one command is visible to the next.
 */
#include "economy/leagues/tournaments_installer.h"

#include "contracts/ads/ad_handlers.h"
#include "contracts/level/level_flow.h"
#include "core/app_state/application_signals.h"
#include "core/commands/common_commands.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/configs/settings_asset.h"
#include "economy/leagues/league_chain_views.h"
#include "economy/leagues/leagues_asset_repository.h"
#include "economy/leagues/tournament_service.h"
#include "economy/profile/current_level.h"
#include "engine/di/command_binder.h"

namespace plumerin {

bool AreLeaguesAvailable(const ITournamentService& tournaments) {
    // Availability is a separate interface, so a service that does not implement it counts as
    // unavailable.
    const auto* availability = dynamic_cast<const IFunctionalityAvailabilityProvider*>(&tournaments);
    return availability && availability->IsFunctionalityAvailable();
}

void TournamentsInstaller::InstallBindings(Container& container) {
    container.Bind<ITournamentService, TournamentService>().To<TournamentService>().AsSingle();
    container.Bind<FakeProfileFactory>().ToSelf().AsSingle().WhenInjectedInto<TournamentService>();
    BindSettingsAsset<LeaguesAssetRepository>(container, "LeaguesAssetRepository");

    container.BindCommandToSignal<ApplicationFocusLostSignal>().ToCommand<SaveDataCommandWrapper<TournamentService>>();
}

Task<void> InitTournamentService::Execute() {
    const auto service = _container.TryResolveShared<ITournamentService>();
    if (!service) co_return;
    auto tournaments = co_await _configs.LoadConfigOfType<TournamentsConfig>("TournamentsConfig");
    auto bots = co_await _configs.LoadConfigOfType<BotsConfig>("BotsConfig");
    // Validation needs both configurations and must precede the moves below, which empty these
    // locals. If either is absent, the check is skipped and the service still receives what was
    // loaded.
    if (tournaments && bots) ValidateLeagueConfigs(*tournaments, *bots);
    service->Initialize(std::move(tournaments), std::move(bots));
}

Task<void> TryCreateLeaguesTournamentCommand::Execute() {
    const auto config = _tournaments.Config();
    // The level before the unlock level is enough: with UnlockLevel 10, index 9 starts a league
    // and index 8 does not. A current league is never replaced.
    if (config && CurrentLevelIndex(_levels) >= config->UnlockLevel - 1 && !_tournaments.GetTournamentData()->Current)
        _tournaments.StartNextLeague();
    return CompletedTask();
}

Task<void> ReportTournamentScoreCommand::Execute() {
    if (AreLeaguesAvailable(_tournaments)) _tournaments.ReportScore(1);
    return CompletedTask();
}

TryShowInterstitialWithLeagueCheckCommand::TryShowInterstitialWithLeagueCheckCommand(
    const LevelCompletingSignal& signal, IAdsBasedOnUserActivityHandler& activity,
    IInterstitialAdsHandler& interstitials, ITournamentService& tournaments)
    : _skipped(signal.LevelSkipped), _activity(activity), _interstitials(interstitials), _tournaments(tournaments) {}

Task<void> TryShowInterstitialWithLeagueCheckCommand::Execute() {
    const auto league = _tournaments.GetTournamentData();
    if ((league->Current && league->IsFirstCreated) || _skipped) co_return;
    if (co_await _activity.ShouldSkipAdAtCurrentLevel()) co_return;
    // The level is recorded only when the call reports true, so a failed attempt leaves the last
    // ad level as it was.
    if (co_await _interstitials.TryShowInterstitialAdAndAwaitClosure(0)) _activity.CacheLastAdWatchLevelIndex();
}

}  // namespace plumerin
