// Ten weeks of a player who comes back every day: the days, the weeks and the pass's seasons roll over, some while
// a window is open, a relaunch soon after pays nothing again, and no error line is ever logged.
#include "contracts/progression/battle_pass.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/date_time.h"
#include "progression/weekly_quests/weekly_quests_handler.h"
#include "scenarios/playtest_fixture.h"

#include <set>
#include <string>

namespace plumerin {
namespace {

constexpr int Days = 70;

class TenWeeksRoadTest : public PlaytestTest {
protected:
    PlaytestOptions On(int day, double hour) {
        auto options = Options();
        const auto start = DateTime::ParseIso("2026-03-10T00:00:00Z");
        options.Now = start.Value().AddDays(day).AddHours(hour).ToIsoText();
        return options;
    }
    // Through the pop-ups of a launch: the season's leftovers are taken, whatever else offers a claim is claimed,
    // the rest closed.
    void ThroughPopUps() {
        for (int step = 0; step < 40; ++step) {
            Send("wait 0.5");
            const auto state = Send("state");
            if (state["blocked"]) continue;
            const std::string top = state["windows"].empty() ? "" : std::string(state["windows"].back());
            if (top == "HomeWindow") return;
            if (top == "BattlePassUnclaimedRewardsWindow") {
                ++leftoversOffered;
                Send("tap Collect");
            } else if (CanPress(state, "Claim")) {
                Send("tap Claim");
            } else if (CanPress(state, "Close")) {
                Send("tap Close");
            }
        }
    }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    int Week() { return Game().Resolve<IWeeklyQuestsHandler>().SavedInfo().CurrentWeek; }

    int leftoversOffered = 0;
};

TEST_F(TenWeeksRoadTest, DaysWeeksAndSeasonsRollOverAndNothingIsPaidTwice) {
    WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
    Start(On(0, 9));
    ThroughPopUps();
    int lastWeek = Week();
    EXPECT_GE(lastWeek, 1) << "a player past the unlock level has a week from the first launch";
    std::set<std::string> seasons;
    for (int day = 0; day < Days; ++day) {
        if (day > 0) {
            if (day % 5 == 0) {
                // The day and perhaps the week turn over while the weekly quests are open.
                ASSERT_TRUE(Send("open WeeklyQuestsWindow")["ok"]);
                Send("wait 1");
                Send("clock 86400");
                Send("wait 2");
                Send("tap Close");
                KillAndRelaunch(On(day, 10));
            } else {
                KillAndRelaunch(On(day, 9));
            }
            ThroughPopUps();
        }
        const auto saved = Game().Resolve<IBattlePassHandler>().SavedInfo();
        if (saved->IsBattlePassActive) seasons.insert(saved->StartTime.ToIsoText());
        const int week = Week();
        EXPECT_TRUE(week == lastWeek || week == lastWeek + 1) << "day " << day << ": week " << week;
        lastWeek = week;

        // A quarter of an hour later, too soon for a welcome back: nothing more is paid.
        const int coins = Coins();
        if (day % 7 == 3) {
            // An orderly quit this time, so the absence is recorded as it ends.
            driver.reset();
            Start(On(day, day % 5 == 0 ? 10.25 : 9.25));
            ThroughPopUps();
            EXPECT_EQ(Coins(), coins) << "day " << day;
            EXPECT_EQ(Week(), week) << "day " << day;
        }
        const auto state = Send("state");
        ASSERT_TRUE(state["errors"].empty()) << "day " << day << ": " << state.dump();
    }
    EXPECT_GE(lastWeek, 10) << "ten weeks roll over";
    EXPECT_LE(lastWeek, 12);
    EXPECT_GE(seasons.size(), 2u) << "a season a month";
    EXPECT_LE(leftoversOffered, static_cast<int>(seasons.size())) << "each season's leftovers once at most";
}

}  // namespace
}  // namespace plumerin
