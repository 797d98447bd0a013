#include "contracts/ads/ad_handlers.h"
#include "contracts/progression/content_unlock.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/analytics/level_analytics_services.h"
#include "engine/gui/image.h"
#include "home/home_fixture.h"
#include "home/home_window/daily_rewards_event_button_view.h"
#include "home/home_window/home_installer.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/daily_rewards/daily_rewards_installer.h"
#include "progression/daily_rewards/daily_rewards_window.h"
#include "progression/progression_fixture.h"
#include "support/scripted_real_time.h"

namespace plumerin {
namespace {

class SequenceRecorder final : public IDailyRewardsAnalyticsService {
public:
    void PushDailyRewardCollected(std::optional<std::string> sequence) override {
        // A missing sequence is kept as an empty string, so the list still grows by one for each
        // call and a comparison shows the gap.
        Sequences.push_back(sequence.value_or(""));
    }
    std::vector<std::string> Sequences;
};

// Ads that are watched to the end, or not, as the test says.
class AnsweredAds final : public IRewardedAdsHandler, public INoInternetNotifier, public IAdsAnalyticsService {
public:
    bool IsWatchingAdCurrently() const override { return false; }
    void LoadRewardedAd() override {}
    // The wait is noted whether or not the ad is watched, so Waits counts requests. The body never
    // suspends, and Watched is read when it runs, so a test must set the answer before the tap.
    Task<bool> ShowRewardedAd(float wait) override {
        Waits.push_back(wait);
        co_return Watched;
    }
    // Counts how often the check is asked for, not how often a window shows; no window exists
    // here.
    Task<void> ShowNoInternetWindowIfNecessary() override {
        ++NoInternet;
        co_return;
    }
    void PushReviveAd() override {}
    void PushCollectX2() override {}
    void PushDailyAd(int number) override { AdNumbers.push_back(number); }

    bool Watched = true;
    std::vector<float> Waits;
    std::vector<int> AdNumbers;
    int NoInternet = 0;
};

// The daily rewards as the game binds them, on the packed lists (free: 25 coins every 4 hours, 15 minutes of
// lives every 8 hours, 60 coins every 12 hours; the chain: 50 coins, lives, 120 coins), over the wallet.
class DailyRewardsTest : public HomeTest {
protected:
    DailyRewardsTest() {
        RegisterDailyRewardsComponents(registry);
        registry.Register<DailyRewardsEventButtonView>("DailyRewardsEventButtonView");
        Bus().Declare<FreeDailyRewardClaimedSignal>();
        Bus().Declare<PaidDailyRewardClaimedSignal>();
        wallet.Inventory->Initialize({});
        wallet.Folder.Attach(*handler);
        handler->Initialize();
        container.Bind<IRealTimeProvider>().FromInstance(realTime);
        // The fixture owns the scheduler as a plain member, so the pointer handed to the container
        // has a deleter that does nothing. With the default deleter the container would free an
        // object that was never allocated on its own.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<IDailyRewardsHandler>().FromInstance(handler);
        // One object stands behind both interfaces, so the free and the paid answers come from the
        // same handler and the same clock.
        container.Bind<IFreeDailyRewardsInfoProvider, IPaidDailyRewardsInfoProvider>().FromInstance(info);
        container.Bind<IRewardedAdsHandler, INoInternetNotifier, IAdsAnalyticsService>().FromInstance(ads);
        // Level 8 is past both limits the tests rely on, 4 for the feature and 7 for the pop-up,
        // so a test that does not set a level finds everything open.
        level.Saved.currentLevelIndex = 8;
        // Later numbers count from this moment: four hours bring the small coins back at 14:00,
        // and midnight is 14 hours away.
        realTime->Now = DateTime(2026, 3, 10, 10, 0, 0);
    }

