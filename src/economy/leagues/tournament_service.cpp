/*
 * Keeps the player's saved league and derives from it a snapshot with the leaderboard, the rank,
 * the rewards and the league that would come next. Bots have no stored scores: theirs are computed
 * from the starting order and the whole hours elapsed, so the snapshot is cached and rebuilt when
 * a further hour has passed. Starting a league and reporting a score follow one path: change the
 * record, drop the cache, rebuild, mark the new snapshot, raise the event, start a save. The
 * configurations must be given before a snapshot is asked for.
 */
#include "economy/leagues/tournament_service.h"

#include "core/analytics/level_analytics_services.h"
#include "economy/profile/current_level.h"
#include "economy/profile/profile_settings.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/base/random.h"
#include "engine/platform/wall_clock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plumerin {
namespace {

// Groups by type in order of first appearance, summing the amounts; a group keeps its first caption.
std::vector<Reward> Combine(const std::vector<Reward>& rewards) {
    std::vector<Reward> combined;
    for (const auto& reward : rewards) {
        const auto same = std::ranges::find(combined, reward.Type, &Reward::Type);
        if (same == combined.end())
            combined.push_back(reward);
        else
            same->Amount += reward.Amount;
    }
    return combined;
}

}  // namespace

// A 24-hour league asked about after 30 hours gives 24, so the bots stop scoring at its end. A
// time before the start is not clamped: 30 minutes early gives 0, 90 minutes early gives -1.
std::int64_t ElapsedLeagueHours(const TournamentSave& save, DateTime until) {
    return (std::min(until, save.EndDate) - save.StartDate).Ticks() / TimeSpan::TicksPerHour;
}

std::shared_ptr<Leaderboard> BuildLeaderboard(const TournamentSave& save, const BotsConfig& bots,
                                              std::shared_ptr<const UserProfile> player, std::int64_t hours) {
    const std::string id = save.LeagueId.value_or("");
    const auto found = bots.ProgressPerLeague.find(id);
    if (found == bots.ProgressPerLeague.end() || found->second.empty())
        throw std::runtime_error("Bots progress for league with id " + id + " not found");
    const auto& items = found->second;

    auto board = std::make_shared<Leaderboard>();
    board->Id = id;
    // The player goes in first and the bots follow from the last starting place to the first. This
    // order decides ties: the player stands ahead of a bot with the same score, and of two equal
    // bots the one with the later starting place comes first.
    board->Records.push_back({std::move(player), 0, save.Score});
    const auto& saved = save.Bots ? *save.Bots : std::vector<UserProfile>{};
    // The walk steps back at most one item per bot; items that break the ordering leave the rest on the first.
    std::size_t item = items.size() - 1;
    // The index is signed so that the loop can end below zero.
    for (auto i = static_cast<std::int64_t>(saved.size()) - 1; i >= 0; --i) {
        const auto place = static_cast<std::int32_t>(i + 1);
        // With items starting at 1, 4 and 8 and ten bots, places 10 to 8 use the third item, 7 to
        // 4 the second and 3 to 1 the first.
        if (place < items[item].StartPlace && item > 0) --item;
        // The product is single precision, as the pace is, then rounded down.
        const float gained = std::floor(items[item].SpeedPerLeague * static_cast<float>(hours));
        // An initial score of 5 at 1.5 points an hour gives 9 after 3 hours: 4.5 is rounded down
        // to 4.
        board->Records.push_back({std::make_shared<const UserProfile>(saved[static_cast<std::size_t>(i)]), 0,
                                  items[item].InitialScore + static_cast<std::int32_t>(gained)});
    }
    // Stable by score, without std::stable_sort's temporary buffer: equal scores keep the order above.
    std::vector<std::size_t> order(board->Records.size());
    // Indices are sorted instead of records, and comparing them on equal scores is what makes the
    // order stable.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::sort(order, [&records = board->Records](std::size_t a, std::size_t b) {
        return records[a].Score != records[b].Score ? records[a].Score > records[b].Score : a < b;
    });
    std::vector<LeaderboardRecord> sorted;
    sorted.reserve(order.size());
    for (const auto index : order) sorted.push_back(std::move(board->Records[index]));
    board->Records = std::move(sorted);
    // Ranks follow position, so equal scores still get different ranks.
    for (std::size_t i = 0; i < board->Records.size(); ++i) board->Records[i].Rank = static_cast<std::int32_t>(i + 1);
    return board;
}

