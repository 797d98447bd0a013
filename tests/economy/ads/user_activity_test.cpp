/*
 * Tests two linked services: one turns a day's completed levels into an activity grade through
 * remotely configured stages, the other uses a grade to decide whether the current level goes
 * without an interstitial. Activity runs the real grade provider over scripted time, remote values
 * and sessions, while Pacing puts a fixed grade in its place so that the skip rule is tested
 * alone. Both services keep the configuration once they have read a usable one, so a test sets its
 * JSON before the call that should see it.
 */
#include "economy/ads/user_activity.h"

#include "core/sessions/app_sessions_handler.h"
#include "economy/economy_fixture.h"
#include "support/log_capture.h"
#include "support/scripted_real_time.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace plumerin {
namespace {

// Levels completed per day and the launches of today, as the test sets them.
class SetSessions final : public IAppSessionsHandler {
public:
    const SessionsByDayInfo* CurrentDaySessionsInfo() const override { return &Today; }
    int SessionDaysCount() const override { return 1; }
    int SessionCountForToday() const override { return static_cast<int>(Today.IndividualAppSessions.size()); }
    void InitializeSessionsForDay() override {}
    void IncreaseLevelCompletionCount() override {}
    // A date the test has not set counts as a day with no completed levels.
    int GetLevelCompletionCountForDate(const SimplifiedDateInfo& date) const override {
        const auto found = Levels.find(date);
        return found == Levels.end() ? 0 : found->second;
    }
    void SetLaunchesToday(int launches) { Today.IndividualAppSessions.assign(launches, {}); }

    // Inside this class the name means this session record, not the date constant declared further
    // down.
    SessionsByDayInfo Today;
    std::unordered_map<SimplifiedDateInfo, int> Levels;
};

// Both services answer within the call: the remote values are read at once.
template <class T>
T Answer(Task<T> task) {
    EXPECT_TRUE(task.IsDone());
    return task.Get();
}

// The fields are day, month and year. Levels are looked up by date, so this has to equal the day
// the scripted time reports.
const SimplifiedDateInfo Today{10, 3, 2026};
const SimplifiedDateInfo Yesterday{9, 3, 2026};

struct Activity {
    // Two launches keep a missing grade at 0; with one or none the provider would turn to
    // yesterday's levels.
    Activity() { sessions.SetLaunchesToday(2); }
    int Grade() { return Answer(provider.GetUserActivityGrade()); }
    testing::ScriptedRealTime realTime;
    testing::KeyedRemoteConfigs remote;
    SetSessions sessions;
    // Declared last because it is built from the three members above.
    UserActivityStatusInfoProvider provider{realTime, remote, sessions};
};

TEST(UserActivity, TheGradeIsTheLastStageTheDaysLevelsReach) {
    struct Case {
        int Levels;
        int Grade;
    };
    // Configured out of order: the stages are sorted by their counts, and equal counts keep their order.
    const std::string stages = R"({"UserActivityStatusStageInfos": [
        {"BaseLevelCount": 15, "ActivityGrade": 3}, {"BaseLevelCount": 0, "ActivityGrade": 1},
        {"BaseLevelCount": 5, "ActivityGrade": 2}, {"BaseLevelCount": 5, "ActivityGrade": 4}]})";
    testing::LogCapture log;
    // Sorted, the stages are 0, 5, 5 and 15 levels with grades 1, 2, 4 and 3. Five levels reach
    // both middle stages and the later one wins, giving 4; fifteen give 3, so a higher stage may
    // carry a lower grade.
    for (const auto& test : {Case{0, 1}, Case{4, 1}, Case{5, 4}, Case{14, 4}, Case{15, 3}, Case{40, 3}}) {
        Activity activity;
        activity.remote.Values["GeneralGameConfig"] = stages;
        activity.sessions.Levels[Today] = test.Levels;
        EXPECT_EQ(activity.Grade(), test.Grade) << test.Levels;
    }
    // Grade 2 is left out because the stage after it has the same count and always takes its
    // place.
    for (const char* grade : {"1", "3", "4"})
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("=========UserActivityGrade: ") + grade)) << grade;
}

// With no stage reached today, the day's first launch goes by yesterday; a later launch keeps grade 0.
TEST(UserActivity, TheFirstLaunchOfADayWithoutAGradeGoesByYesterday) {
    struct Case {
        int LaunchesToday;
        int Grade;
    };
    // Today's 2 levels miss the stage at 5 and yesterday's 8 reach it, so a result of 2 can only
    // come from yesterday. No recorded launch is treated like the first.
    for (const auto& test : {Case{0, 2}, Case{1, 2}, Case{2, 0}}) {
        // A new capture for each case keeps an earlier case's line from satisfying the check for
        // yesterday's message.
        testing::LogCapture log;
        Activity activity;
        activity.remote.Values["GeneralGameConfig"] = R"({"UserActivityStatusStageInfos": [
            {"BaseLevelCount": 5, "ActivityGrade": 2}]})";
        activity.sessions.SetLaunchesToday(test.LaunchesToday);
        activity.sessions.Levels[Today] = 2;
        activity.sessions.Levels[Yesterday] = 8;
        EXPECT_EQ(activity.Grade(), test.Grade) << test.LaunchesToday;
        EXPECT_EQ(log.Contains(LogLevel::Info, "==========Taking yesterday's session info"), test.LaunchesToday <= 1);
    }
}