    // Gives the state as text, so that three items can be joined and compared in one expectation.
    // Items count from 1, as the scene names do.
    std::string State(const UIWindow& window, int item) const {
        return EnumName(Require<PaidDailyRewardPickView>(window.Object(), AdItem(item)).CurrentState());
    }
    static std::string AdItem(int item) { return "SafeArea/Popup/Frame/Content/AdRow/Ad" + std::to_string(item); }
    static std::string FreeItem(int item) { return "SafeArea/Popup/Frame/Content/FreeRow/Free" + std::to_string(item); }
    // Writes one mark per progress point: v for checked, o for current, a dot for neither. The
    // check is asked first and wins if both are shown; "vo." means one item done and the second
    // one next.
    std::string Points(const UIWindow& window) const {
        std::string marks;
        for (int p = 1; p <= 3; ++p) {
            const auto point = "SafeArea/Popup/Frame/Content/Progress/Point" + std::to_string(p);
            marks += ShownIn(window, point + "/Check") ? "v" : ShownIn(window, point + "/Current") ? "o" : ".";
        }
        return marks;
    }
    int Coins() const { return wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins); }
    // The home screen's daily rewards button with its badge and caption.
    SceneObject& HomeButton() {
        // Only the address "Daily" is answered from the text below. Any other one goes to
        // ReadTemplate, so the included event button is the game's own template and the paths in
        // the attributes must match its nodes.
        TemplateLibrary buttons(
            [](std::string_view address) -> std::optional<std::string> {
                if (address != "Daily") return ReadTemplate(address);
                return R"(<object name="Holder">
                            <include template="UI/Home/EventButton" name="Daily" Icon="gift" Caption="">
                              <DailyRewardsEventButtonView notifierType="DailyRewards" counter="Face/Badge"
                                                           counterCaption="Face/Badge/Count" header="Face/Tag/Text"/>
                            </include>
                          </object>)";
            },
            theme);
        auto holder = registry.Instantiate(buttons.Get("Daily"));
        Bars().AddChild(holder);
        Frame();
        // The reference points into the holder's tree, so it is good only while the bars keep that
        // tree.
        return RequireNode(*holder, "Daily");
    }

    // Made from the type's defaults and not read from the packed file, so the limits 4 and 7 in
    // the tests are those defaults.
    std::shared_ptr<DailyRewardsSettings> settings = std::make_shared<DailyRewardsSettings>();
    DailyRewardsAvailabilityProvider availability{level, settings};
    SequenceRecorder sequences;
    // Members are built in the order they are declared: availability needs settings, the handler
    // needs availability and sequences, and info needs the handler. Moving one above what it uses
    // would hand over an object not yet built.
    std::shared_ptr<DailyRewardsHandler> handler =
        std::make_shared<DailyRewardsHandler>(Bus(), *realTime, *configs, availability, sequences);
    std::shared_ptr<DailyRewardsInfoProvider> info = std::make_shared<DailyRewardsInfoProvider>(*handler, *realTime);
    std::shared_ptr<AnsweredAds> ads = std::make_shared<AnsweredAds>();
};

// A free item returns strictly after its reset; a chain item on the next universal day, a minute after 23:59.
TEST_F(DailyRewardsTest, FreeItemsReturnAfterTheirResetAndTheChainAtUniversalMidnight) {
    EXPECT_EQ(info->AvailableFreeDailyRewardsCount(), 3) << "nothing collected yet";
    EXPECT_EQ(info->AvailablePaidDailyRewardsCount(), 3);
    handler->MarkFreeDailyRewardItemAsCollected("free_coins_small");
    // 10:00 plus the four hours of this item is exactly 14:00, which is still too early; the
    // single tick added next is enough.
    realTime->Now = DateTime(2026, 3, 10, 14, 0, 0);
    EXPECT_FALSE(info->FreeDailyRewardWithIDIsAvailable("free_coins_small")) << "exactly at the reset";
    realTime->Now = realTime->Now.AddTicks(1);
    EXPECT_TRUE(info->FreeDailyRewardWithIDIsAvailable("free_coins_small"));
    // An id that is on no list reads as not available and raises nothing.
    EXPECT_FALSE(info->FreeDailyRewardWithIDIsAvailable("not_listed"));

    realTime->Now = DateTime(2026, 3, 10, 23, 59, 0);
    handler->MarkPaidDailyRewardItemAsCollected("ad_coins_1");
    EXPECT_TRUE(info->PaidDailyRewardWithIDIsClaimed("ad_coins_1"));
    EXPECT_EQ(info->AvailablePaidDailyRewardsCount(), 2);
    // Only a minute has passed since the claim, so a wait of 24 hours would fail here; the change
    // of date alone brings the item back.
    realTime->Now = DateTime(2026, 3, 11, 0, 0, 0);
    EXPECT_TRUE(info->PaidDailyRewardWithIDIsAvailable("ad_coins_1"));
    EXPECT_FALSE(info->PaidDailyRewardWithIDIsClaimed("ad_coins_1"));
    // At midnight itself the reset is already the following one, the start of 12 March, and not
    // the present moment.
    EXPECT_EQ(handler->GetResetTime(), DateTime(2026, 3, 12));

    handler->MarkFreeDailyRewardItemAsCollected("free_coins_small");
    handler->MarkFreeDailyRewardItemAsCollected("free_lives");
    // Collecting free_coins_small a second time does not move the number on, so free_lives is
    // reported as 2 and not as 3.
    EXPECT_EQ(sequences.Sequences, (std::vector<std::string>{"1", "1", "2"})) << "distinct ids, not collections";
    EXPECT_NE(wallet.Folder.Read("DailyRewardsSavedInfo.json").find("free_lives"), std::string::npos);
}

