/*
 * Exercises the window that shows a player's lives, sells a refill for coins and offers a one-time
 * free refill on closing, together with the home action that opens it. Tests write the lives data
 * directly, open the window, tap controls by path, and check both the views and the data behind
 * them. Most outcomes follow from three inputs: the number of lives, the end of unlimited lives,
 * and whether the free refill was already claimed. The claimed flag and the coins outlast a closed
 * window within a test, and two tests build on that.
 */
#include "home/home_fixture.h"

#include "engine/gui/rect_transform.h"

namespace plumerin {
namespace {

constexpr std::string_view Content = "SafeArea/Popup/Frame/Content";

class LivesWindowTest : public HomeTest {
protected:
    // The inventory starts empty, so the player has no coins until a test adds some.
    LivesWindowTest() { wallet.Inventory->Initialize({}); }

    // Overwrites the lives, the last refill time and the end of unlimited lives, but leaves the
    // claimed flag alone. The last refill is put 10 minutes back, so 20 of the 30 minutes remain.
    // A negative span gives unlimited lives that have already run out.
    void SetLives(int lives, std::optional<TimeSpan> unlimited = std::nullopt) {
        auto& data = wallet.Lives->LivesData();
        data.Lives = lives;
        data.LastLifeRefillTime = wallet.Clock->Now - TimeSpan::FromMinutes(10);
        data.InfiniteLivesEndTime = unlimited ? std::optional<DateTime>(wallet.Clock->Now + *unlimited) : std::nullopt;
    }
    // Joins the names of the views on show, so two views at once or none at all fail the
    // comparison as surely as the wrong one.
    std::string Shown(const UIWindow& window) const {
        std::string views;
        for (const char* view : {"Full", "Empty", "Refilling", "Infinite"})
            if (ShownIn(window, std::string(Content) + "/Views/" + view)) views += view;
        return views;
    }
    // The heart nodes are named from 1 to 5, hence the loop that does not start at zero.
    int FilledHearts(const UIWindow& window) const {
        int filled = 0;
        for (int i = 1; i <= 5; ++i)
            filled += ShownIn(window, std::string(Content) + "/Lives/Row/" + std::to_string(i) + "/Full") ? 1 : 0;
        return filled;
    }
    // Takes a path inside the given window and hides the fixture's own Tap, which is why that one
    // is called by its qualified name. The frames afterwards give openings, closings and flights
    // time to play.
    void Tap(const UIWindow& window, std::string_view path) {
        HomeTest::Tap(WindowPath(window, path));
        Frames(0.4f);
    }
};

// Maximum 5, 100 coins a life, the running refill 10 of its 30 minutes in.
TEST_F(LivesWindowTest, ShowsTheStateOfLivesWithItsCountdownAndTheRefillOffer) {
    struct Case {
        const char* Name;
        int Lives;
        std::optional<TimeSpan> Unlimited;
        std::string View;
        std::string Header;
        bool Row;
        int Hearts;
        bool Refill;
        std::string Cost;
        std::string Amount;
    };
    // The price is 100 for each missing life: with 2 of 5 left, 3 are missing, which gives "300"
    // and "+3". In the last case the unlimited lives ended 5 seconds ago though their end time is
    // still set, so the one normal life counts again: 4 missing, "400".
    const Case cases[] = {
        {"refilling", 2, std::nullopt, "Refilling", "More Lives", true, 2, true, "300", "+3"},
        {"none left", 0, std::nullopt, "Empty", "Out of Lives", true, 0, true, "500", "+5"},
        {"full", 5, std::nullopt, "Full", "", true, 5, false, "", ""},
        {"unlimited", 1, TimeSpan::FromMinutes(45), "Infinite", "Unlimited Lives", false, 0, false, "", ""},
        {"unlimited ran out, not yet cleared", 1, TimeSpan::FromSeconds(-5), "Refilling", "More Lives", true, 1, true,
         "400", "+4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetLives(c.Lives, c.Unlimited);
        const auto window = Open<LivesWindow>();
        ASSERT_TRUE(window);
        EXPECT_EQ(Shown(*window), c.View);
        // An empty header in a case means the title must be hidden, not shown with an empty text.
        EXPECT_EQ(ShownIn(*window, "SafeArea/Popup/Frame/Title"), !c.Header.empty());
        if (!c.Header.empty()) EXPECT_EQ(TextIn(*window, "SafeArea/Popup/Frame/Title"), c.Header);
        EXPECT_EQ(ShownIn(*window, std::string(Content) + "/Lives"), c.Row);
        if (c.Row) EXPECT_EQ(FilledHearts(*window), c.Hearts);
        EXPECT_EQ(ShownIn(*window, std::string(Content) + "/Refill"), c.Refill);
        if (c.Refill) {
            EXPECT_EQ(TextIn(*window, std::string(Content) + "/Refill/Buy/Content/Cost/Value"), c.Cost);
            EXPECT_EQ(TextIn(*window, std::string(Content) + "/Refill/Buy/Content/Amount/Value"), c.Amount);
            // 30 minutes less the 10 already gone are 20, and the countdown has started by the
            // time it is read.
            EXPECT_EQ(TextIn(*window, std::string(Content) + "/Refill/Timer"), "19m 59s");
        }
        if (c.View == "Infinite") EXPECT_EQ(TextIn(*window, std::string(Content) + "/Views/Infinite/Timer"), "44m 59s");
        Detach(Handler().CloseAllWindows(true));
        Frames(0.1f);
    }
}

TEST_F(LivesWindowTest, FollowsARefillWhileOpen) {
    SetLives(0);
    const auto window = Open<LivesWindow>();
    // No frame runs between the refill and the checks, so the window must follow the change at
    // once.
    wallet.Lives->RefillLive(1);
    EXPECT_EQ(Shown(*window), "Refilling");
    EXPECT_EQ(FilledHearts(*window), 1);
}

// The close control offers the one-time refill only to a player with no life, no unlimited lives and the refill
// never taken; unlimited lives must close at once, since the refill would end them.
TEST_F(LivesWindowTest, TheCloseControlOffersTheRefillOnlyWhenNothingElseIsLeft) {
    struct Case {
        const char* Name;
        int Lives;
        bool Claimed;
        std::optional<TimeSpan> Unlimited;
        bool Offers;
    };
    const Case cases[] = {
        {"no life", 0, false, std::nullopt, true},
        {"a life left", 1, false, std::nullopt, false},
        {"refill taken before", 0, true, std::nullopt, false},
        {"unlimited lives running", 0, false, TimeSpan::FromMinutes(30), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetLives(c.Lives, c.Unlimited);
        // SetLives does not touch this flag, so it is set in each case; otherwise the "taken
        // before" case would carry over into the next one.
        wallet.Lives->LivesData().NotificationRewardClaimed = c.Claimed;
        const auto window = Open<LivesWindow>();
        ASSERT_TRUE(window);
        Tap(*window, "SafeArea/Popup/Frame/Close");
        // The window staying open after the cross is the sign of the offer; in the other cases the
        // same tap must have closed it.
        EXPECT_EQ(Handler().WindowExists<LivesWindow>(), c.Offers);
        if (c.Offers) EXPECT_TRUE(ShownIn(*window, "SafeArea/Offer"));
        EXPECT_EQ(wallet.Lives->LivesData().InfiniteLivesEndTime.has_value(), c.Unlimited.has_value());
        Detach(Handler().CloseAllWindows(true));
        Frames(0.1f);
    }
}

TEST_F(LivesWindowTest, TakingTheOfferSwitchesTheReminderOnRefillsOnceAndCloses) {
    SetLives(0);
    auto window = Open<LivesWindow>();
    Tap(*window, "SafeArea/Popup/Frame/Close");
    Tap(*window, "SafeArea/Offer/Body/TurnOn");
    EXPECT_FALSE(Handler().WindowExists<LivesWindow>());
    // The whole list is compared, so a second switch or one for another reminder would fail as
    // well.
    EXPECT_EQ(switches->Switched, std::vector<std::string>{"LivesFull on"});
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_TRUE(wallet.Lives->LivesData().NotificationRewardClaimed);
    // Reads the stored file and not the object in memory, since a flag that was not saved would
    // let the refill be taken again after a restart.
    EXPECT_NE(wallet.Folder.Read("LivesData.json").find("\"NotificationRewardClaimed\":true"), std::string::npos)
        << "saved with the refill";

    // The lives go back to none while the claimed flag stays set, so only that flag can make the
    // cross close the window now.
    SetLives(0);
    window = Open<LivesWindow>();
    Tap(*window, "SafeArea/Popup/Frame/Close");
    EXPECT_FALSE(Handler().WindowExists<LivesWindow>()) << "afterwards it closes even with no life";
}

TEST_F(LivesWindowTest, BuyingFillsTheLivesAndFliesThemToTheTopPanelOrClosesWhenCoinsAreShort) {
    SetLives(2);
    auto window = Open<LivesWindow>();
    Tap(*window, std::string(Content) + "/Refill/Buy");
    EXPECT_FALSE(Handler().WindowExists<LivesWindow>()) << "too few coins";
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 2);
    EXPECT_TRUE(flights->Requested.empty());

    // Three missing lives cost 300, so 350 coins leave 50.
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 350);
    window = Open<LivesWindow>();
    Tap(*window, std::string(Content) + "/Refill/Buy");
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5);
    EXPECT_EQ(wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins), 50);
    EXPECT_EQ(Shown(*window), "Full");
    EXPECT_EQ(flights->Requested, std::vector<std::string>{"Lives"});
    EXPECT_TRUE(ShownIn(*window, "SafeArea/Glow"));
    // The glow lasts as long as the lives are in flight, and the test decides when they land.
    flights->Land();
    EXPECT_FALSE(ShownIn(*window, "SafeArea/Glow"));
}

