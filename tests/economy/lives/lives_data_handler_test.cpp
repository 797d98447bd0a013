/*
 * Checks the life counter against a clock set by hand: how losses, refills, purchases and spells
 * of infinite lives change the count, the saved times and the two scheduled reminders. The tests
 * move Clock->Now and call Tick, so no real time passes. Results are read from LivesData,
 * Notifications.Scheduled and the text of LivesData.json, and Relaunch loads that file again. The
 * expected numbers assume a start at Noon, at most 5 lives and 30 minutes for a life.
 */
#include "economy/lives/lives_data_handler.h"

#include "economy/economy_fixture.h"
#include "support/log_capture.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace plumerin {
namespace {

using testing::Wallet;

const DateTime Noon(2026, 3, 10, 12, 0, 0);

DateTime At(int hour, int minute, int second = 0) { return DateTime(2026, 3, 10, hour, minute, second); }

// The map's values are themselves optional, so a type that was not scheduled and a type whose
// entry was emptied both come back as nullopt.
std::optional<DateTime> Scheduled(const Wallet& wallet, NotificationType type) {
    const auto found = wallet.Notifications.Scheduled.find(type);
    return found == wallet.Notifications.Scheduled.end() ? std::nullopt : found->second;
}

TEST(Lives, ANewPlayerStartsFullAndTheFileHoldsTheStatedKeys) {
    Wallet wallet;
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_TRUE(wallet.Lives->HasLife());
    // The exact text is compared, so key order, the seven-digit fraction and null for an unset end
    // time are part of the file format; renaming or reordering a saved field fails here.
    EXPECT_EQ(wallet.Folder.Read("LivesData.json"),
              R"({"Lives":5,"NotificationRewardClaimed":false,"LastLifeRefillTime":"2026-03-10T12:00:00.0000000Z",)"
              R"("LastLifeSpentTime":"2026-03-10T12:00:00.0000000Z","InfiniteLivesEndTime":null,"PaidReceipts":[]})");
}

// Maximum 5, a life every 30 minutes: the refill clock runs from the first loss, the notifications from each.
TEST(Lives, LossesRescheduleTheNotificationsWhileTheRefillClockRunsOn) {
    Wallet wallet;
    EXPECT_TRUE(wallet.Lives->LoseLife());
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 4);
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesRefilled), At(12, 30));
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesFull), At(12, 30));

    wallet.Clock->Now = At(12, 10);
    EXPECT_TRUE(wallet.Lives->LoseLife());
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 3);
    // The second loss plans from 12:10: 12:10 + 30 minutes = 12:40 for the next life and 12:10 + 2
    // x 30 minutes = 13:10 for full lives. The refill itself still counts from noon, so the life
    // arrives at 12:30, ahead of its reminder.
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesRefilled), At(12, 40));
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesFull), At(13, 10));
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, Noon);

    wallet.Clock->Now = At(12, 29, 59);
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 3);
    wallet.Clock->Now = At(12, 30);
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 4);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, At(12, 30));
    // The last life comes back at 13:00 and cancels the full-lives reminder.
    wallet.Clock->Now = At(13, 0);
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesFull), std::nullopt);
}

// Whatever the clock does, a tick adds at most one life and the next one needs a whole interval from then.
TEST(Lives, AbsencesAndClockJumpsReturnOneLifeATime) {
    // LivesAfterJump is the count after the jump and ToNextLife the wait left from there. Ten
    // minutes away leaves 30 - 10 = 20 minutes; three hours would cover six intervals, yet pays 1
    // life and starts a full 30 minutes.
    struct Case {
        const char* Name;
        TimeSpan Jump;
        int LivesAfterJump;
        TimeSpan ToNextLife;
    };
    for (const auto& [name, jump, livesAfterJump, toNextLife] :
         {Case{"three hours away", TimeSpan::FromHours(3), 1, TimeSpan::FromMinutes(30)},
          Case{"a day forward", TimeSpan::FromDays(1), 1, TimeSpan::FromMinutes(30)},
          Case{"ten minutes", TimeSpan::FromMinutes(10), 0, TimeSpan::FromMinutes(20)},
          // Set back two hours: the interval restarts at the new now instead of waiting the two hours out.
          Case{"two hours back", TimeSpan::FromHours(-2), 0, TimeSpan::FromMinutes(30)}}) {
        Wallet wallet;
        wallet.Lives->ResetLives();
        wallet.Lives->RefillLive(0);
        ASSERT_EQ(wallet.Lives->LivesData().Lives, 0) << name;
        wallet.Clock->Advance(jump);
        wallet.Lives->Tick();
        // The second tick at the same moment must find nothing due; otherwise a long absence would
        // be paid out one life per tick.
        wallet.Lives->Tick();
        EXPECT_EQ(wallet.Lives->LivesData().Lives, livesAfterJump) << name;
        wallet.Clock->Advance(toNextLife - TimeSpan::FromSeconds(1));
        wallet.Lives->Tick();
        EXPECT_EQ(wallet.Lives->LivesData().Lives, livesAfterJump) << name;
        wallet.Clock->Advance(TimeSpan::FromSeconds(1));
        wallet.Lives->Tick();
        EXPECT_EQ(wallet.Lives->LivesData().Lives, livesAfterJump + 1) << name;
    }
}

