// Ten weeks of a player who comes back every day: the days, the weeks and the pass's seasons roll over, some while
// a window is open, the daily gifts are collected each day, a relaunch soon after pays nothing again, and no error
// line is ever logged.
#include "contracts/progression/battle_pass.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/date_time.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/weekly_quests/weekly_quests_handler.h"
#include "scenarios/playtest_fixture.h"

#include <algorithm>
#include <optional>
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
            } else if (top == "DailyRewardsWindow") {
                CollectDailyRewards();
                Send("tap Close");
            } else if (CanPress(state, "Claim")) {
                Send("tap Claim");
            } else if (CanPress(state, "Close")) {
                Send("tap Close");
            }
        }
    }
    // Every daily gift that is back, and the ad chain's items while ads are offered. Each collection marked pays its
    // own prize and nothing else: the coins grow by the coin prizes of the items marked, no more.
    void CollectDailyRewards() {
        auto& daily = Game().Resolve<IDailyRewardsHandler>();
        const auto before = daily.SavedInfo();
        const int coins = Coins();
        for (int step = 0; step < 12; ++step) {
            const auto state = Send("state");
            if (CanPress(state, "Collect")) {
                Send("tap Collect");
                Send("wait 2");
            } else if (CanPress(state, "Watch")) {
                // The video plays to its end before the item is marked.
                Send("tap Watch");
                Send("wait 8");
            } else {
                break;
            }
        }
        const auto& after = daily.SavedInfo();
        int prizes = 0;
        auto count = [&](const auto& items, const auto& was, const auto& is, int& collected) {
            for (const auto& item : items) {
                const auto picked = [&](const auto& history) {
                    const auto found = std::ranges::find(history, item.Id, &DailyRewardItemCollectionInfo::Id);
                    return found == history.end() ? std::optional<DateTime>() : found->LastPickedTime;
                };
                if (picked(was) == picked(is)) continue;
                ++collected;
                if (item.Type == "Coins") prizes += item.Count;
            }
        };
        count(daily.GetFreeDailyRewardsInfo().Info.Rewards, before.FreeItemCollectionHistory,
              after.FreeItemCollectionHistory, freeCollected);
        count(daily.GetPaidDailyRewardsInfo().Info.Rewards, before.PaidItemCollectionHistory,
              after.PaidItemCollectionHistory, paidCollected);
        EXPECT_EQ(Coins() - coins, prizes);
        EXPECT_EQ(after.Collections - before.Collections, freeCollected + paidCollected - collectedSoFar);
        collectedSoFar = freeCollected + paidCollected;
    }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    int Week() { return Game().Resolve<IWeeklyQuestsHandler>().SavedInfo().CurrentWeek; }

    int leftoversOffered = 0;
    int freeCollected = 0;
    int paidCollected = 0;
    int collectedSoFar = 0;
};

TEST_F(TenWeeksRoadTest, DaysWeeksAndSeasonsRollOverAndNothingIsPaidTwice) {
    WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
    Start(On(0, 9));
    ThroughPopUps();
    int lastWeek = Week();
    EXPECT_GE(lastWeek, 1) << "a player past the unlock level has a week from the first launch";
    std::set<std::string> seasons;
    int freeBeforeToday = 0;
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
        // The daily gifts, every one of which is back after a night away.
        ASSERT_TRUE(Send("open DailyRewardsWindow")["ok"]);
        Send("wait 1");
        CollectDailyRewards();
        Send("tap Close");
        Send("wait 1");
        EXPECT_EQ(freeCollected - freeBeforeToday, 3) << "day " << day;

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
        freeBeforeToday = freeCollected;
    }
    EXPECT_GE(lastWeek, 10) << "ten weeks roll over";
    EXPECT_LE(lastWeek, 12);
    EXPECT_GE(seasons.size(), 2u) << "a season a month";
    EXPECT_LE(leftoversOffered, static_cast<int>(seasons.size())) << "each season's leftovers once at most";
    EXPECT_EQ(freeCollected, 3 * Days) << "every free gift of every day, once";
    EXPECT_GT(paidCollected, 0) << "the ad chain is collected too";
}

}  // namespace
}  // namespace plumerin