// The last home pop-up: only with no life at all, and done once its window has closed.
TEST_F(LivesWindowTest, TheHomeActionOpensTheWindowOnlyWithNoLifeAndEndsWhenItCloses) {
    OpenLivesWindowActionByPriority action(Handler(), *wallet.Lives);
    EXPECT_EQ(action.Priority(), std::numeric_limits<int>::max());
    SetLives(1);
    EXPECT_FALSE(action.CanBeTriggered());
    SetLives(0, TimeSpan::FromMinutes(5));
    EXPECT_FALSE(action.CanBeTriggered()) << "unlimited lives count as a life";
    SetLives(0);
    ASSERT_TRUE(action.CanBeTriggered());
    // The returned task stands for the whole visit to the window, so it must be kept and is
    // finished only after the window has closed.
    auto run = action.TriggerAction(false);
    Frames(0.5f);
    std::shared_ptr<LivesWindow> window;
    ASSERT_TRUE(Handler().WindowExists(window));
    EXPECT_FALSE(run.IsDone());
    // With no life and the refill unclaimed, the first cross only brings up the offer; the second
    // one, on the offer itself, closes the window.
    Tap(*window, "SafeArea/Popup/Frame/Close");
    Tap(*window, "SafeArea/Offer/Popup/Frame/Close");
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(wallet.Lives->LivesData().Lives, 5) << "the offer's own cross takes the refill without the reminder";
    EXPECT_TRUE(switches->Switched.empty());
}

}  // namespace
}  // namespace plumerin
