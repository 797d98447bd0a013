/*
 * Opens the real shop through the home fixture and checks what stands on screen, with the offers'
 * schedule and the free gift set by hand. The fixture binds one schedule object and one gift
 * object into the container, and a test changes their public fields before or after opening and
 * reads the result back by node path. The pages are settled as the shop opens, so a later change
 * to the schedule has to be followed by its event, while the gift's countdown is picked up on the
 * next frame. A close is detached and needs frames to run before the shop is opened again. The
 * last tests take the same gift to the home bar's mark and drive the promotion pop-up from a
 * scripted answer.
 */
#include "home/shop/shop_window.h"
#include "contracts/level/restart.h"
#include "contracts/level/revive.h"
#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/gui/button.h"
#include "home/home_fixture.h"
#include "home/shop/promotion_windows.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "ui/controls/page_swipe_controller.h"

namespace plumerin {
namespace {

// Both prefixes are relative to the window and end in a slash, so a page's or part's name can be
// appended as it is.
constexpr std::string_view Pages = "SafeArea/Carousel/Holder/Viewport/Content/";
constexpr std::string_view Free = "SafeArea/FreeItem/";
// ShownPages walks this list in order and the tests compare ordered vectors, so an expected list
// has to keep this order too. A page left out here would go unnoticed by ShownPages.
const char* const PageNames[] = {"StarterPack", "Santa",     "NewYear",     "Cupid", "SafetyNet",
                                 "DailyHammer", "DailySwap", "DailySwitch", "NoAds"};

// The offers' schedule as the test sets it.
class SetSchedule final : public IStarterPackHandler,
                          public IDailyBundleHandler,
                          public ISpecialOfferHandler,
                          public ISafetyNetBundleHandler,
                          public ILevelRevivalAbilityProvider,
                          public ILevelRestartController {
public:
    bool IsStarterPackAvailable() override { return StarterPack; }
    // The label expected for these 30 hours is "01D 05H": 30 hours is 1 day 6 hours, and once any
    // time has run off, only 5 whole hours remain beside the day.
    TimeSpan GetStarterPackTimeLeft() override { return TimeSpan::FromHours(30); }
    bool CanStarterPackBePromoted() override { return false; }
    // Setting StarterPack to false tells nobody by itself; the window hears of the ending when the
    // test raises Expired.
    ScopedConnection StarterPackExpired(std::function<void()> handler) override {
        return Expired.Connect(std::move(handler));
    }
    bool IsDailyBundleAvailable() override { return Daily; }
    DailyBundleType GetCurrentDailyBundleType() const override { return DailyType; }
    TimeSpan GetDailyBundleNextRefreshTime() override { return TimeSpan::FromHours(5); }
    TimeSpan GetSpecialOfferTimeLeft(std::string_view) override { return TimeSpan::FromDays(3); }
    // The whole id has to match, and an empty Offers list turns each special offer off.
    bool IsSpecialOfferAvailable(std::string_view id) override {
        return std::find(Offers.begin(), Offers.end(), std::string(id)) != Offers.end();
    }
    bool CanSpecialOfferBePromoted(std::string_view) override { return false; }
    // Answered from the same Offers list, so the two interfaces cannot disagree about the safety
    // net.
    bool IsSafetyNetBundleAvailable() override {
        return IsSpecialOfferAvailable(SpecialOfferId(ShopProductType::SafetyNetOffer));
    }
    bool CanReviveForAds() const override { return true; }
    int GetReviveCost() const override { return 100; }
    void ResetReviveData() override {}
    void IncreaseReviveCount(ReviveType) override {}
    int GetTotalReviveCount() const override { return Revives; }
    bool TryToRestart() override { return true; }
    void RestartAndReturnHome() override {}
    int GetRestartCountForCurrentLevel() const override { return Restarts; }
    void ResetRestartData() override {}

    bool StarterPack = false;
    bool Daily = true;
    // The bundle type picks which daily page shows: Swap gives "DailySwap" in the expected lists.
    DailyBundleType DailyType = DailyBundleType::Swap;
    // On offer from the start, yet its page stays hidden until there has been a revive or a
    // restart; the "daily bundle" case relies on that.
    std::vector<std::string> Offers{std::string(SpecialOfferId(ShopProductType::SafetyNetOffer))};
    int Revives = 0;
    int Restarts = 0;
    Event<> Expired;
};

// The free gift with a countdown the test sets and a claim the test answers.
class SetFreeItems final : public IFreeShopItemsHandler {
public:
    TimeSpan RemainingTimeToClaim() override { return Remaining; }
    // Zero already counts as ready, and so does the default of minus one second.
    bool IsClaimAvailable() override { return Remaining <= TimeSpan::Zero(); }
    std::optional<CurrentFreeShopItemInfo> GetCurrentFreeShopItemInfo() override { return Info; }
    Task<void> MakePreparationsIfNecessary() override { co_return; }
    // Each claim gets a fresh completion source and then waits on it, which holds the window in
    // its loading state until the test calls Answer. An answer given before the claim would go to
    // the old source and be lost.
    Task<bool> TryClaimFreeShopItem() override {
        ++Claims;
        _answer = CompletionSource<bool>();
        co_return co_await _answer.Wait();
    }
    // The countdown is set before the result, so whatever resumes on the answer already reads the
    // new time left.
    void Answer(bool watched, TimeSpan remaining) {
        Remaining = remaining;
        _answer.TrySetResult(watched);
    }

