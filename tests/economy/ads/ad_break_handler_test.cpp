/*
 * Drives AdBreakHandler through absences, quotas and failures on the fixture's scripted services.
 * A test usually starts a quota, calls ComeBackAfter to lose and regain focus, and closes the
 * interstitial so that the run can finish. Results are read from the analytics statuses, the
 * wallet, the recorded flights and the saved quota file. Clock time and frame time are separate
 * here: absences move the clock, and waits run on frames.
 */
#include "economy/ads/ad_break_handler.h"

#include "economy/ads/ad_break_fixture.h"

#include <gtest/gtest.h>

namespace plumerin::testing {
namespace {

TEST_F(AdBreakTest, TheFirstMainSceneLoadStartsAQuotaAndEachDeadlineTheNext) {
    settings.Info.DailyQuotaUpdateInterval = SerializableTimeSpan(0, 0, 1, 0, 0);
    handler->TryStartAdBreakInterval();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Resetting Ad Break"));
    EXPECT_EQ(handler->SavedInfo().ShowCount, 0);
    EXPECT_EQ(handler->SavedInfo().NextUpdateTime, clock->Now + TimeSpan::FromMinutes(1));
    EXPECT_NE(folder.Read("AdBreakSavedInfo.json").find(R"("ShowCount":0)"), std::string::npos);

    // The wait counts frame time: a minute of frames later the quota starts again.
    const auto first = handler->SavedInfo().NextUpdateTime;
    // 61 * 60 frames make 61 seconds, one more than the quota's minute. The clock moves along with
    // them, because the next deadline is reckoned from it and would otherwise come out no later
    // than the first.
    for (int frame = 0; frame < 61 * 60; ++frame) {
        Frame();
        clock->Advance(TimeSpan::FromSeconds(1.0 / 60.0));
    }
    EXPECT_GT(handler->SavedInfo().NextUpdateTime, first);

    // A quota still running is kept at the next launch.
    AdBreakHandler relaunched(analytics, settings, Handler(), reward, interstitial, interstitial, rewarded,
                              *wallet.Inventory, internet, clock, scheduler);
    // Sharing the save folder is what lets the second handler find the quota the first one wrote.
    folder.Attach(relaunched);
    relaunched.Initialize();
    // A new capture, because the fixture's log already holds the reset line of the first start.
    LogCapture relaunchLog;
    relaunched.TryStartAdBreakInterval();
    EXPECT_FALSE(relaunchLog.Contains(LogLevel::Info, "Resetting Ad Break"));
    EXPECT_EQ(relaunched.SavedInfo().NextUpdateTime, handler->SavedInfo().NextUpdateTime);
    // The second handler is local to this test, so the fixture's destructor does not dispose it.
    relaunched.Dispose();
}

// A remote `{}` span would make a deadline of now at every turn: each new quota still waits a frame.
TEST_F(AdBreakTest, AZeroQuotaIntervalDoesNotSpin) {
    settings.Info.DailyQuotaUpdateInterval = {};
    handler->TryStartAdBreakInterval();
    // Read after the start, so the write of the first quota is not counted among the ten frames.
    const int before = folder.Converter->Writes("AdBreakSavedInfo.json");
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_LE(folder.Converter->Writes("AdBreakSavedInfo.json") - before, 10) << "one new quota a frame at most";
}

TEST_F(AdBreakTest, AnAdBreakShowsItsNoticeItsInterstitialAndPaysItsCoins) {
    handler->TryStartAdBreakInterval();
    const int coins = Coins();
    // 45 seconds lies between the default cooldown of 30 and the maximum of 7200.
    auto launched = ComeBackAfter(45);
    EXPECT_EQ(analytics.Statuses, (std::vector<std::string>{"start"}));
    ASSERT_TRUE(interstitial.Watching) << "the notice lingers, closes, and the interstitial starts";
    EXPECT_FALSE(Handler().WindowExists<AdBreakWindow>());
    EXPECT_EQ(interstitial.Cappings, (std::vector<int>{30})) << "the cooldown is the interstitial's capping";
    EXPECT_EQ(journal.front(), "WillAppear(AdBreakWindow)");

    // Another focus gain meanwhile starts nothing.
    auto second = handler->TryLaunchAdBreak();
    // The refusal completes at once with false, since the first ad break is still waiting for its
    // interstitial.
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Get());

