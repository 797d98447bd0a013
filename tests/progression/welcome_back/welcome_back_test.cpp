#include "progression/welcome_back/welcome_back.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/app_state/application_signals.h"
#include "home/home_fixture.h"
#include "progression/daily_rewards/daily_rewards_installer.h"
#include "progression/progression_fixture.h"
#include "progression/welcome_back/welcome_back_window.h"

namespace plumerin {
namespace {

class GiftRecorder final : public IWelcomeBackAnalyticsService {
public:
    void PushRewardReceived(DateTime date, int streak) override { Gifts.emplace_back(date, streak); }
    std::vector<std::pair<DateTime, int>> Gifts;
};

// The two services as start-up leaves them, on the packed gift (from level 6, after a day away: 150 coins and an
// hour of infinite lives), the wallet's clock and folder; `Relaunch` starts a new run on the same folder.
class WelcomeBackTest : public HomeTest {
protected:
    WelcomeBackTest() {
        RegisterWelcomeBackComponents(registry);
        RegisterDailyRewardsComponents(registry);
        wallet.Inventory->Initialize({});
        for (auto declare :
             {&SignalBus::Declare<ApplicationFocusGainedSignal>, &SignalBus::Declare<ApplicationFocusLostSignal>,
              &SignalBus::Declare<ApplicationInBackgroundSignal>, &SignalBus::Declare<ApplicationInForegroundSignal>})
            (Bus().*declare)();
        level.Saved.currentLevelIndex = 8;
        Relaunch();
    }

    void Relaunch() {
        provider.reset();
        offline = std::make_shared<OfflineTimeService>(Bus(), wallet.Clock);
        wallet.Folder.Attach(*offline);
        provider = std::make_shared<WelcomeBackProvider>(*wallet.Inventory, level, wallet.Notifications, gifts,
                                                         *offline, wallet.Clock);
        wallet.Folder.Attach(*provider);
        RunCommand<InitWelcomeBackProviderCommand>(*testing::FreshPackedConfigs(), *provider);
        RunCommand<InitOfflineTimeServiceCommand>(*offline, wallet.Clock);
    }
    template <class T, class... Args>
    void RunCommand(Args&&... args) {
        auto command = std::make_shared<T>(std::forward<Args>(args)...);
        auto run = command->ExecuteCommand({});
        ASSERT_TRUE(run.IsDone());
        run.Get();
    }
    void Away(TimeSpan span) {
        Bus().Fire<ApplicationFocusLostSignal>();
        Bus().Fire<ApplicationInBackgroundSignal>();
        wallet.Clock->Advance(span);
        Bus().Fire<ApplicationInForegroundSignal>();
        Bus().Fire<ApplicationFocusGainedSignal>();
    }
    int Coins() const { return wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins); }

