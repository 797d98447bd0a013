/*
 * Finds leagues by id and refuses league settings the leaderboard cannot work with, throwing
 * std::invalid_argument at the first fault.
 */
#include "economy/leagues/tournament_configs.h"

#include <stdexcept>

namespace plumerin {

// With duplicate ids the first league wins. The index is also the league's height on the ladder,
// which the service moves by one step.
std::optional<std::size_t> TournamentsConfig::IndexOf(const std::string& id) const {
    for (std::size_t i = 0; i < Leagues.size(); ++i)
        if (Leagues[i].Id == id) return i;
    return std::nullopt;
}

void ValidateLeagueConfigs(const TournamentsConfig& tournaments, const BotsConfig& bots) {
    // The service takes the front league without a check, so the list must not be empty.
    if (tournaments.Leagues.empty()) throw std::invalid_argument("TournamentsConfig lists no league");
    if (tournaments.MaxUsersInLeague < 2) throw std::invalid_argument("TournamentsConfig: MaxUsersInLeague below 2");
    for (const auto& league : tournaments.Leagues) {
        const auto progress = bots.ProgressPerLeague.find(league.Id);
        if (progress == bots.ProgressPerLeague.end() || progress->second.empty())
            throw std::invalid_argument("BotsConfig has no bot progress for league " + league.Id);
        std::int32_t previous = 0;
        for (const auto& item : progress->second) {
            // `previous` is 0 just for the first item, which must therefore start at 1. With 10
            // bots, 1, 4, 8 passes, while 2, 5 fails at once, 1, 4, 4 fails on the repeat and 1,
            // 11 on the limit.
            if (item.StartPlace <= previous || item.StartPlace > tournaments.MaxUsersInLeague ||
                (previous == 0 && item.StartPlace != 1))
                throw std::invalid_argument("BotsConfig: the start places of league " + league.Id +
                                            " must rise from 1 and stay within the bot count");
            previous = item.StartPlace;
        }
        if (league.TopThreePlaceAddReward.size() < 3)
            throw std::invalid_argument("TournamentsConfig: league " + league.Id + " has fewer than three top extras");
    }
}

}  // namespace plumerin