    // Closing resumes the waiting run inside this call, so its end can be checked without running
    // a frame.
    interstitial.Close();
    ASSERT_TRUE(launched.IsDone());
    EXPECT_TRUE(launched.Get());
    EXPECT_EQ(analytics.Statuses, (std::vector<std::string>{"start", "end"}));
    ASSERT_EQ(flights.Flights.size(), 1u);
    EXPECT_EQ(flights.Flights[0].ViewId, "Coins");
    EXPECT_EQ(flights.Flights[0].Amount, "+5");
    const auto screen = Require<UIEffectsHolder>(canvas->Object(), "").ScreenSize();
    // The coins start from the middle of the effects holder's screen, at depth 0.
    EXPECT_EQ(flights.Flights[0].Position, glm::vec3(screen.x / 2.0f, screen.y / 2.0f, 0.0f));
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(handler->SavedInfo().ShowCount, 1);
    EXPECT_NE(folder.Read("AdBreakSavedInfo.json").find(R"("ShowCount":1)"), std::string::npos);
    EXPECT_FALSE(handler->IsRunning());
}

TEST_F(AdBreakTest, OnlyAnAbsenceBetweenTheCooldownAndItsMaximumStartsOne) {
    struct Case {
        double Seconds;
        bool Starts;
    };
    // Both limits are inclusive: 30 and 7200 start an ad break, 20 and 7201 do not.
    for (const auto& test : {Case{20, false}, Case{30, true}, Case{7200, true}, Case{7201, false}}) {
        analytics.Statuses.clear();
        auto launched = ComeBackAfter(test.Seconds);
        EXPECT_EQ(!analytics.Statuses.empty(), test.Starts) << test.Seconds;
        // An ad break left open would make the handler refuse the next case for the wrong reason.
        if (interstitial.Watching) interstitial.Close();
        ASSERT_TRUE(launched.IsDone()) << test.Seconds;
    }
}

// Every failing condition ends the attempt without a trace: no notice, no event, no coins.
TEST_F(AdBreakTest, AnAdBreakNeedsAnAbsenceAnAdToShowTheQuotaAndTheInternet) {
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
    };
    // The case without a lost focus has to come first. The others go through ComeBackAfter, which
    // records a focus loss that the handler would still remember.
    const Case cases[] = {
        {"no focus lost in this run", [] {}},
        {"interstitials unavailable", [this] { interstitial.Available = false; }},
        {"an interstitial on screen", [this] { interstitial.Watching = true; }},
        {"a rewarded ad on screen", [this] { rewarded.Watching = true; }},
        {"quota used up", [this] { settings.Info.DailyQuota = 0; }},
        {"offline", [this] { internet.Online = false; }},
    };
    const int coins = Coins();
    for (const auto& test : cases) {
        test.Arrange();
        // Time passes in the first case too, which shows that the clock alone does not count as an
        // absence.
        clock->Advance(TimeSpan::FromSeconds(60));
        auto launched =
            std::string(test.Name) == "no focus lost in this run" ? handler->TryLaunchAdBreak() : ComeBackAfter(60);
        // With an interstitial already on screen ComeBackAfter runs no frames, so that refusal has
        // to complete straight away.
        ASSERT_TRUE(launched.IsDone()) << test.Name;
        EXPECT_FALSE(launched.Get()) << test.Name;
        EXPECT_TRUE(analytics.Statuses.empty()) << test.Name;
        EXPECT_TRUE(journal.empty()) << test.Name;
        EXPECT_EQ(Coins(), coins) << test.Name;
        interstitial.Available = true;
        interstitial.Watching = false;
        rewarded.Watching = false;
        // Brings back the default quota after the case that set it to 0.
        settings.Info = {};
        internet.Online = true;
    }
}