    TimeSpan Remaining = TimeSpan::FromSeconds(-1);
    // An empty value means there is no gift at all, which differs from a gift that is still
    // counting down.
    std::optional<CurrentFreeShopItemInfo> Info =
        CurrentFreeShopItemInfo{.CountCaption = "x2", .ActiveSprite = "icons/hammer", .InactiveSprite = "icons/lock"};
    int Claims = 0;

private:
    CompletionSource<bool> _answer;
};

class ShopWindowTest : public HomeTest {
protected:
    // The container is filled here, before a test opens its first window, so the shop resolves
    // these objects and no others.
    ShopWindowTest() {
        registry.Register<PaginationDot>("PaginationDot");
        registry.Register<PaginationDotsController>("PaginationDotsController");
        registry.Register<AnimatedTimer>("AnimatedTimer");
        registry.Register<TimerByDayAndHour>("TimerByDayAndHour");
        // One object stands behind all six interfaces, so a test changes a single place and each
        // of them sees it.
        container
            .Bind<IStarterPackHandler, IDailyBundleHandler, ISpecialOfferHandler, ISafetyNetBundleHandler,
                  ILevelRevivalAbilityProvider, ILevelRestartController>()
            .FromInstance(schedule);
        container.Bind<IFreeShopItemsHandler>().FromInstance(freeItems);
        // The scheduler belongs to the fixture. The empty deleter keeps the container from
        // destroying it when the last shared pointer goes.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
    }
    std::vector<std::string> ShownPages(const UIWindow& window) const {
        std::vector<std::string> shown;
        for (const char* page : PageNames)
            if (ShownIn(window, std::string(Pages) + page)) shown.push_back(page);
        return shown;
    }
    // Dots are named from Dot1 to Dot9, counted from one, enough for the nine names in PageNames.
    // Only visible ones are counted, so spare dots must be hidden and not just empty.
    int Dots(const UIWindow& window) const {
        int dots = 0;
        for (int i = 1; i <= 9; ++i)
            dots += ShownIn(window, "SafeArea/Carousel/Holder/Dots/Dot" + std::to_string(i)) ? 1 : 0;
        return dots;
    }
    std::string FreeText(const UIWindow& window, std::string_view part) const {
        return TextIn(window, std::string(Free) + std::string(part));
    }
    bool FreeShown(const UIWindow& window, std::string_view part) const {
        return ShownIn(window, std::string(Free) + std::string(part));
    }