float NormalizedRank(std::int32_t rank, std::size_t recordCount) {
    // A lone record would divide by zero below. Otherwise rank 3 of 11 gives 2 / 10 = 0.2, and
    // rank 0, a player not on the board, is clamped to 0.
    if (recordCount <= 1) return 0.0f;
    const float share = static_cast<float>(rank - 1) / static_cast<float>(recordCount - 1);
    return std::clamp(share, 0.0f, 1.0f);
}

std::optional<std::vector<Reward>> RewardsOfPlace(const std::optional<League>& league, std::int32_t rank) {
    if (!league || rank < 1) return std::nullopt;
    // Places beyond the listed extras get the common rewards as configured, without merging. For a
    // top place, 100 of a type plus an extra 50 of the same type become one entry of 150.
    if (static_cast<std::size_t>(rank) > league->TopThreePlaceAddReward.size()) return league->Rewards;
    auto rewards = league->Rewards;
    rewards.push_back(league->TopThreePlaceAddReward[static_cast<std::size_t>(rank - 1)]);
    return Combine(rewards);
}

UserProfile FakeProfileFactory::Create(const std::string& name) const {
    const auto& avatars = _settings->UserAvatarSettings.AvatarSettings;
    const auto& frames = _settings->UserAvatarFrameSettings.AvatarFrameSettings;
    auto& random = _random;
    UserProfile bot{.Id = "bot-" + name, .Username = name};
    // An empty list leaves the profile's default id in place. The bot's own Id depends on the name
    // alone, so equal names give equal ids.
    if (!avatars.empty())
        bot.AvatarID = avatars[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(avatars.size())))].ID;
    if (!frames.empty())
        bot.AvatarFrameID = frames[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(frames.size())))].ID;
    return bot;
}

TournamentService::TournamentService(IUserDataHandler& users, ILevelDataHandler& levels,
                                     ITournamentAnalyticsService& analytics, std::shared_ptr<WallClock> clock,
                                     FakeProfileFactory& botProfiles, Random& random)
    : _users(users),
      _levels(levels),
      _analytics(analytics),
      _clock(std::move(clock)),
      _botProfiles(botProfiles),
      _random(random) {}

void TournamentService::Initialize(std::shared_ptr<TournamentsConfig> config, std::shared_ptr<BotsConfig> bots) {
    // Both are checked before anything is stored, so a refused call leaves the service unchanged.
    if (!config || !bots) throw std::invalid_argument("The league service needs TournamentsConfig and BotsConfig");
    _config = std::move(config);
    _bots = std::move(bots);
    _initialized = true;
    // Loading is detached: this call does not wait for it to finish.
    Setup().Detach();
}

Task<void> TournamentService::Save() {
    if (!_initialized) return CompletedTask();
    return CommitSave();
}

void TournamentService::OnDeserialize(TournamentSave record) {
    // A new record replaces the old one, so snapshots already handed out keep theirs. The cache
    // was built from the old record and has to go.
    _save = std::make_shared<TournamentSave>(std::move(record));
    _cached.reset();
}

bool TournamentService::IsFunctionalityAvailable() const {
    // The configuration is tested before its unlock level is read, so the answer is false before
    // Initialize.
    return !_blocked && _config && CurrentLevelIndex(_levels) >= _config->UnlockLevel;
}

bool TournamentService::CacheIsFresh(DateTime now) const {
    if (!_cached) return false;
    const auto& save = *_cached->Save;
    // A snapshot taken 2 h 10 min into the league is fresh at 2 h 59 min and stale at 3 h. After
    // the end the count stands still, so the snapshot stays valid, and a clock set back does not
    // discard it either. Score changes are not seen here, so whoever changes the record must reset
    // the cache.
    return ElapsedLeagueHours(save, now) <= ElapsedLeagueHours(save, _cachedAt);
}

TournamentDataPtr TournamentService::GetTournamentData() {
    if (!_config) throw std::logic_error("The league service was asked for its league before its configurations");
    const auto now = _clock->UtcNow();
    if (CacheIsFresh(now)) return _cached;
    return Rebuild(now);
}

