/*
 * Replays app launches at scripted times over one temporary folder and checks how sessions and
 * finished levels are counted per calendar day. Each launch builds a new handler, so what an
 * earlier launch counted reaches a later one through the saved history. The remaining checks cover
 * the small value types used beside the handler: comparing missing dates, carrying time spans
 * over, reading them from JSON, and the shape of random ids.
 */
#include "core/sessions/app_sessions_handler.h"

#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"
#include "support/log_capture.h"
#include "support/scripted_real_time.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using testing::ScriptedRealTime;

// One launch after another on one data folder, each with a fresh handler that loads the saved history.
struct Launches {
    TempFolder Data;
    std::shared_ptr<ScriptedRealTime> Clock = std::make_shared<ScriptedRealTime>();
    std::shared_ptr<AppSessionsHandler> Sessions;

    // The day's session must be opened before levels are counted, because counting without one
    // throws. The returned reference is good while Sessions holds that handler; the next Launch
    // replaces it.
    AppSessionsHandler& Launch(DateTime at, int levelsCompleted = 0) {
        Clock->Now = at;
        Sessions = std::make_shared<AppSessionsHandler>(Clock);
        Sessions->Construct(std::make_shared<JsonSaveAndLoadConverter>(), PersistentDataFolder{Data.Path()});
        Sessions->Initialize();
        Sessions->InitializeSessionsForDay();
        for (int i = 0; i < levelsCompleted; ++i) Sessions->IncreaseLevelCompletionCount();
        return *Sessions;
    }
};

TEST(AppSessions, CountsLaunchesPerDayAndLevelsPerLaunch) {
    testing::LogCapture log;
    Launches launches;
    auto& first = launches.Launch({2026, 3, 10, 8, 0, 0}, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "First ever saved session info for the current day"));
    EXPECT_EQ(first.SessionDaysCount(), 1);
    launches.Launch({2026, 3, 10, 12, 0, 0});
    // Levels finished after midnight count for the launch's own day.
    auto& third = launches.Launch({2026, 3, 10, 23, 59, 0});
    launches.Clock->Now = {2026, 3, 11, 0, 30, 0};
    for (int i = 0; i < 5; ++i) third.IncreaseLevelCompletionCount();
    EXPECT_EQ(third.SessionDaysCount(), 1);
    EXPECT_EQ(third.SessionCountForToday(), 3);
    // 2 levels from the first launch, none from the second and 5 from the third give 7. Dates here
    // are written day first, unlike the clock's year-first values.
    EXPECT_EQ(third.GetLevelCompletionCountForDate({10, 3, 2026}), 7);
    EXPECT_EQ(third.GetLevelCompletionCountForDate({11, 3, 2026}), 0);
    EXPECT_EQ(third.CurrentDaySessionsInfo()->IndividualAppSessions.back().SessionStartTime,
              (TimeOfDayInfo{23, 59, 0, 0}));

    auto& next = launches.Launch({2026, 3, 11, 9, 0, 0});
    EXPECT_EQ(next.SessionDaysCount(), 2);
    EXPECT_EQ(next.SessionCountForToday(), 1);
}

TEST(AppSessions, ADateThatWentBackwardsCountsEveryEntryOfIt) {
    Launches launches;
    launches.Launch({2026, 3, 10, 8, 0, 0}, 3);
    launches.Launch({2026, 3, 11, 8, 0, 0}, 1);
    // The clock is set back a day: the history now holds the 10th twice.
    auto& back = launches.Launch({2026, 3, 10, 20, 0, 0}, 4);
    // Day entries are counted, not distinct dates: the 10th, the 11th and the 10th again make 3.
    // The level count for the 10th then sums both of its entries, 3 + 4 = 7.
    EXPECT_EQ(back.SessionDaysCount(), 3);
    EXPECT_EQ(back.GetLevelCompletionCountForDate({10, 3, 2026}), 7);
    EXPECT_EQ(back.GetLevelCompletionCountForDate({11, 3, 2026}), 1);
}

TEST(AppSessions, CountingBeforeTheDayStartedIsAnErrorAndMissingDatesMatchNothing) {
    Launches launches;
    launches.Launch({2026, 3, 10, 8, 0, 0});
    AppSessionsHandler fresh(launches.Clock);
    EXPECT_THROW(fresh.IncreaseLevelCompletionCount(), std::invalid_argument);

    // A missing date equals nothing, not even another missing one, whereas == on two empty
    // std::optional values is true.
    EXPECT_FALSE(SameDate(std::nullopt, std::nullopt));
    EXPECT_FALSE(SameDate(SimplifiedDateInfo{1, 2, 3}, std::nullopt));
    EXPECT_TRUE(SameDate(SimplifiedDateInfo{1, 2, 3}, SimplifiedDateInfo{1, 2, 3}));
    EXPECT_FALSE(SameTimeOfDay(std::nullopt, std::nullopt));
}

TEST(DateInfos, SpansCarryOverAndReadTheirKeysInAnyCase) {
    EXPECT_EQ(SerializableTimeSpan(0, 24, 0, 0, 0).Span(), TimeSpan::FromDays(1));
    EXPECT_EQ(SerializableTimeSpan(1, 2, 3, 4, 5).Span(), TimeSpan::FromParts(1, 2, 3, 4, 5));
    // The absent milliseconds and the unknown "extra" are both accepted, and 90 minutes is kept as
    // given, so the span comes to 2 days, 2 hours and 30 minutes.
    const auto read = FromJson<SerializableTimeSpan>(R"({"Days": 2, "HOURS": 1, "minutes": 90, "extra": 4})");
    ASSERT_TRUE(read.HasValue()) << read.Error();
    EXPECT_EQ(read.Get().Span(), TimeSpan::FromParts(2, 1, 90, 0));
    EXPECT_EQ(ToJson(SerializableTimeSpan(1, 2, 3, 4, 5)),
              R"({"days":1,"hours":2,"minutes":3,"seconds":4,"milliseconds":5})");
}

TEST(DateInfos, RandomIdsUseLowerCaseLettersAndDigits) {
    Random random(5);
    for (const int count : {-1, 0, 6, 40}) {
        const auto id = NumberGenerators::RandomIDGenerator(random, count);
        // The clamp keeps -1 from turning into a huge std::size_t; a negative count gives an empty
        // id, as 0 does.
        EXPECT_EQ(id.size(), static_cast<std::size_t>(std::max(count, 0)));
        EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << id;
    }
}

}  // namespace
}  // namespace plumerin