// The window opens by itself from its own level on, while something waits, until it is once left without a claim.
TEST_F(DailyRewardsTest, ThePopUpOpensFromItsLevelUntilLeftWithoutAClaim) {
    // The provider goes in twice, once for the free items and once for the chain.
    OpenDailyRewardsActionByPriority action(*handler, level, settings, *info, *info, Handler());
    level.Saved.currentLevelIndex = 6;
    EXPECT_FALSE(action.CanBeTriggered()) << "the feature is open from 4, the pop-up from 7";
    // The limit is inclusive: 6 is refused and 7 is enough.
    level.Saved.currentLevelIndex = 7;
    ASSERT_TRUE(action.CanBeTriggered());
    // The task ends only when the window has been closed, which is why it is kept and asked after
    // the tap on Close.
    auto shown = action.TriggerAction(false);
    Frames(0.6f);
    std::shared_ptr<DailyRewardsWindow> window;
    ASSERT_TRUE(Handler().WindowExists(window));
    Tap(WindowPath(*window, "SafeArea/Popup/Frame/Close"));
    Frames(0.6f);
    EXPECT_TRUE(shown.IsDone());
    // All six rewards still wait at this point, so it is the remembered refusal that holds the
    // pop-up back and not a lack of rewards.
    EXPECT_FALSE(action.CanBeTriggered()) << "left without a claim";
    handler->MarkFreeDailyRewardItemAsCollected("free_lives");
    // One claim leaves five rewards waiting, so once auto opening is on again the action has
    // something to show.
    handler->EnableDailyRewardsWindowAutoOpening(true);
    EXPECT_TRUE(action.CanBeTriggered());
}

// A free claim pays in the very tap that marks it, before any animation; the item then counts down its whole
// wait in minutes.
TEST_F(DailyRewardsTest, AFreeClaimPaysAtOnceAndCountsDownInTotalMinutes) {
    const auto window = Open<DailyRewardsWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextIn(*window, FreeItem(1) + "/Caption"), "25");
    const int before = Coins();
    Tap(WindowPath(*window, FreeItem(1) + "/Available/Collect"));
    // No frame runs between the tap and this check, so a payment put off to an animation would
    // fail it.
    EXPECT_EQ(Coins(), before + 25) << "paid with the mark, not after the overlay's fade";
    EXPECT_EQ(handler->SavedInfo().FreeItemCollectionHistory.size(), 1u);
    Frame();
    EXPECT_FALSE(ShownIn(*window, FreeItem(1) + "/Available"));
    EXPECT_EQ(TextIn(*window, FreeItem(1) + "/Countdown/Text"), "240m 0s") << "four hours read as minutes";
    // The closing task is left to run on its own, and the frames after it give any payment still
    // tied to the animation time to turn up.
    Handler().CloseAllWindows(true).Detach();
    Frames(0.5f);
    EXPECT_EQ(Coins(), before + 25) << "closing mid-animation takes nothing back and pays nothing twice";
}

// Hours are folded into minutes, so 3 hours 20 minutes give 3 * 60 + 20 = 200. Seconds are not
// padded, and a time already past is held at zero and shows no minus sign.
TEST(DailyRewardCountdown, TotalMinutes) {
    for (const auto& [left, text] :
         std::vector<std::pair<TimeSpan, std::string>>{{TimeSpan::FromMinutes(85), "85m 0s"},
                                                       {TimeSpan::FromSeconds(59), "0m 59s"},
                                                       {TimeSpan::FromParts(0, 3, 20, 0, 0), "200m 0s"},
                                                       {TimeSpan::FromSeconds(-3), "0m 0s"}})
        EXPECT_EQ(DailyRewardCountdownText(left), text);
}