    // Shared with the container, so changes made after binding still reach the window.
    std::shared_ptr<SetSchedule> schedule = std::make_shared<SetSchedule>();
    std::shared_ptr<SetFreeItems> freeItems = std::make_shared<SetFreeItems>();
};

// Each page decides for itself as the shop opens; the dots follow the pages on show.
TEST_F(ShopWindowTest, EachOpeningShowsThePagesOnShowWithADotEach) {
    struct Case {
        const char* Name;
        bool StarterPack;
        bool Daily;
        std::vector<std::string> Offers;
        int Revives;
        int Restarts;
        std::vector<std::string> Shown;
    };
    const std::string safetyNet(SpecialOfferId(ShopProductType::SafetyNetOffer));
    const std::string santa(SpecialOfferId(ShopProductType::SantasOffer));
    // The safety net needs both its offer and a setback: the offer alone does not show it, nor do
    // two restarts without the offer. NoAds is in each row because it depends on none of these
    // settings.
    const Case cases[] = {
        {"daily bundle", false, true, {safetyNet}, 0, 0, {"DailySwap", "NoAds"}},
        {"after a revive", false, true, {safetyNet}, 1, 0, {"SafetyNet", "DailySwap", "NoAds"}},
        {"after a restart, safety net off", false, true, {}, 0, 2, {"DailySwap", "NoAds"}},
        {"starter pack and Santa's", true, false, {santa}, 0, 1, {"StarterPack", "Santa", "NoAds"}},
    };
    // The rows share one fixture, so each sets all five fields; a field left out would carry its
    // value over from the row before.
    for (const auto& c : cases) {
        schedule->StarterPack = c.StarterPack;
        schedule->Daily = c.Daily;
        schedule->Offers = c.Offers;
        schedule->Revives = c.Revives;
        schedule->Restarts = c.Restarts;
        const auto window = Open<ShopWindow>();
        ASSERT_TRUE(window) << c.Name;
        EXPECT_EQ(ShownPages(*window), c.Shown) << c.Name;
        EXPECT_EQ(Dots(*window), static_cast<int>(c.Shown.size())) << c.Name;
        // The close runs on its own, and the 0.3 seconds let it finish before the next row opens
        // the shop again.
        Detach(Handler().CloseWindow<ShopWindow>(true));
        Frames(0.3f);
    }
}

// The starter pack ending while the shop is open takes its page and its dot away.
TEST_F(ShopWindowTest, TheStarterPackEndingWhileOpenHidesItsPage) {
    schedule->StarterPack = true;
    schedule->Daily = false;
    schedule->Offers = {std::string(SpecialOfferId(ShopProductType::SantasOffer))};
    const auto window = Open<ShopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(TextIn(*window, std::string(Pages) + "StarterPack/Card/Body/Timer/Text"), "01D 05H");
    // Three days less a moment is 2 days and 23 whole hours.
    EXPECT_EQ(TextIn(*window, std::string(Pages) + "Santa/Card/Body/Timer/Text"), "02D 23H");
    // The flag goes down before the event, so a listener that asks again finds the pack gone. The
    // other order would let it see the pack as still available.
    schedule->StarterPack = false;
    schedule->Expired.Raise();
    Frames(0.1f);
    EXPECT_EQ(ShownPages(*window), (std::vector<std::string>{"Santa", "NoAds"}));
    EXPECT_EQ(Dots(*window), 2);
}

// Ready: the ad button with the gift's amount; counting down: the padlock and the time left, hours first; the
// claim shows its loading state until the ad has ended.
TEST_F(ShopWindowTest, TheFreeGiftButtonShowsItsStateAndItsCountdown) {
    const auto window = Open<ShopWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(FreeText(*window, "Reward/Count"), "x2");
    EXPECT_TRUE(FreeShown(*window, "Free"));
    EXPECT_TRUE(FreeShown(*window, "Claim/Content"));
    EXPECT_FALSE(FreeShown(*window, "Claim/Padlock"));
    EXPECT_FALSE(FreeShown(*window, "Texts/Countdown"));
    EXPECT_EQ(Require<Image>(window->Object(), std::string(Free) + "Reward/Icon").Sprite(), "icons/hammer");

    Tap(WindowPath(*window, std::string(Free) + "Claim"));
    // The claim is still unanswered here, so the loading state can be checked for as long as the
    // test likes.
    Frame();
    EXPECT_EQ(freeItems->Claims, 1);
    EXPECT_TRUE(FreeShown(*window, "Claim/Loading"));
    EXPECT_FALSE(FreeShown(*window, "Texts/Promotion"));
    // 240 minutes less one second is 14399 seconds, which is 3 hours, 59 minutes and 59 seconds:
    // the largest minutes and seconds under a full hour count.
    freeItems->Answer(true, TimeSpan::FromMinutes(240) - TimeSpan::FromSeconds(1));
    Frame();
    EXPECT_FALSE(FreeShown(*window, "Claim/Loading"));
    EXPECT_TRUE(FreeShown(*window, "Claim/Padlock"));
    EXPECT_FALSE(FreeShown(*window, "Free"));
    EXPECT_EQ(FreeText(*window, "Texts/Countdown/Time"), "3h 59m 59s");
    EXPECT_EQ(Require<Image>(window->Object(), std::string(Free) + "Reward/Icon").Sprite(), "icons/lock");
    EXPECT_FALSE(Require<Button>(window->Object(), std::string(Free) + "Claim").IsInteractable());

    // No signal is fired here: the open window asks for the time left itself and needs just one
    // frame.
    freeItems->Remaining = TimeSpan::FromMinutes(59);
    Frame();
    // Under an hour the hours are dropped, and the seconds are not padded with a zero.
    EXPECT_EQ(FreeText(*window, "Texts/Countdown/Time"), "59m 0s");
    freeItems->Remaining = TimeSpan::FromSeconds(-1);
    Frame();
    EXPECT_TRUE(FreeShown(*window, "Claim/Content"));
    EXPECT_FALSE(FreeShown(*window, "Texts/Countdown"));

    // Cleared before the second opening, which has to cope with having no gift. Remaining is still
    // negative, so the claim counts as available and only the missing info keeps the button off.
    freeItems->Info.reset();
    Detach(Handler().CloseWindow<ShopWindow>(true));
    Frames(0.3f);
    const auto empty = Open<ShopWindow>();
    EXPECT_TRUE(FreeShown(*empty, "Texts/Empty"));
    EXPECT_FALSE(Require<Button>(empty->Object(), std::string(Free) + "Claim").IsInteractable());
}

// The mark follows the gift, holds still while the shop is open, and goes when the shop button is tapped.
TEST_F(ShopWindowTest, TheHomeBarMarksTheShopWhileTheGiftIsReady) {
    // The bars were built before the shop was bound here; enabled again, they find it.
    Bus().Declare<FreeShopItemUpdatedSignal>();
    auto& mark = Require<ShopFreeItemAvailabilityMarkDisplayer>(Bars(), "HomeHUD");
    mark.SetEnabled(false);
    mark.SetEnabled(true);
    EXPECT_TRUE(Shown("HomeHUD/ShopMark/Mark"));
    // The field alone changes nothing on the bar; the mark asks again when the signal arrives.
    freeItems->Remaining = TimeSpan::FromMinutes(5);
    Bus().Fire(FreeShopItemUpdatedSignal{});
    EXPECT_FALSE(Shown("HomeHUD/ShopMark/Mark"));

    const auto window = Open<ShopWindow>();
    freeItems->Remaining = TimeSpan::FromSeconds(-1);
    Bus().Fire(FreeShopItemUpdatedSignal{});
    // The gift is ready and the signal has been fired, but the open shop holds the mark back.
    EXPECT_FALSE(Shown("HomeHUD/ShopMark/Mark"));
    Detach(Handler().CloseWindow<ShopWindow>(true));
    Frames(0.3f);
    // No further signal is fired after the close, so the mark has to catch up by itself.
    EXPECT_TRUE(Shown("HomeHUD/ShopMark/Mark"));
}

// The pop-up waits for the promotion window to close; with nothing due it ends at once.
class ScriptedChoice final : public IShopOffersSmartConfigurationHandler {
public:
    // Each question is noted with its flag, so the test can check both how often the action asked
    // and what it passed on.
    Task<std::optional<std::string>> GetEventWindowToShow(bool firstStart) override {
        Asked.push_back(firstStart);
        co_return Answer;
    }
    std::optional<std::string> Answer;
    std::vector<bool> Asked;
};

TEST_F(ShopWindowTest, ThePromotionPopUpEndsWhenItsWindowCloses) {
    ScriptedChoice choice;
    // The answer is changed after the action is built, and the second trigger picks it up, so the
    // choice is asked anew each time.
    OpenShopPromotionWindowsSmartlyByPriority action(Handler(), choice);
    // The lowest value an int can hold, so no other action can rank below this one.
    EXPECT_EQ(action.Priority(), std::numeric_limits<int>::min());
    auto nothing = action.TriggerAction(true);
    // Finished without a single frame having run, so an empty answer holds up nothing that waits
    // on it.
    EXPECT_TRUE(nothing.IsDone());

    choice.Answer = "NoAdsPromotionWindow";
    auto promotion = action.TriggerAction(false);
    Frames(0.6f);
    std::shared_ptr<NoAdsPromotionWindow> window;
    // The call fills in the window pointer, which the lines below go on to use.
    ASSERT_TRUE(Handler().WindowExists(window));
    EXPECT_FALSE(promotion.IsDone());
    EXPECT_EQ(TextIn(*window, "SafeArea/Body/NotForSale/Text"), "Not for sale in this version");
    Tap(WindowPath(*window, "SafeArea/Body/Ok"));
    Frames(0.4f);
    EXPECT_TRUE(promotion.IsDone());
    EXPECT_EQ(choice.Asked, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace plumerin