    GiftRecorder gifts;
    std::shared_ptr<OfflineTimeService> offline;
    std::shared_ptr<WelcomeBackProvider> provider;
};

// A first run measures no absence; the gift is due after at least a whole day away and a whole day since the last.
TEST_F(WelcomeBackTest, TheGiftIsDueAfterADayAwayAndADaySinceTheLast) {
    EXPECT_EQ(offline->OfflineTimeSpan(), TimeSpan::Zero());
    EXPECT_FALSE(provider->CanShowWelcomeBack());
    Away(TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
    EXPECT_FALSE(provider->CanShowWelcomeBack());
    Away(TimeSpan::FromHours(24));
    EXPECT_TRUE(provider->CanShowWelcomeBack()) << "at least, not more than";
    provider->ApplyReward();
    ASSERT_EQ(gifts.Gifts.size(), 1u);
    EXPECT_EQ(gifts.Gifts[0].second, 1);
    EXPECT_FALSE(provider->CanShowWelcomeBack()) << "the gift's clock starts again";

    wallet.Clock->Advance(TimeSpan::FromHours(1));
    Away(TimeSpan::FromHours(22));
    EXPECT_FALSE(provider->CanShowWelcomeBack()) << "22 hours away";
    Bus().Fire<ApplicationFocusLostSignal>();
    wallet.Clock->Advance(TimeSpan::FromHours(25));
    Relaunch();
    EXPECT_EQ(offline->OfflineTimeSpan(), TimeSpan::FromHours(25)) << "measured from the saved quit to this start";
    EXPECT_TRUE(provider->CanShowWelcomeBack());
    EXPECT_EQ(provider->SavedInfo().ReceiveCount, 1) << "the record came back from its file";
}

// One quit for focus lost and the background together, with one reminder a day ahead; none below the level.
TEST_F(WelcomeBackTest, EveryQuitSchedulesOneReminderFromItsLevel) {
    int quits = 0;
    auto counted = offline->QuitTimeChanged([&](DateTime) { ++quits; });
    Bus().Fire<ApplicationFocusLostSignal>();
    Bus().Fire<ApplicationInBackgroundSignal>();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(wallet.Notifications.Scheduled[NotificationType::ComebackGift],
              wallet.Clock->Now + TimeSpan::FromDays(1));
    Bus().Fire<ApplicationFocusGainedSignal>();

    wallet.Notifications.Scheduled.clear();
    level.Saved.currentLevelIndex = 5;
    Bus().Fire<ApplicationFocusLostSignal>();
    EXPECT_EQ(quits, 2);
    EXPECT_FALSE(wallet.Notifications.Scheduled.contains(NotificationType::ComebackGift));
    EXPECT_FALSE(provider->IsFunctionalityAvailable());
}

TEST(WelcomeBackLives, WholeHours) {
    for (const auto& [minutes, text] : std::vector<std::pair<int, std::string>>{
             {120, "2h"}, {60, "1h"}, {90, "2h"}, {30, "1h"}, {60 * 1500, "1,500h"}})
        EXPECT_EQ(LivesHoursText(minutes), text) << minutes;
}

// The claim flies every shown reward and pays after the flights; the cross pays nothing and the gift stays due.
TEST_F(WelcomeBackTest, OnlyTheClaimPaysAndOnlyOnce) {
    Away(TimeSpan::FromDays(2));
    container.Bind<IWelcomeBackProvider>().FromInstance(provider);
    OpenWelcomeBackActionByPriority action(*provider, Handler());
    ASSERT_TRUE(action.CanBeTriggered());
    auto first = action.TriggerAction(true);
    Frames(0.6f);
    std::shared_ptr<WelcomeBackWindow> window;
    ASSERT_TRUE(Handler().WindowExists(window));
    EXPECT_EQ(TextIn(*window, "SafeArea/Frame/Content/Rewards/Coins/Amount"), "150");
    EXPECT_EQ(TextIn(*window, "SafeArea/Frame/Content/Rewards/Lives/Amount"), "1h");
    const int before = Coins();
    Tap(WindowPath(*window, "SafeArea/Frame/Close"));
    Frames(0.6f);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(action.CanBeTriggered()) << "the gift waits for the next pop-ups";

    auto second = action.TriggerAction(false);
    Frames(0.6f);
    ASSERT_TRUE(Handler().WindowExists(window));
    Tap(WindowPath(*window, "SafeArea/Frame/Content/Claim"));
    window->Claim();
    Frame();
    EXPECT_EQ(flights->Requested, (std::vector<std::string>{"Coins", "Lives"}));
    EXPECT_EQ(Coins(), before) << "paid once the flights land";
    flights->Land();
    Frames(0.6f);
    EXPECT_EQ(Coins(), before + 150);
    EXPECT_TRUE(wallet.Lives->HasInfiniteLives());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(gifts.Gifts.size(), 1u) << "a second tap did nothing";
    EXPECT_FALSE(action.CanBeTriggered());
}

// The gift writes its date, the lives, the coins and its date again; a kill after any of those writes and a relaunch
// soon after leave the gift paid exactly once, whether it is paid at the relaunch or offered again.
TEST_F(WelcomeBackTest, AGiftCutShortByAKillIsPaidExactlyOnce) {
    for (int writes = 0; writes <= 5; ++writes) {
        SCOPED_TRACE(writes);
        Away(TimeSpan::FromDays(2));
        ASSERT_TRUE(provider->CanShowWelcomeBack());
        const int coins = Coins();
        const auto claimed = wallet.Clock->UtcNow();

        wallet.Folder.Converter->KillAfterWrites(writes);
        provider->ApplyReward();
        wallet.Folder.Converter->Revive();
        wallet.Clock->Advance(TimeSpan::FromMinutes(15));
        provider.reset();
        wallet.Relaunch();
        wallet.Inventory->Initialize({});
        Relaunch();
        if (provider->CanShowWelcomeBack()) {
            EXPECT_EQ(writes, 0) << "only a gift that wrote nothing is offered again";
            provider->ApplyReward();
        }
        // Lives run from their payment: the claim's, or the relaunch's when the kill came before they were written.
        const auto lives = (writes < 2 ? wallet.Clock->UtcNow() : claimed) + TimeSpan::FromHours(1);

        EXPECT_EQ(Coins(), coins + 150);
        EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime, lives);
        EXPECT_FALSE(provider->CanShowWelcomeBack());
        EXPECT_FALSE(provider->SavedInfo().Payout);
        wallet.Clock->Advance(TimeSpan::FromHours(2));
        wallet.Lives->RemoveInfiniteLives();
    }
}

}  // namespace
}  // namespace plumerin