// The chain moves on by one item per watched ad; an ad not watched collects nothing.
TEST_F(DailyRewardsTest, TheChainMovesOnOneItemPerWatchedAd) {
    const auto window = Open<DailyRewardsWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(State(*window, 1) + State(*window, 2) + State(*window, 3), "AvailableUnavailableUnavailable");
    EXPECT_EQ(Points(*window), "o..");
    // The reset line stays hidden until something in the chain has been collected, since before
    // that there is nothing to reset.
    EXPECT_FALSE(ShownIn(*window, "SafeArea/Popup/Frame/Content/Resets"));

    ads->Watched = false;
    Tap(WindowPath(*window, AdItem(1) + "/Available/Watch"));
    Frame();
    EXPECT_EQ(State(*window, 1), "Available");
    // An ad that was not watched leads to the internet check, and the item stays open for another
    // try.
    EXPECT_EQ(ads->NoInternet, 1);

    ads->Watched = true;
    const int before = Coins();
    Tap(WindowPath(*window, AdItem(1) + "/Available/Watch"));
    Frames(0.5f);
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(ads->Waits, (std::vector<float>{0.0f, 0.0f})) << "no waiting for an ad to load";
    // Two ads were asked for but one number was pushed, so the event belongs to the watched ad
    // alone.
    EXPECT_EQ(ads->AdNumbers, (std::vector<int>{1}));
    EXPECT_EQ(State(*window, 1) + State(*window, 2) + State(*window, 3), "ClaimedAvailableUnavailable");
    EXPECT_EQ(Points(*window), "vo.");
    // Three points leave two gaps, and one claimed item fills one of them: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(Require<Image>(window->Object(), "SafeArea/Popup/Frame/Content/Progress/Track/Fill").FillAmount,
                    0.5f);
    // From 10:00 to midnight. This text keeps hours apart, unlike the countdown of the free items.
    EXPECT_EQ(TextIn(*window, "SafeArea/Popup/Frame/Content/Resets"), "Resets in 14h 0m 0s");

    realTime->Now = DateTime(2026, 3, 11, 0, 0, 1);
    Frame();
    EXPECT_EQ(State(*window, 1), "Available") << "a new day opens the chain again while the window is open";
    flights->Land();  // the coins land before the window goes
    Frames(1.0f);
}

// While nothing waits, the home button counts to the first free item's return or to midnight, in total minutes,
// and shows its caption again once that time has come.
TEST_F(DailyRewardsTest, TheHomeButtonCountsToTheNextReward) {
    // With all six collected at 10:00 the candidates are 14:00 for the small coins and midnight
    // for the chain; the nearer one gives 240 minutes.
    for (const auto* id : {"free_coins_small", "free_lives", "free_coins_large"})
        handler->MarkFreeDailyRewardItemAsCollected(id);
    for (const auto* id : {"ad_coins_1", "ad_lives", "ad_coins_2"}) handler->MarkPaidDailyRewardItemAsCollected(id);
    auto& button = HomeButton();
    auto& view = Require<DailyRewardsEventButtonView>(button, "");
    view.FocusView();
    EXPECT_EQ(Require<Label>(button, "Face/Tag/Text").Text(), "240m 0s") << "four hours to the first free return";
    EXPECT_FALSE(RequireNode(button, "Face/Badge").IsActiveSelf()) << "nothing waits";

    // One second past the return, because at 14:00:00 sharp the item would still be waiting.
    realTime->Now = DateTime(2026, 3, 10, 14, 0, 1);
    // The view is not focused again before the caption is read, so it has to notice the passing of
    // the time by itself.
    Frames(1.1f);
    EXPECT_EQ(Require<Label>(button, "Face/Tag/Text").Text(), "FREE");
    view.FocusView();
    EXPECT_EQ(Require<Label>(button, "Face/Badge/Count").Text(), "1");
}

// A feature not yet open shows its button locked; the rewards that wait behind it are not counted on it, since
// the button takes no tap until the feature opens.
TEST_F(DailyRewardsTest, ALockedHomeButtonShowsNoCount) {
    // Ten lies above the fixture's level 8, and with no date the level is the only lock.
    class OpensAtLevel10 final : public IContentUnlockNotifier {
    public:
        ContentUnlockNotifierTypes Type() const override { return ContentUnlockNotifierTypes::DailyRewards; }
        std::int32_t DetermineUnlockLevelIndex() const override { return 10; }
        std::optional<DateTime> DetermineUnlockDate() const override { return std::nullopt; }
    } notifier;
    auto& button = HomeButton();
    auto& view = Require<DailyRewardsEventButtonView>(button, "");
    view.FocusView();
    // The badge must be seen first, or its absence later would prove nothing about the lock.
    ASSERT_TRUE(RequireNode(button, "Face/Badge").IsActiveSelf()) << "six rewards wait at the start of a day";

    view.ShowButtonInLockedState(notifier);
    EXPECT_FALSE(RequireNode(button, "Face/Badge").IsActiveSelf());
    // The same call made the badge appear above, so this shows that the locked state outlasts a
    // refresh.
    view.FocusView();
    EXPECT_FALSE(RequireNode(button, "Face/Badge").IsActiveSelf()) << "coming back to home counts nothing either";
}

}  // namespace
}  // namespace plumerin