TEST(UserActivity, StagesAreReadOnceUnlessNoneCameBack) {
    Activity activity;
    EXPECT_EQ(activity.Grade(), 0);
    EXPECT_EQ(activity.Grade(), 0);
    EXPECT_EQ(activity.remote.Reads["GeneralGameConfig"], 2) << "an empty list is read again";
    activity.remote.Values["GeneralGameConfig"] = R"({"UserActivityStatusStageInfos": [
        {"BaseLevelCount": 0, "ActivityGrade": 1}]})";
    EXPECT_EQ(activity.Grade(), 1);
    activity.remote.Values["GeneralGameConfig"] = R"({"UserActivityStatusStageInfos": []})";
    EXPECT_EQ(activity.Grade(), 1);
    // Two blank reads and one that brought a stage make three. The emptied list set afterwards is
    // not fetched, so the grade stays 1.
    EXPECT_EQ(activity.remote.Reads["GeneralGameConfig"], 3);
}

// The pacing over a grade the test sets.
struct Pacing {
    // Answers within the call, as Answer requires, and lets a test change the grade between two
    // questions.
    struct FixedGrade final : IUserActivityStatusInfoProvider {
        Task<int> GetUserActivityGrade() override { co_return Grade; }
        int Grade = 1;
    };
    bool ShouldSkip() { return Answer(handler.ShouldSkipAdAtCurrentLevel()); }
    testing::SettableLevel levels;
    testing::KeyedRemoteConfigs remote;
    FixedGrade activity;
    AdsBasedOnUserActivityHandler handler{levels, remote, activity};
};

TEST(AdPacing, SoManyLevelsAfterTheLastInterstitialGoWithoutOne) {
    testing::LogCapture log;
    Pacing pacing;
    pacing.remote.Values["AdsAdjustmentBasedOnUserActivityConfig"] = R"({"AdSkipInfos": [
        {"UserActivityGrade": 0, "AdSkipLevelCount": 5}, {"UserActivityGrade": 1, "AdSkipLevelCount": 2}]})";
    // A launch starts from level 0: at level 3 the difference is 3, so the ad shows.
    pacing.levels.Saved.currentLevelIndex = 3;
    EXPECT_FALSE(pacing.ShouldSkip());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "==========Should skip ad now: False"));
    pacing.levels.Saved.currentLevelIndex = 10;
    // Takes the index from levels at this moment, so the level has to be set first.
    pacing.handler.CacheLastAdWatchLevelIndex();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "==========Last ad watch level index: 10"));
    // Grade 1 skips two levels, the second included: 11 - 10 = 1 and 12 - 10 = 2 are skipped,
    // while 13 - 10 = 3 shows the ad.
    for (const auto& [level, skip] : {std::pair{11, true}, std::pair{12, true}, std::pair{13, false}}) {
        pacing.levels.Saved.currentLevelIndex = level;
        EXPECT_EQ(pacing.ShouldSkip(), skip) << level;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "==========Should skip ad now: True"));
    pacing.activity.Grade = 0;
    // The level is still 13, and its difference of 3 lies within the five for grade 0. The grade
    // is asked for anew on each call, although the configuration is not read again.
    EXPECT_TRUE(pacing.ShouldSkip()) << "grade 0 waits five levels";
    EXPECT_EQ(pacing.remote.Reads["AdsAdjustmentBasedOnUserActivityConfig"], 1) << "read once";
}

// A missing rule never adds ads: no value, no entry for the grade or two entries for it skip the ad.
TEST(AdPacing, WithoutExactlyOneEntryForTheGradeTheAdIsSkipped) {
    for (const std::string& value :
         {std::string(), std::string(R"({"AdSkipInfos": [{"UserActivityGrade": 2, "AdSkipLevelCount": 0}]})"),
          std::string(R"({"AdSkipInfos": [{"UserActivityGrade": 1, "AdSkipLevelCount": 0},
                                          {"UserActivityGrade": 1, "AdSkipLevelCount": 0}]})")}) {
        testing::LogCapture log;
        Pacing pacing;
        pacing.remote.Values["AdsAdjustmentBasedOnUserActivityConfig"] = value;
        // At level 40, with no ad watched yet, an accepted entry with a count of 0 would let the
        // ad show, so a skip proves the entry was not used.
        pacing.levels.Saved.currentLevelIndex = 40;
        EXPECT_TRUE(pacing.ShouldSkip()) << value;
        EXPECT_FALSE(log.Lines(LogLevel::Warning).empty()) << value;
    }
}

}  // namespace
}  // namespace plumerin
