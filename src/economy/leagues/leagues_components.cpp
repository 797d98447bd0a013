/*
 * Makes the components of the leagues windows, leaderboard and chain known to the component
 * registry, each under a text name.
 */
#include "economy/leagues/leagues_components.h"

#include "economy/leagues/leaderboard_views.h"
#include "economy/leagues/league_chain_views.h"
#include "economy/leagues/leagues_window.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void RegisterLeaguesComponents(ComponentRegistry& registry) {
    // The names are separate literals that match the class names, so renaming a class does not
    // change the name it is registered under.
    registry.Register<LeaguesWindow>("LeaguesWindow");
    registry.Register<LeaguesTutorialWindow>("LeaguesTutorialWindow");
    registry.Register<LeaguesTutorialWithUnfoldingStepsView>("LeaguesTutorialWithUnfoldingStepsView");
    registry.Register<LeaguesHeaderView>("LeaguesHeaderView");
    registry.Register<LeagueGameplayWindowAnimator>("LeagueGameplayWindowAnimator");
    registry.Register<LeaderboardCellView>("LeaderboardCellView");
    registry.Register<LeaderboardTopCellView>("LeaderboardTopCellView");
    registry.Register<LeaguesRankTooltipView>("LeaguesRankTooltipView");
    registry.Register<LeaderboardSectionView>("LeaderboardSectionView");
    registry.Register<LeaderboardTopSectionView>("LeaderboardTopSectionView");
    // Shared by two users: the league tooltip and the next-league view both require this component
    // on the reward objects they instantiate.
    registry.Register<RewardView>("RewardView");
    registry.Register<LeaguesBanchItemView>("LeaguesBanchItemView");
    registry.Register<LeagueInfoTooltipView>("LeagueInfoTooltipView");
    registry.Register<LeaguesBanchView>("LeaguesBanchView");
    registry.Register<NextLeagueView>("NextLeagueView");
    registry.Register<NextLeagueAnimation>("NextLeagueAnimation");
}

}  // namespace plumerin
