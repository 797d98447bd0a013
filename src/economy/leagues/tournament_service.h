// The league service: the saved league, its bots and their paces, the snapshot that every leagues screen and
// level-end step reads, starting leagues and counting won levels.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "core/tools/functionality_availability.h"
#include "economy/leagues/tournament_configs.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ILevelDataHandler;
class ITournamentAnalyticsService;
class IUserDataHandler;
class Random;
class WallClock;
struct UserDataSettings;

struct LeaderboardRecord {
    // The player's record holds the live profile, so a rename shows without a rebuild.
    std::shared_ptr<const UserProfile> Profile;
    // 1-based.
    std::int32_t Rank = 0;
    std::int32_t Score = 0;
};

struct Leaderboard {
    std::string Id;
    // Best first.
    std::vector<LeaderboardRecord> Records;
};

// Rebuilt by the service and shared by every reader; the service itself still marks the one it publishes.
struct TournamentData {
    // The live record it was built from.
    std::shared_ptr<const TournamentSave> Save;
    // None when no league was started or the saved id names no league.
    std::optional<League> Current;
    // What StartNextLeague would start now.
    League Next;
    // None while no league is current.
    std::shared_ptr<const plumerin::Leaderboard> Leaderboard;
    // The rank before the last score report.
    std::optional<std::int32_t> PreviousRank;
    // 1-based; 0 without a leaderboard.
    std::int32_t Rank = 0;
    // 0 for first place, 1 for last.
    float NormalizeRank = 0.0f;
    std::optional<std::vector<Reward>> CurrentRewards;
    // Published right after a league started while none was current.
    bool IsFirstCreated = false;

    bool HasRewards() const { return CurrentRewards && !CurrentRewards->empty(); }
    // Asked afresh on each read.
    bool CurrentLeagueActive(DateTime now) const { return Save && Save->EndDate > now; }
};

using TournamentDataPtr = std::shared_ptr<TournamentData>;

class ITournamentService {
public:
    virtual ~ITournamentService() = default;
    [[nodiscard]] virtual ScopedConnection LeagueStarted(std::function<void(const TournamentDataPtr&)> handler) = 0;
    [[nodiscard]] virtual ScopedConnection ScoreUpdated(std::function<void(const TournamentDataPtr&)> handler) = 0;
    // Null before Initialize.
    virtual std::shared_ptr<const TournamentsConfig> Config() const = 0;
    // Takes both configurations and loads the saved league.
    virtual void Initialize(std::shared_ptr<TournamentsConfig> config, std::shared_ptr<BotsConfig> bots) = 0;
    // The cached snapshot, rebuilt on a new whole hour of the league. Throws for a listed league whose bots have no
    // progress configured.
    virtual TournamentDataPtr GetTournamentData() = 0;
    virtual void StartNextLeague() = 0;
    // Nothing while leagues are not available.
    virtual void ReportScore(std::int32_t score) = 0;
};

// The whole hours from the start to `until`, capped at the end; the fraction is dropped toward zero.
std::int64_t ElapsedLeagueHours(const TournamentSave& save, DateTime until);
// The leaderboard of the saved league at `hours`; throws when the league's bots have no progress.
std::shared_ptr<Leaderboard> BuildLeaderboard(const TournamentSave& save, const BotsConfig& bots,
                                              std::shared_ptr<const UserProfile> player, std::int64_t hours);
// Rank 1 is 0, the last rank 1.
float NormalizedRank(std::int32_t rank, std::size_t recordCount);
// Every place's rewards, with the extra of a top place merged in by type; none without a league or a rank.
std::optional<std::vector<Reward>> RewardsOfPlace(const std::optional<League>& league, std::int32_t rank);

// Makes the opponents' profiles from their names: "bot-" and the name, with an avatar and a frame drawn at random
// from every one the game has.
class FakeProfileFactory {
public:
    FakeProfileFactory(std::shared_ptr<UserDataSettings> settings, Random& random)
        : _settings(std::move(settings)), _random(random) {}
    UserProfile Create(const std::string& name) const;

private:
    std::shared_ptr<UserDataSettings> _settings;
    Random& _random;
};

class TournamentService final : public BaseSaveWrapper<TournamentSave>,
                                public ITournamentService,
                                public IFunctionalityAvailabilityProvider,
                                public IInitializable {
public:
    TournamentService(IUserDataHandler& users, ILevelDataHandler& levels, ITournamentAnalyticsService& analytics,
                      std::shared_ptr<WallClock> clock, FakeProfileFactory& botProfiles, Random& random);

    ScopedConnection LeagueStarted(std::function<void(const TournamentDataPtr&)> handler) override {
        return _leagueStarted.Connect(std::move(handler));
    }
    ScopedConnection ScoreUpdated(std::function<void(const TournamentDataPtr&)> handler) override {
        return _scoreUpdated.Connect(std::move(handler));
    }
    std::shared_ptr<const TournamentsConfig> Config() const override { return _config; }
    void Initialize(std::shared_ptr<TournamentsConfig> config, std::shared_ptr<BotsConfig> bots) override;
    TournamentDataPtr GetTournamentData() override;
    void StartNextLeague() override;
    void ReportScore(std::int32_t score) override;

    bool ExplicitlyBlocked() const override { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) override { _blocked = blocked; }
    bool IsFunctionalityAvailable() const override;

    // The record loads with the configurations, not when the container starts.
    void Initialize() override {}
    // Nothing is written before the record has been loaded.
    Task<void> Save() override;

protected:
    TournamentSave Serialize() override { return *_save; }
    void OnDeserialize(TournamentSave record) override;

private:
    TournamentDataPtr Rebuild(DateTime now);
    bool CacheIsFresh(DateTime now) const;
    void StartSave() { CommitSave().Detach(); }

    IUserDataHandler& _users;
    ILevelDataHandler& _levels;
    ITournamentAnalyticsService& _analytics;
    std::shared_ptr<WallClock> _clock;
    FakeProfileFactory& _botProfiles;
    Random& _random;
    std::shared_ptr<TournamentsConfig> _config;
    std::shared_ptr<BotsConfig> _bots;
    std::shared_ptr<TournamentSave> _save = std::make_shared<TournamentSave>();
    TournamentDataPtr _cached;
    DateTime _cachedAt;
    Event<const TournamentDataPtr&> _leagueStarted;
    Event<const TournamentDataPtr&> _scoreUpdated;
    bool _initialized = false;
    bool _blocked = false;
};

}  // namespace plumerin