// The coins are paid even when no interstitial could show; the quota is charged only by one that did.
TEST_F(AdBreakTest, AnInterstitialThatDoesNotShowStillPaysButLeavesTheQuota) {
    handler->TryStartAdBreakInterval();
    // The ad type stays available, so the ad break passes its checks and fails only when it tries
    // to show the ad.
    interstitial.Loaded = false;
    const int coins = Coins();
    auto launched = ComeBackAfter(60);
    ASSERT_TRUE(launched.IsDone());
    // The result tells whether an interstitial was shown, not whether coins were paid.
    EXPECT_FALSE(launched.Get());
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(handler->SavedInfo().ShowCount, 0);
    EXPECT_EQ(analytics.Statuses, (std::vector<std::string>{"start", "end"}));
}

TEST_F(AdBreakTest, TheLastAdBreakOfAQuotaFillsItAndTheNextWaitsForTheReset) {
    handler->TryStartAdBreakInterval();
    // 19 ad breaks here and one below fill the default quota of 20. With the refused one that
    // makes 21 absences of 60 seconds, 21 minutes in all, far short of the one-day interval, so no
    // reset comes between.
    for (int shown = 0; shown < 19; ++shown) {
        auto launched = ComeBackAfter(60);
        interstitial.Close();
        ASSERT_TRUE(launched.IsDone());
    }
    EXPECT_EQ(handler->SavedInfo().ShowCount, 19);
    auto last = ComeBackAfter(60);
    interstitial.Close();
    ASSERT_TRUE(last.IsDone());
    EXPECT_EQ(handler->SavedInfo().ShowCount, 20);
    analytics.Statuses.clear();
    auto refused = ComeBackAfter(60);
    ASSERT_TRUE(refused.IsDone());
    EXPECT_FALSE(refused.Get());
    EXPECT_TRUE(analytics.Statuses.empty());
}

// An error inside one ad break ends it without keeping the next from starting.
TEST_F(AdBreakTest, AnAdBreakThatFailsLetsTheNextOneStart) {
    flights.FailNext = true;
    auto failed = ComeBackAfter(60);
    // The flight comes after the interstitial, so the error appears only once the ad is closed.
    interstitial.Close();
    ASSERT_TRUE(failed.IsDone());
    // The error is kept in the task and thrown again by Get.
    EXPECT_THROW(failed.Get(), std::runtime_error);
    EXPECT_FALSE(handler->IsRunning());
    auto next = ComeBackAfter(60);
    EXPECT_TRUE(interstitial.Watching) << "the next ad break runs";
    interstitial.Close();
    ASSERT_TRUE(next.IsDone());
    EXPECT_TRUE(next.Get());
}

TEST(AdBreakParams, ARemoteValueTakesTheRecordsDefaultsForWhatItLeavesOut) {
    // The upper-case HOURS is read as the hours part. The span is replaced as a whole: with only
    // the hours given the result is two hours, not the default day plus two.
    const auto read = FromJson<AdBreakParamsInfo>(R"({"DailyQuota": 3, "DailyQuotaUpdateInterval": {"HOURS": 2}})");
    ASSERT_TRUE(read.HasValue()) << read.Error();
    EXPECT_EQ(read.Get().DailyQuota, 3);
    EXPECT_EQ(read.Get().DailyQuotaUpdateInterval.Span(), TimeSpan::FromHours(2)) << "a missing part is 0";
    EXPECT_EQ(read.Get().RewardGoldCoinsCount, 5);
    EXPECT_EQ(read.Get().CooldownTime, 30);
    EXPECT_EQ(read.Get().MaximumAllowedCooldown, 7200);
    EXPECT_EQ(AdBreakParamsInfo{}.DailyQuotaUpdateInterval.Span(), TimeSpan::FromDays(1));
}

}  // namespace
}  // namespace plumerin::testing
