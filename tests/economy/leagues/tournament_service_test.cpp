/*
 * Checks the leagues from the plain functions that build leaderboards and rewards, through
 * TournamentService, to the commands run at the end of a level. The service keeps a save with the
 * league, its dates, the player's score and the bots; from that, the bot configuration and the
 * whole hours elapsed it builds a snapshot, which it caches and hands to listeners. The Leagues
 * fixture owns the collaborators and relaunches the service on the same folder, and tests steer it
 * by changing the level, the clock or the configurations. A league has to be started before a
 * score can count.
 */
#include "economy/leagues/tournament_service.h"

#include "contracts/level/level_flow.h"
#include "core/analytics/level_analytics_services.h"
#include "economy/ads/ad_break_fixture.h"
#include "economy/economy_fixture.h"
#include "economy/leagues/league_chain_views.h"
#include "economy/leagues/tournaments_installer.h"
#include "economy/profile/profile_settings.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {
namespace {

using testing::MovableClock;
using testing::SaveFolder;
using testing::SettableLevel;

// The clock of the fixture and the saves built by hand both begin here, so elapsed hours are
// counted from this moment.
const DateTime Start(2026, 3, 10, 12, 0, 0);

class PlayerProfile final : public IUserDataHandler {
public:
    // Inside the class this method's name hides the type of the same name, so the type has to be
    // written with its full namespace here and below.
    std::shared_ptr<const ::plumerin::UserDataSavedInfo> UserDataSavedInfo() const override { return Record; }
    void MarkUsernameWindowAsShown() override {}
    void ExplicitlySaveUserData() override {}
    std::shared_ptr<::plumerin::UserDataSavedInfo> Record = [] {
        auto record = std::make_shared<::plumerin::UserDataSavedInfo>();
        record->Username = "Player";
        return record;
    }();
};

class RecordingTournamentAnalytics final : public ITournamentAnalyticsService {
public:
    void StartLeague(std::optional<std::string> previous, std::optional<std::string> next) override {
        // An absent league is written as "-", so a first start reads "enter_next - Sprout".
        Events.push_back("enter_next " + previous.value_or("-") + " " + next.value_or("-"));
    }
    void CommitProgress(int prevRank, int nextRank) override {
        Events.push_back("leagues_progress " + std::to_string(prevRank) + " " + std::to_string(nextRank));
    }
    std::vector<std::string> Events;
};

// The first three places add an extra to the common rewards, merged by type: second place gets 20
// + 50 = 70 coins, while third place gains a hammer as a new entry. The last text of a reward is
// its display format, where {0} stands for the amount.
League MakeLeague(std::string id) {
    return {.Id = id,
            .Name = id + " League",
            .Duration = TimeSpan::FromDays(3),
            .TopThreePlaceAddReward = {{InventoryType::Coins, 100, "{0}"},
                                       {InventoryType::Coins, 50, "{0}"},
                                       {InventoryType::BoosterHammer, 1, "x{0}"}},
            .Rewards = {{InventoryType::Coins, 20, "{0}"}, {InventoryType::InfinityLives, 30, "{0}m"}}};
}

// Ten bots whose scores fall with their starting place: 100 for place 1 down to 10 for place 10, plus one point
// an hour for the first five.
std::vector<BotProgressItem> SteppedBots() {
    std::vector<BotProgressItem> items;
    for (int place = 1; place <= 10; ++place) items.push_back({place, 110 - 10 * place, place <= 5 ? 1.0f : 0.0f});
    return items;
}

struct Leagues {
    Leagues() {
        config->UnlockLevel = 5;
        // Rank 4 of 11 records normalises to (4 - 1) / (11 - 1) = 0.3, exactly this threshold, and
        // still promotes; rank 5 gives 0.4 and demotes.
        config->NormalizedRankToPromoteNext = 0.3f;
        // The limit counts bots without the player, so a full leaderboard has 11 records.
        config->MaxUsersInLeague = 10;
        config->Leagues = {MakeLeague("Sprout"), MakeLeague("Clover"), MakeLeague("Blossom")};
        for (const auto& league : config->Leagues) bots->ProgressPerLeague[league.Id] = SteppedBots();
        // Two more nicknames than a league needs, so a start has to choose ten of the twelve.
        for (int i = 0; i < 12; ++i) bots->Nicknames.push_back("Bot" + std::to_string(i));
        settings->UserAvatarSettings.AvatarSettings = {{1, 0, "icons/avatar_fox"}, {2, 0, "icons/avatar_owl"}};
        settings->UserAvatarFrameSettings.AvatarFrameSettings = {{.ID = 0}, {.ID = 3}};
        // At the unlock level reported points count, so a test of scoring needs no further set-up.
        level.Saved.currentLevelIndex = 5;
        Launch();
    }

