// The leagues' packed configurations, the saved league and the snapshot every leagues screen reads.
#pragma once

#include "core/configs/loaded_configs_cache_holder.h"
#include "economy/inventory/reward.h"
#include "economy/user_data/user_profile.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

struct League {
    // Also the key of its bots' progress and of its pictures.
    std::string Id;
    std::string Name;
    TimeSpan Duration;
    // Entry i is the extra of place i + 1.
    std::vector<Reward> TopThreePlaceAddReward;
    // What every place earns.
    std::vector<Reward> Rewards;
    PLUMERIN_RECORD(League, Id, Name, Duration, TopThreePlaceAddReward, Rewards)
};

struct TournamentsConfig : ITextConfig {
    // The first level index at which scores count.
    std::int32_t UnlockLevel = 1;
    float NormalizedRankToPromoteNext = 0.3f;
    // The bots of a league; the leaderboard holds the player besides.
    std::int32_t MaxUsersInLeague = 2;
    // From the lowest league to the highest.
    std::vector<League> Leagues;
    PLUMERIN_RECORD(TournamentsConfig, UnlockLevel, NormalizedRankToPromoteNext, MaxUsersInLeague, Leagues)

    // The index of the league with that id, or none.
    std::optional<std::size_t> IndexOf(const std::string& id) const;
};

struct BotProgressItem {
    // The first starting place (1-based) that this profile covers.
    std::int32_t StartPlace = 1;
    std::int32_t InitialScore = 0;
    // Points per whole hour elapsed.
    float SpeedPerLeague = 0.0f;
    PLUMERIN_RECORD(BotProgressItem, StartPlace, InitialScore, SpeedPerLeague)
};

struct BotsConfig : ITextConfig {
    // Per league id, by ascending StartPlace from 1.
    std::map<std::string, std::vector<BotProgressItem>> ProgressPerLeague;
    std::vector<std::string> Nicknames;
    PLUMERIN_RECORD(BotsConfig, ProgressPerLeague, Nicknames)
};

// Times are the device's universal time.
struct TournamentSave {
    // Empty while no league was ever started.
    std::optional<std::string> LeagueId;
    std::int32_t Score = 0;
    DateTime StartDate;
    DateTime EndDate;
    // In their starting order, fixed by the shuffle at the league's start.
    std::optional<std::vector<UserProfile>> Bots;
    PLUMERIN_RECORD(TournamentSave, LeagueId, Score, StartDate, EndDate, Bots)

    bool HasLeague() const { return LeagueId && !LeagueId->empty(); }
    TimeSpan TimeLeft(DateTime now) const { return EndDate - now; }
};

// Checks the invariants the leaderboard relies on; a fault names the configuration and the league.
void ValidateLeagueConfigs(const TournamentsConfig& tournaments, const BotsConfig& bots);

}  // namespace plumerin