// A saved id that no longer names a league builds no leaderboard: the next start begins from the lowest league.
TournamentDataPtr TournamentService::Rebuild(DateTime now) {
    auto data = std::make_shared<TournamentData>();
    // The record is shared, not copied: a later score report changes it under older snapshots too,
    // while their ranks stay as computed.
    data->Save = _save;
    const auto index = _save->HasLeague() ? _config->IndexOf(*_save->LeagueId) : std::nullopt;
    const auto& leagues = _config->Leagues;
    data->Next = leagues.front();
    if (index) {
        data->Current = leagues[*index];
        // The same pointer goes into the leaderboard and into the search below, which compares
        // pointers, not contents. A copy of the profile would not be found and the rank would be
        // 0.
        std::shared_ptr<const UserProfile> profile = _users.UserDataSavedInfo();
        data->Leaderboard = BuildLeaderboard(*_save, *_bots, profile, ElapsedLeagueHours(*_save, now));
        const auto& records = data->Leaderboard->Records;
        const auto player = std::ranges::find(records, profile, &LeaderboardRecord::Profile);
        data->Rank = player == records.end() ? 0 : player->Rank;
        data->NormalizeRank = NormalizedRank(data->Rank, records.size());
        // A rank at or above the threshold promotes; the two ends stay where they are.
        const auto step = data->NormalizeRank > _config->NormalizedRankToPromoteNext ? -1 : 1;
        // Signed arithmetic lets index 0 with step -1 become -1, which is clamped back to 0. With
        // a threshold of 0.3 and 11 records, rank 4 (0.3) still moves up and rank 5 (0.4) moves
        // down.
        const auto next = std::clamp(static_cast<std::int64_t>(*index) + step, std::int64_t{0},
                                     static_cast<std::int64_t>(leagues.size()) - 1);
        data->Next = leagues[static_cast<std::size_t>(next)];
        data->CurrentRewards = RewardsOfPlace(data->Current, data->Rank);
    }
    _cached = data;
    _cachedAt = now;
    return data;
}

void TournamentService::StartNextLeague() {
    // Read before the record is replaced, because the next league depends on the rank in the old
    // one.
    const auto previous = GetTournamentData();
    const bool hadCurrent = previous->Current.has_value();
    const auto now = _clock->UtcNow();
    // A fresh record starts with score 0 and leaves the previous snapshot's record untouched.
    auto record = std::make_shared<TournamentSave>();
    record->LeagueId = previous->Next.Id;
    record->StartDate = now;
    record->EndDate = now + previous->Next.Duration;
    std::vector<UserProfile> bots;
    // The nicknames limit the count: 50 wanted with 30 names gives 30 bots. A negative setting is
    // raised to 0 before it becomes unsigned.
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(_config->MaxUsersInLeague, 0)),
                                             _bots->Nicknames.size());
    for (std::size_t i = 0; i < count; ++i) bots.push_back(_botProfiles.Create(_bots->Nicknames[i]));
    // The shuffled order is saved and fixes each bot's starting place, and with it its pace, for
    // the whole league.
    _random.Shuffle(bots);
    record->Bots = std::move(bots);
    _save = std::move(record);
    _cached.reset();
    _analytics.StartLeague(previous->Current ? std::optional(previous->Current->Id) : std::nullopt, previous->Next.Id);
    auto fresh = GetTournamentData();
    // Set before the event so that handlers see it. The snapshot is also the cached one, so later
    // readers see the mark until the next rebuild.
    fresh->IsFirstCreated = !hadCurrent;
    _leagueStarted.Raise(fresh);
    StartSave();
}

void TournamentService::ReportScore(std::int32_t score) {
    if (!IsFunctionalityAvailable()) return;
    // Taken before the points are added, so it can be compared with the rank after them. The score
    // is an increment: 5 saved and 3 reported make 8.
    const auto previousRank = GetTournamentData()->Rank;
    _save->Score += score;
    // Without this the snapshot below could be the cached one, with the old rank, since its
    // freshness depends on hours alone.
    _cached.reset();
    auto fresh = GetTournamentData();
    fresh->PreviousRank = previousRank;
    fresh->IsFirstCreated = false;
    _analytics.CommitProgress(previousRank, fresh->Rank);
    _scoreUpdated.Raise(fresh);
    StartSave();
}

}  // namespace plumerin