    // A new run on the same folder, given its configurations as the main scene loads.
    void Launch() {
        service = std::make_shared<TournamentService>(player, level, analytics, clock, factory, random);
        // The folder is attached before either Initialize. The configurations come last, and until
        // they arrive the service writes no save.
        folder.Attach(*service);
        service->Initialize();
        service->Initialize(config, bots);
    }

    TournamentDataPtr Data() { return service->GetTournamentData(); }
    // Bots keep their starting order in the save, so the stepped profile ranks them by it.
    void StartAt(int index) {
        level.Saved.currentLevelIndex = index;
        service->StartNextLeague();
    }

    SaveFolder folder;
    std::shared_ptr<TournamentsConfig> config = std::make_shared<TournamentsConfig>();
    std::shared_ptr<BotsConfig> bots = std::make_shared<BotsConfig>();
    std::shared_ptr<UserDataSettings> settings = std::make_shared<UserDataSettings>();
    std::shared_ptr<MovableClock> clock = std::make_shared<MovableClock>(Start);
    PlayerProfile player;
    SettableLevel level;
    RecordingTournamentAnalytics analytics;
    // A fixed seed makes the shuffled bots the same on each run. The generator and the settings
    // are declared before the factory because members are initialised in declaration order and the
    // factory takes both.
    Random random{7};
    FakeProfileFactory factory{settings, random};
    // Declared last, so the fixture lets go of its service before the objects the service was
    // given are destroyed.
    std::shared_ptr<TournamentService> service;
};

// Builds a save without a service. Bot "B0" stands first in the list and so has starting place 1.
// The league is fixed to "Sprout", so bot progress has to be configured under that id.
TournamentSave SavedLeague(int bots, std::int32_t playerScore) {
    TournamentSave save{
        .LeagueId = "Sprout", .Score = playerScore, .StartDate = Start, .EndDate = Start + TimeSpan::FromDays(3)};
    // Bots is optional and starts out empty, so it must be given a list before anything is added
    // through it.
    save.Bots.emplace();
    for (int i = 0; i < bots; ++i)
        save.Bots->push_back({.Id = "bot-" + std::to_string(i), .Username = "B" + std::to_string(i)});
    return save;
}

std::vector<std::string> Names(const Leaderboard& board) {
    std::vector<std::string> names;
    for (const auto& record : board.Records) names.push_back(record.Profile->Username);
    return names;
}

TEST(LeagueLeaderboard, BotsFollowTheBandOfTheirStartingPlaceForTheWholeLeague) {
    BotsConfig bots;
    // An entry covers the places from its StartPlace up to the next entry: 1 to 5 use the first, 6
    // to 10 the second.
    bots.ProgressPerLeague["Sprout"] = {{1, 30, 2.0f}, {6, 10, 1.0f}};
    const auto save = SavedLeague(10, 0);
    const auto hours = ElapsedLeagueHours(save, Start + TimeSpan::FromHours(5.5));
    EXPECT_EQ(hours, 5);
    const auto board = BuildLeaderboard(save, bots, std::make_shared<UserProfile>(), hours);
    ASSERT_EQ(board->Records.size(), 11u);
    for (const auto& record : board->Records) {
        // The player's default profile has an empty name, on which substr(1) would throw.
        if (record.Profile->Username.empty()) continue;
        const int place = std::stoi(record.Profile->Username.substr(1)) + 1;
        // After 5.5 hours 5 count: 30 + 2 x 5 = 40 for the first band and 10 + 1 x 5 = 15 for the
        // second. A bot's present rank plays no part.
        EXPECT_EQ(record.Score, place <= 5 ? 40 : 15) << "starting place " << place;
    }
}

// Equal scores keep the player ahead of every bot, and among bots the later one in the save ahead.
TEST(LeagueLeaderboard, TiesRankThePlayerFirstThenLaterBotsFirst) {
    BotsConfig bots;
    // One entry with no hourly gain gives all three bots 7 points, the same as the player.
    bots.ProgressPerLeague["Sprout"] = {{1, 7, 0.0f}};
    auto player = std::make_shared<UserProfile>(UserProfile{.Username = "Me"});
    const auto board = BuildLeaderboard(SavedLeague(3, 7), bots, player, 0);
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Me", "B2", "B1", "B0"}));
    // Equal scores don't share a rank: the last of the four tied records is fourth.
    EXPECT_EQ(board->Records[3].Rank, 4);
    EXPECT_EQ(board->Records.front().Profile, player) << "the player's row is the live profile";
}

TEST(LeagueLeaderboard, PaceIsSinglePrecisionRoundedDownAndATimeBeforeTheStartCountsBack) {
    BotsConfig bots;
    bots.ProgressPerLeague["Sprout"] = {{1, 20, 0.7f}};
    const auto save = SavedLeague(1, 0);
    // 0.7f is slightly less than 0.7, so in double precision the product would stay below 7 and
    // round down to 6, giving 26. In single precision it rounds to 7, giving 27.
    EXPECT_EQ(BuildLeaderboard(save, bots, std::make_shared<UserProfile>(), 10)->Records[0].Score, 27)
        << "0.7f x 10 is 7 in single precision";
    const auto back = ElapsedLeagueHours(save, Start - TimeSpan::FromHours(2.5));
    EXPECT_EQ(back, -2) << "toward zero";
    // The two roundings differ: -2.5 hours become -2, but 0.7 x -2 = -1.4 is rounded down to -2,
    // so the score is 20 - 2 = 18 and not 19.
    EXPECT_EQ(BuildLeaderboard(save, bots, std::make_shared<UserProfile>(), back)->Records[0].Score, 18);
    EXPECT_EQ(ElapsedLeagueHours(save, Start + TimeSpan::FromDays(9)), 72) << "capped at the end";
}

TEST(LeagueRewards, ATopPlaceAddsItsExtraByTypeOtherPlacesGetTheLeagueRewards) {
    const std::optional<League> league = MakeLeague("Sprout");
    EXPECT_EQ(RewardsOfPlace(std::nullopt, 1), std::nullopt);
    // Place 0 stands for having no rank, and like a missing league it has no rewards at all rather
    // than an empty list.
    EXPECT_EQ(RewardsOfPlace(league, 0), std::nullopt);
    const auto fourth = RewardsOfPlace(league, 4);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->size(), 2u);
    EXPECT_EQ((*fourth)[0].Amount, 20);
    const auto second = RewardsOfPlace(league, 2);
    ASSERT_EQ(second->size(), 2u) << "coins merged, infinite lives kept";
    EXPECT_EQ((*second)[0].Type, InventoryType::Coins);
    EXPECT_EQ((*second)[0].Amount, 70);
    const auto third = RewardsOfPlace(league, 3);
    // The league rewards hold no hammer to merge with, so the extra is appended after coins and
    // infinite lives.
    ASSERT_EQ(third->size(), 3u);
    EXPECT_EQ((*third)[2].Type, InventoryType::BoosterHammer);
}

