/*
 * Checks, from a table, the exact events each feature's analytics service sends. Every case gets a
 * fresh set of services over fixed level readings, makes its calls, and compares all recorded
 * events with the expected ones. Names, parameter order, text formats and the number of events all
 * count. The services share one recorder, so a call that sends two events shows both in order.
 */
#include "core/analytics/analytics_commands.h"
#include "core/analytics/level_analytics_services.h"
#include "engine/platform/wall_clock.h"

#include <gtest/gtest.h>

#include <functional>

namespace plumerin {
namespace {

// Compared member by member, so an event sent without parameters differs from one sent with an
// empty set of them.
struct SentEvent {
    std::string Name;
    std::optional<AnalyticsTexts> Parameters;  // none: sent without parameters
    bool operator==(const SentEvent&) const = default;
};

struct RecordingAnalytics final : IAnalyticsService {
    // Each overload leaves its own trace: this one records no parameters at all, the other keeps
    // exactly what it was given.
    void Send(const std::string& name) override { Sent.push_back({name, std::nullopt}); }
    void Send(const std::string& name, const AnalyticsTexts& parameters) override {
        Sent.push_back({name, parameters});
    }
    std::vector<SentEvent> Sent;
};

// These readings reappear as texts in the table: 83 seconds as 83, 12.5 coins as the score 12.5,
// and 0 lives as 0, not as a missing value.
struct Level final : ILevelAnalyticsReadings {
    int LevelNumber() const override { return 7; }
    int MoveCount() const override { return 12; }
    TimeSpan LevelPlayTime() const override { return TimeSpan::FromSeconds(83); }
    float LocationCoins() const override { return 12.5f; }
    int RemainingLives() const override { return 0; }
};

struct Clock final : WallClock {
    DateTime UtcNow() const override { return Now; }
    // A test moves Now forward to give the loading time a known length.
    DateTime Now{2025, 3, 7, 16, 5, 9};
};

struct NoWindows final : IWindowFocusReports {
    // Returns an empty connection, so no focus report arrives on its own; the window case calls
    // ReportFocused itself.
    ScopedConnection SubscribeFocused(Handler) override { return {}; }
};

struct Services {
    // The recorder, focus reports, level and clock are declared before the services that are built
    // from them. Members are initialised in this order, so keep them first.
    RecordingAnalytics analytics;
    NoWindows focus;
    Level level;
    Clock clock;
    GameFieldAnalyticsService gameField{analytics, level};
    AdsAnalyticsService ads{analytics, level};
    TournamentAnalyticsService tournament{analytics, level};
    SettingsAnalyticsService settings{analytics};
    WelcomeBackAnalyticsService welcomeBack{analytics};
    UISystemAnalyticsService windows{analytics, focus};
    AppLoadingAnalyticsService loading{analytics, clock};
    ABTestAnalyticsService abTest{analytics};
    WeeklyQuestAnalyticsService quests{analytics};
    ShopAnalyticsService shop{analytics};
};

// One row of the table. The title also becomes part of the test's name, and the expected list must
// hold every event the call sends.
struct EventCase {
    const char* Title;
    std::function<void(Services&)> Call;
    std::vector<SentEvent> Expected;
};

class FeatureAnalytics : public ::testing::TestWithParam<EventCase> {};

TEST_P(FeatureAnalytics, SendsTheEventWithItsParametersInOrder) {
    // Built anew for each case, so a loading start or an event from one row cannot show up in
    // another.
    Services services;
    GetParam().Call(services);
    EXPECT_EQ(services.analytics.Sent, GetParam().Expected);
}

// Some rows pin less obvious rules. Five past midnight is written as 12:05:09 AM, with month and
// day unpadded. A league without a predecessor sends an empty text, while a first window or a
// missing quest ID sends a name without a text. A focused window gives screen_view and then
// window_opened, and a test group gives an event named after the group and then AB_Test_Group.
INSTANTIATE_TEST_SUITE_P(
    EventTable, FeatureAnalytics,
    ::testing::Values(
        EventCase{"level_completed", [](Services& s) { s.gameField.PushLevelCompleted(LevelCompleteStatus::Skipped); },
                  {{"level_completed",
                    AnalyticsTexts{{"level_number", "7"},
                                   {"level_time", "83"},
                                   {"level_score", "12.5"},
                                   {"moves_count", "12"},
                                   {"completion_status", "Skipped"}}}}},
        EventCase{"level_restart", [](Services& s) { s.gameField.PushLevelRestart(true, 900); },
                  {{"level_restart",
                    AnalyticsTexts{{"level_number", "7"},
                                   {"current_score", "12.5"},
                                   {"moves_count", "12"},
                                   {"remaining_lives", "0"},
                                   {"adrevive_available", "True"},
                                   {"coinrevive_cost", "900"}}}}},
        EventCase{"level_start", [](Services& s) { s.gameField.PushLevelStarted(false); },
                  {{"level_start", AnalyticsTexts{{"level_number", "7"}, {"is_firststart", "False"}}}}},
        EventCase{"booster_use", [](Services& s) { s.gameField.PushBoosterUse(BoosterType::SwapPiles, true); },
                  {{"booster_use",
                    AnalyticsTexts{{"level_number", "7"}, {"booster_type", "SwapPiles"}, {"use_result", "True"}}}}},
        EventCase{"revive_ad", [](Services& s) { s.ads.PushReviveAd(); },
                  {{"revive_ad", AnalyticsTexts{{"level_number", "7"}}}}},
        EventCase{"enter_next, first league", [](Services& s) { s.tournament.StartLeague(std::nullopt, "Bronze"); },
                  {{"enter_next", AnalyticsTexts{{"level_number", "7"}, {"previous_rank", ""}, {"next_rank", "Bronze"}}}}},
        EventCase{"setting_change", [](Services& s) { s.settings.PushSettingChange(SettingsType::Haptic, false); },
                  {{"setting_change", AnalyticsTexts{{"setting_type", "Haptic"}, {"change_value", "False"}}}}},
        EventCase{"gift_taken, unpadded 12-hour date",
                  [](Services& s) { s.welcomeBack.PushRewardReceived(DateTime(2025, 3, 7, 0, 5, 9), 3); },
                  {{"gift_taken", AnalyticsTexts{{"gift_date", "3/7/2025 12:05:09 AM"}, {"gift_streak", "3"}}}}},
        EventCase{"first window has no previous name",
                  [](Services& s) { s.windows.ReportFocused(std::nullopt, "HomeWindow"); },
                  {{"screen_view", AnalyticsTexts{{"screen_from_name", std::nullopt}, {"screen_to_name", "HomeWindow"}}},
                   {"window_opened", AnalyticsTexts{{"screen_name", "HomeWindow"}}}}},
        EventCase{"quest_progress keeps a missing text missing",
                  [](Services& s) { s.quests.PushQuestProgress(std::nullopt, "4/10"); },
                  {{"quest_progress", AnalyticsTexts{{"quest_id", std::nullopt}, {"progress_amount", "4/10"}}}}},
        EventCase{"shop_reward", [](Services& s) { s.shop.PushRewardCollect(InventoryType::InfinityLives); },
                  {{"shop_reward", AnalyticsTexts{{"reward_type", "InfinityLives"}}}}},
        EventCase{"loading_end without a start has no parameters", [](Services& s) { s.loading.PushLoadingEnd(); },
                  {{"loading_end", std::nullopt}}},
        EventCase{"loading_end measures from the recorded start",
                  [](Services& s) {
                      // Records the start. Without this call, as in the row above, loading_end
                      // goes out with no parameters.
                      s.loading.UpdateLoadingStartedTime();
                      // 1250 milliseconds later the duration is sent in seconds, as 1.25.
                      s.clock.Now = s.clock.Now + TimeSpan::FromMilliseconds(1250);
                      s.loading.PushLoadingEnd();
                  },
                  {{"loading_end", AnalyticsTexts{{"loading_duration", "1.25"}}}}},
        EventCase{"test group pair", [](Services& s) { s.abTest.PushABTestGroupEvent("B"); },
                  {{"B", std::nullopt}, {"AB_Test_Group", AnalyticsTexts{{"TestGroupName", "B"}}}}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so every other
        // character becomes an underscore: "enter_next, first league" turns into
        // enter_next__first_league. Titles must still differ after that, since names within a
        // suite have to be unique.
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (const char c : std::string(info.param.Title)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace plumerin