TEST(Lives, TheRefillClockSurvivesARelaunch) {
    Wallet wallet;
    wallet.Lives->LoseLife();
    wallet.Lives->LoseLife();
    // 45 minutes cover one interval but not two. Loading leaves the count at 3, and the first tick
    // afterwards pays the life that fell due while the game was closed.
    wallet.Clock->Advance(TimeSpan::FromMinutes(45));
    wallet.Relaunch();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 3);
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 4);
}

TEST(Lives, InfiniteLivesCoverLossesExtendAndEndInFullLives) {
    Wallet wallet;
    wallet.Lives->LoseLife();
    wallet.Lives->AddInfiniteLives(TimeSpan::FromMinutes(10));
    EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, Noon + TimeSpan::FromMinutes(10));
    // A grant made while another is running is added to its end, not to the present: 12:10 + 15
    // minutes = 12:25.
    wallet.Lives->AddInfiniteLives(TimeSpan::FromMinutes(15));
    EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, Noon + TimeSpan::FromMinutes(25));

    // auto takes a copy, so the later reads are compared with the values from before the covered
    // loss, which returns true yet changes neither the count nor the two times.
    const auto before = wallet.Lives->LivesData();
    wallet.Clock->Now = At(12, 5);
    EXPECT_TRUE(wallet.Lives->LoseLife());
    EXPECT_EQ(wallet.Lives->LivesData().Lives, before.Lives);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeSpentTime, before.LastLifeSpentTime);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, before.LastLifeRefillTime);

    int updates = 0;
    auto listening = wallet.Lives->LivesUpdated([&updates] { ++updates; });
    // The end at 12:25 has passed, but the life lost at noon is not due until 12:30, so the fifth
    // life comes from the infinite lives ending. Both saved times restart at the tick's 12:26, not
    // at 12:25.
    wallet.Clock->Now = At(12, 26);
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, std::nullopt);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, At(12, 26));
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeSpentTime, At(12, 26));
    EXPECT_GT(updates, 0);

    // Expired time does not carry over: a new grant starts from now.
    wallet.Clock->Now = At(14, 0);
    wallet.Lives->AddInfiniteLives(TimeSpan::FromMinutes(15));
    EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, At(14, 15));
    EXPECT_TRUE(wallet.Lives->HasInfiniteLives());
    wallet.Lives->RemoveInfiniteLives();
    EXPECT_FALSE(wallet.Lives->HasInfiniteLives());
}

TEST(Lives, WithNoLifeLeftALossFailsAndOnlyNotesWhen) {
    Wallet wallet;
    wallet.Lives->ResetLives();
    // Kept to show that a refused loss leaves the refill clock alone; if it moved, trying again
    // with no lives would push the next life further away.
    const auto refill = wallet.Lives->LivesData().LastLifeRefillTime;
    wallet.Clock->Now = At(12, 1);
    EXPECT_FALSE(wallet.Lives->LoseLife());
    EXPECT_FALSE(wallet.Lives->HasLife());
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 0);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeSpentTime, At(12, 1));
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, refill);
}

TEST(Lives, BuyingCostsEachMissingLifeOrNothingChanges) {
    struct Case {
        int LivesLost;
        std::int32_t Coins;
        bool Bought;
        std::int32_t CoinsLeft;
    };
    // A missing life costs 100 coins: 3 x 100 = 300 is just enough, and 299 buys nothing, not even
    // the two lives it would cover. With no life missing the price is 0, so the purchase succeeds
    // and the 10 coins stay.
    for (const auto& [lost, coins, bought, left] :
         {Case{3, 300, true, 0}, Case{3, 299, false, 299}, Case{0, 10, true, 10}}) {
        Wallet wallet;
        wallet.Inventory->Initialize({});
        wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, coins);
        for (int i = 0; i < lost; ++i) wallet.Lives->LoseLife();
        EXPECT_EQ(wallet.Lives->TryToBuyLives(), bought) << lost << " " << coins;
        EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), left);
        EXPECT_EQ(wallet.Lives->LivesData().Lives, bought ? 5 : 5 - lost);
    }
}