TEST(LeagueService, TheFirstLeagueStartsFromTheLowestWithShuffledBotsAndIsSaved) {
    Leagues leagues;
    EXPECT_FALSE(leagues.Data()->Current);
    EXPECT_EQ(leagues.Data()->Next.Id, "Sprout");
    EXPECT_EQ(leagues.Data()->Rank, 0);
    TournamentDataPtr started;
    // The listener is in place before the start, and its connection is held in a local so that it
    // lasts through the test.
    auto connection = leagues.service->LeagueStarted([&](const TournamentDataPtr& data) { started = data; });
    leagues.service->StartNextLeague();
    ASSERT_TRUE(started);
    EXPECT_TRUE(started->IsFirstCreated);
    EXPECT_EQ(started, leagues.Data()) << "the published snapshot is the cached one";
    EXPECT_EQ(started->Current->Id, "Sprout");
    EXPECT_EQ(started->Save->EndDate, Start + TimeSpan::FromDays(3));
    EXPECT_EQ(started->Leaderboard->Records.size(), 11u) << "ten of the twelve nicknames";
    // The player has 0 points and the lowest bot 10, so a bot must lead. A result of 0 from rfind
    // with position 0 means that the name starts with "Bot".
    EXPECT_EQ(started->Leaderboard->Records.front().Profile->Username.rfind("Bot", 0), 0u);
    EXPECT_EQ(leagues.analytics.Events, (std::vector<std::string>{"enter_next - Sprout"}));

    const auto file = leagues.folder.Read("TournamentSave.json");
    // The expected text stops after the seconds, so the test doesn't fix how the rest of the time
    // is written.
    EXPECT_NE(file.find(R"("LeagueId":"Sprout","Score":0,"StartDate":"2026-03-10T12:00:00)"), std::string::npos);
    EXPECT_NE(file.find(R"("Bots":[{"Username":"Bot)"), std::string::npos);
    EXPECT_EQ(file.find("bot-"), std::string::npos) << "no Id is written";

    leagues.Launch();
    // A bot's score depends on its position in the saved list, so the same order of names also
    // shows that the save keeps the order of the bots.
    EXPECT_EQ(Names(*leagues.Data()->Leaderboard), Names(*started->Leaderboard)) << "a relaunch reads the same league";
}

// Places 1 to 10 hold 100, 90 ... 10 at the start; 11 records, so rank 4 normalises to exactly the threshold.
TEST(LeagueService, TheRankDecidesTheNextLeagueAndTheTwoEndsStay) {
    struct Case {
        const char* Name;
        int StartIn;
        std::int32_t Score;
        std::int32_t Rank;
        const char* Next;
    };
    for (const auto& [name, startIn, score, rank, next] :
         {Case{"rank 4 at the threshold promotes", 1, 75, 4, "Blossom"}, Case{"rank 5 demotes", 1, 65, 5, "Sprout"},
          Case{"the highest league promotes into itself", 2, 200, 1, "Blossom"},
          Case{"the lowest demotes into itself", 0, 0, 11, "Sprout"}}) {
        Leagues leagues;
        for (int i = 0; i <= startIn; ++i) {
            leagues.service->StartNextLeague();
            // Each start lands one league higher: first place promotes.
            leagues.service->ReportScore(1000 - leagues.Data()->Save->Score);
        }
        // This difference is negative and takes points away: 75 - 1000 = -925. At 75 the bots with
        // 100, 90 and 80 stay ahead, hence rank 4; at 65 the one with 70 does too, hence rank 5.
        leagues.service->ReportScore(score - leagues.Data()->Save->Score);
        const auto data = leagues.Data();
        EXPECT_EQ(data->Rank, rank) << name;
        EXPECT_EQ(data->Next.Id, next) << name;
    }
}

TEST(LeagueService, ScoresCountFromTheUnlockLevelAndReportTheRiseOnce) {
    Leagues leagues;
    // The league itself starts at level 4, below the unlock level of 5; what waits for the unlock
    // is the score.
    leagues.StartAt(4);
    std::vector<TournamentDataPtr> updates;
    auto connection = leagues.service->ScoreUpdated([&](const TournamentDataPtr& data) { updates.push_back(data); });
    leagues.service->ReportScore(1);
    EXPECT_TRUE(updates.empty()) << "level 4 is below the unlock level";
    EXPECT_EQ(leagues.Data()->Save->Score, 0);

    leagues.level.Saved.currentLevelIndex = 5;
    leagues.service->ReportScore(85);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->PreviousRank, 11);
    // With 85 points only the bots at 100 and 90 stay ahead, so the player rises from 11 to 3.
    EXPECT_EQ(updates[0]->Rank, 3);
    EXPECT_FALSE(updates[0]->IsFirstCreated);
    EXPECT_EQ(leagues.analytics.Events.back(), "leagues_progress 11 3");
    EXPECT_EQ(leagues.Data(), updates[0]) << "the rise stays on the cached snapshot within the hour";
    EXPECT_EQ(leagues.Data()->CurrentRewards->size(), 3u) << "third place adds its hammer";
}

TEST(LeagueService, BotsMoveOnlyOnAWholeHourAndStopAtTheEndWhileThePlayerScoresOn) {
    Leagues leagues;
    leagues.StartAt(5);
    const auto first = leagues.Data();
    const auto top = first->Leaderboard->Records.front().Score;
    leagues.clock->Now = Start + TimeSpan::FromMinutes(59);
    // Comparing the pointers shows that the cached snapshot is returned: 59 minutes are still 0
    // whole hours.
    EXPECT_EQ(leagues.Data(), first) << "no new hour yet";
    leagues.clock->Now = Start + TimeSpan::FromMinutes(61);
    EXPECT_EQ(leagues.Data()->Leaderboard->Records.front().Score, top + 1);

    leagues.clock->Now = Start + TimeSpan::FromDays(4);
    const auto ended = leagues.Data();
    EXPECT_FALSE(ended->CurrentLeagueActive(leagues.clock->Now));
    // Four days have passed, but bots gain for the three days of the league only: 72 hours at one
    // point each.
    EXPECT_EQ(ended->Leaderboard->Records.front().Score, top + 72);
    leagues.service->ReportScore(3);
    EXPECT_EQ(leagues.Data()->Save->Score, 3) << "points still count after the end";
    EXPECT_EQ(leagues.Data()->Leaderboard->Records.front().Score, top + 72);
}

// A league taken out of both configurations must not stop every won level: it builds no leaderboard and the next
// start begins again from the lowest league.
TEST(LeagueService, ASavedLeagueThatNoLongerExistsBuildsNoLeaderboard) {
    Leagues leagues;
    // No configured league is called "Ruby", so the saved id can't be resolved.
    leagues.folder.Write("TournamentSave.json", R"({"LeagueId":"Ruby","Score":4,"StartDate":"2026-03-10T12:00:00Z",)"
                                                R"("EndDate":"2026-03-13T12:00:00Z","Bots":[]})");
    leagues.Launch();
    const auto data = leagues.Data();
    EXPECT_FALSE(data->Current);
    EXPECT_FALSE(data->Leaderboard);
    EXPECT_EQ(data->Rank, 0);
    EXPECT_EQ(data->Next.Id, "Sprout");
    leagues.service->StartNextLeague();
    // An unknown saved league counts as none: the new one is marked as the first ever created.
    EXPECT_TRUE(leagues.Data()->IsFirstCreated);

    // Sprout stays in the list of leagues and loses only its bot progress. Unlike an unknown
    // league, this raises an error.
    leagues.bots->ProgressPerLeague.erase("Sprout");
    // Launching stays outside the try block because the error comes when the snapshot is built,
    // not while the configurations are taken in.
    leagues.Launch();
    try {
        leagues.Data();
        ADD_FAILURE() << "a listed league without bot progress built a leaderboard";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Bots progress for league with id Sprout not found");
    }
}

TEST(LeagueService, NothingIsSavedBeforeTheConfigurationsArrive) {
    Leagues leagues;
    auto early = std::make_shared<TournamentService>(leagues.player, leagues.level, leagues.analytics, leagues.clock,
                                                     leagues.factory, leagues.random);
    // The second service has a folder of its own, since the fixture's service already writes to
    // the other one and would blur the count.
    SaveFolder folder;
    folder.Attach(*early);
    early->Initialize();
    early->Save().Detach();
    EXPECT_EQ(folder.Converter->Writes("TournamentSave.json"), 0);
    EXPECT_FALSE(AreLeaguesAvailable(*early));
}

// The first league starts on winning the level before the unlock level and brings no point; an ended league stays
// current, so a later win scores in it and starts nothing.
TEST(LeagueLevelEnd, TheFirstWinBeforeTheUnlockStartsALeagueAndLaterWinsScore) {
    Leagues leagues;
    // The order matters: the league is created first and the score reported after it. At level 4
    // the report finds a league but is below the unlock level, so the score stays 0.
    const auto win = [&leagues] {
        std::make_shared<TryCreateLeaguesTournamentCommand>(*leagues.service, leagues.level)
            ->ExecuteCommand({})
            .Detach();
        std::make_shared<ReportTournamentScoreCommand>(*leagues.service)->ExecuteCommand({}).Detach();
    };
    leagues.level.Saved.currentLevelIndex = 3;
    win();
    EXPECT_FALSE(leagues.Data()->Current) << "two levels before the unlock";
    leagues.level.Saved.currentLevelIndex = 4;
    win();
    ASSERT_TRUE(leagues.Data()->Current);
    EXPECT_TRUE(leagues.Data()->IsFirstCreated);
    EXPECT_EQ(leagues.Data()->Save->Score, 0);

    leagues.level.Saved.currentLevelIndex = 5;
    win();
    EXPECT_EQ(leagues.Data()->Save->Score, 1);
    EXPECT_FALSE(leagues.Data()->IsFirstCreated);
    // Five days is past the three-day end, yet the win still scores and the start date shows that
    // no new league replaced the old one.
    leagues.clock->Now = Start + TimeSpan::FromDays(5);
    win();
    EXPECT_EQ(leagues.Data()->Save->Score, 2);
    EXPECT_EQ(leagues.Data()->Save->StartDate, Start) << "the ended league is still the current one";
}

class CountingActivity final : public IAdsBasedOnUserActivityHandler {
public:
    Task<bool> ShouldSkipAdAtCurrentLevel() override { co_return Skip; }
    // Counts the calls, so a test can tell one shown ad from none or from several.
    void CacheLastAdWatchLevelIndex() override { ++Cached; }
    bool Skip = false;
    int Cached = 0;
};

// The end-of-level interstitial stays away from the win that started the league, from a skipped level and from a
// level the player's activity leaves out; one that shows makes its level the last one with an ad.
TEST(LeagueLevelEnd, TheInterstitialWaitsForAScoredWinAndThePlayersActivity) {
    struct Case {
        const char* Name;
        int Level;  // 4 starts the first league unscored, 5 and on score it
        bool Skipped;
        bool ActivitySkips;
        bool Loaded;
        bool Shown;
    };
    for (const auto& item :
         {Case{"the league's first win", 4, false, false, true, false},
          Case{"a skipped level", 6, true, false, true, false},
          Case{"left out by activity", 6, false, true, true, false},
          Case{"no ad to show", 6, false, false, false, false}, Case{"shown", 6, false, false, true, true}}) {
        SCOPED_TRACE(item.Name);
        Leagues leagues;
        // At level 6 the two commands below start a league and score in it, which clears its
        // first-created mark. At level 4 the mark stays, and that holds the ad back.
        leagues.level.Saved.currentLevelIndex = item.Level;
        testing::ScriptedInterstitial interstitial;
        interstitial.Loaded = item.Loaded;
        CountingActivity activity;
        activity.Skip = item.ActivitySkips;
        LevelCompletingSignal signal;
        signal.LevelSkipped = item.Skipped;
        std::make_shared<TryCreateLeaguesTournamentCommand>(*leagues.service, leagues.level)
            ->ExecuteCommand({})
            .Detach();
        std::make_shared<ReportTournamentScoreCommand>(*leagues.service)->ExecuteCommand({}).Detach();
        bool done = false;
        // The lambda captures nothing because captures would die with the temporary lambda while
        // the coroutine is still suspended. Parameters live in the coroutine frame: the shared
        // pointer keeps the command alive, and the reference points to a local that outlives the
        // wait.
        [](std::shared_ptr<Command> step, bool& finished) -> Task<void> {
            co_await step->ExecuteCommand({});
            finished = true;
        }(std::make_shared<TryShowInterstitialWithLeagueCheckCommand>(signal, activity, interstitial, *leagues.service),
          done)
                                                                 .Detach();
        EXPECT_EQ(interstitial.Watching, item.Shown);
        EXPECT_EQ(done, !item.Shown) << "the step waits for a shown ad to close";
        // Closing lets the waiting step finish; in the cases without an ad it has finished already
        // and the call changes nothing that is checked.
        interstitial.Close();
        EXPECT_TRUE(done);
        EXPECT_EQ(activity.Cached, item.Shown ? 1 : 0);
    }
}

TEST(LeagueRewardText, InfiniteLivesBeyondAnHourShowAsHours) {
    struct Case {
        Reward Given;
        const char* Shown;
    };
    // Exactly 60 minutes still shows as minutes; above that the amount is divided by 60, so 90
    // gives 1.5h and 120 gives 2h with no decimals. Other kinds keep their own format whatever the
    // amount.
    for (const auto& [given, shown] : {Case{{InventoryType::InfinityLives, 60, "{0}m"}, "60m"},
                                       Case{{InventoryType::InfinityLives, 90, "{0}m"}, "1.5h"},
                                       Case{{InventoryType::InfinityLives, 120, "{0}m"}, "2h"},
                                       Case{{InventoryType::BoosterHammer, 120, "x{0}"}, "x120"}})
        EXPECT_EQ(RewardAmountText(given), shown) << given.Amount;
}

TEST(LeagueConfigs, TheShippedShapeIsCheckedWithTheFaultNamed) {
    Leagues leagues;
    EXPECT_NO_THROW(ValidateLeagueConfigs(*leagues.config, *leagues.bots));
    // Bot progress has to begin at place 1; starting at 2 would leave the first bot without an
    // entry.
    leagues.bots->ProgressPerLeague["Clover"].front().StartPlace = 2;
    EXPECT_THROW(ValidateLeagueConfigs(*leagues.config, *leagues.bots), std::invalid_argument);
    leagues.bots->ProgressPerLeague.erase("Clover");
    // EXPECT_THROW checks the type alone, so the error is caught by hand to compare its text,
    // which has to name the league at fault.
    try {
        ValidateLeagueConfigs(*leagues.config, *leagues.bots);
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BotsConfig has no bot progress for league Clover");
    }
}

}  // namespace
}  // namespace plumerin