// A count is clamped to the maximum before anyone hears of it, and an unchanged count is not news.
TEST(Lives, TheCountIsClampedBeforeListenersAndNotificationsSeeIt) {
    Wallet wallet;
    std::vector<int> heard;
    // The listener reads the count during the call, so heard holds what the handler shows at that
    // moment. With 4 lives and a refill of 3, a clamp applied after the announcement would show up
    // as 7.
    auto listening = wallet.Lives->LivesUpdated([&] { heard.push_back(wallet.Lives->LivesData().Lives); });
    const int writes = wallet.Folder.Converter->Writes("LivesData.json");
    wallet.Lives->RefillLive(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(wallet.Folder.Converter->Writes("LivesData.json"), writes);

    wallet.Lives->LoseLife();
    heard.clear();
    wallet.Lives->RefillLive(3);
    EXPECT_EQ(heard, std::vector<int>{5});
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_EQ(Scheduled(wallet, NotificationType::LivesFull), std::nullopt);

    // From 5 lives, -6 would leave -1. The inner catch checks the message and throws the exception
    // on, because EXPECT_THROW has to see it to check its type.
    EXPECT_THROW(
        {
            try {
                wallet.Lives->RefillLive(-6);
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Lives amount cannot be negative");
                throw;
            }
        },
        std::out_of_range);
}

TEST(Lives, WithLivesNotificationsOffNothingIsScheduled) {
    Wallet wallet;
    wallet.Notifications.Data.LivesNotificationsEnabled = false;
    wallet.Lives->LoseLife();
    wallet.Lives->RestoreInitialLives();
    EXPECT_TRUE(wallet.Notifications.Scheduled.empty());
}

TEST(Lives, SavedDatesReadWithAnyFractionAndAnUnreadableFileStartsAfresh) {
    Wallet wallet;
    wallet.Folder.Write("LivesData.json",
                        R"({"Lives": 2, "LastLifeRefillTime": "2026-03-10T11:45:00.123",)"
                        R"( "LastLifeSpentTime": "2026-03-10T11:45:00Z", "InfiniteLivesEndTime": null})");
    wallet.Relaunch();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 2);
    EXPECT_FALSE(wallet.Lives->LivesData().NotificationRewardClaimed);
    EXPECT_EQ(wallet.Lives->LivesData().LastLifeRefillTime, DateTime(2026, 3, 10, 11, 45, 0, 123));
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 2);

    // The value has the wrong type and the object is not closed; the load falls back to a new
    // record with 5 lives instead of failing.
    wallet.Folder.Write("LivesData.json", R"({"Lives": "many")");
    wallet.Relaunch();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);

    // The capture starts before the relaunch because the message is logged while loading. A
    // negative count does not discard the record: the count becomes 0 and the saved refill time is
    // kept. That time, 11:00, is an hour old, so the tick pays one life.
    testing::LogCapture log;
    wallet.Folder.Write("LivesData.json", R"({"Lives": -3, "LastLifeRefillTime": "2026-03-10T11:00:00Z"})");
    wallet.Relaunch();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LivesData.json holds -3 lives; starting from 0"));
    wallet.Lives->Tick();
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 1);
}

TEST(Lives, TheSettingsNeedTwoSetsAndSaneTimes) {
    struct Case {
        LivesConfig Config;
        const char* Fault;
    };
    // The cases break one rule apiece and keep the other values valid, so the message found
    // belongs to that rule whatever order the checks run in.
    for (const auto& [config, fault] :
         {Case{{.MaxLivesSets = {5}, .LifeRefillTimeSeconds = 1800, .LivesCost = 1}, "at least two entries"},
          Case{{.MaxLivesSets = {5, 0}, .LifeRefillTimeSeconds = 1800, .LivesCost = 1}, "at least 1"},
          Case{{.MaxLivesSets = {5, 5}, .LifeRefillTimeSeconds = 0, .LivesCost = 1}, "LifeRefillTimeSeconds"},
          Case{{.MaxLivesSets = {5, 5}, .LifeRefillTimeSeconds = 60, .LivesCost = -1}, "LivesCost"}}) {
        try {
            ValidateLivesConfig(config);
            ADD_FAILURE() << fault;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("Settings/LivesConfig.json"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
    const auto shipped = testing::ReadPackedShared<LivesConfig>("Settings/LivesConfig.json");
    EXPECT_NO_THROW(ValidateLivesConfig(*shipped));
    EXPECT_EQ(MaxLivesProvider(shipped).GetMaxLives(), 5);
}

}  // namespace
}  // namespace plumerin
