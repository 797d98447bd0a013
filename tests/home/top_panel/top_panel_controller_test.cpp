/*
 * Checks the panel of coin and life counters above the home windows. SetUpTopPanel takes a
 * window's name, shows the counters the settings list for it, hides the others and stops any
 * slide; opening a window leads to the same result. The counters take their values from the
 * fixture's wallet, so the tests change the wallet and read the labels back by path.
 */
#include "home/home_fixture.h"

#include "engine/gui/rect_transform.h"

namespace plumerin {
namespace {

class TopPanelTest : public HomeTest {
protected:
    // An offset from the resting place, so zero means the panel is exactly where it belongs.
    glm::vec3 PanelPlace() const { return RequireNode(Bars(), "TopPanel").GetTransform().LocalPosition(); }
};

// The panel shows what the settings list for the window coming up, and the new top window decides after a close.
TEST_F(TopPanelTest, ShowsTheCountersListedForTheWindowComingUpAndSnapsBackToItsPlace) {
    auto sample = Open<SampleWindow>();
    EXPECT_FALSE(Shown("TopPanel/Coins")) << "a window the settings do not list hides both";
    EXPECT_FALSE(Shown("TopPanel/Lives"));

    TopPanel().PlayHideAnimation();
    // Short enough to catch the panel in the middle of its slide, which the next set-up has to cut
    // off.
    Frames(0.1f);
    EXPECT_NE(PanelPlace(), glm::vec3(0.0f)) << "on its way out";
    TopPanel().SetUpTopPanel("HomeWindow");
    EXPECT_TRUE(Shown("TopPanel/Coins"));
    EXPECT_TRUE(Shown("TopPanel/Lives"));
    EXPECT_EQ(PanelPlace(), glm::vec3(0.0f)) << "a set-up stops the slide at the resting place";

    // Only coins are listed for this window, so the life counter shown a moment ago has to be
    // hidden again.
    TopPanel().SetUpTopPanel("GameWindow");
    EXPECT_TRUE(Shown("TopPanel/Coins"));
    EXPECT_FALSE(Shown("TopPanel/Lives"));

    Detach(Handler().CloseAllWindows(true));
    Frames(0.1f);
    EXPECT_TRUE(Shown("TopPanel/Coins")) << "closing the last window leaves the panel as it was";
    EXPECT_FALSE(Shown("TopPanel/Lives"));
    // Compared by address: it must be this very icon, though the life counter is hidden at this
    // point.
    EXPECT_EQ(TopPanel().GetTopElementIcon(TopPanelElementType::Lives),
              &Require<RectTransform>(Bars(), "TopPanel/Lives/Pill/Icon"))
        << "hidden or not, a counter is a flight's target";
}

TEST_F(TopPanelTest, TheCoinCounterFollowsTheInventoryOnlyWhileShown) {
    // Starts from an empty inventory, so the amounts added below are also the totals.
    wallet.Inventory->Initialize({});
    TopPanel().SetUpTopPanel("HomeWindow");
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 1250);
    EXPECT_EQ(Text("TopPanel/Coins/Pill/Value"), "1250");
    TopPanel().SetUpTopPanel("SampleWindow");
    wallet.Inventory->IncreaseInventoryMember(InventoryType::Coins, 50);
    // The inventory now holds 1300, but the hidden counter keeps its old text.
    EXPECT_EQ(Text("TopPanel/Coins/Pill/Value"), "1250");
    TopPanel().SetUpTopPanel("HomeWindow");
    EXPECT_EQ(Text("TopPanel/Coins/Pill/Value"), "1300") << "refreshed when shown again";
}

// Each state of lives shows its own parts; unlimited lives win whatever the count.
TEST_F(TopPanelTest, TheLivesCounterShowsTheOneStateThatApplies) {
    // Label is compared only when Count is false, so the empty label of the refilling row is not
    // checked.
    struct Case {
        const char* Name;
        int Lives;
        std::optional<TimeSpan> Unlimited;
        bool Count;
        bool Infinite;
        std::string Label;
    };
    const Case cases[] = {
        {"full", 5, std::nullopt, false, false, "FULL"},
        {"refilling", 3, std::nullopt, true, false, ""},
        {"none left", 0, std::nullopt, false, false, "20m 00s"},
        {"unlimited", 2, TimeSpan::FromMinutes(90), false, true, "01h 30m"},
        {"unlimited ran out", 5, TimeSpan::FromMinutes(-1), false, false, "FULL"},
    };
    TopPanel().SetUpTopPanel("HomeWindow");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& data = wallet.Lives->LivesData();
        data.Lives = c.Lives;
        // The last refill lies 10 minutes back, and with no lives left the label reads 20 minutes,
        // so one life takes 30.
        data.LastLifeRefillTime = wallet.Clock->Now - TimeSpan::FromMinutes(10);
        // Minus one minute gives an end time already past, which must count as no unlimited lives;
        // no value means there is no end time at all.
        data.InfiniteLivesEndTime =
            c.Unlimited ? std::optional<DateTime>(wallet.Clock->Now + *c.Unlimited) : std::nullopt;
        // The wallet's data is changed directly, so the counter is told to read it again.
        Require<LivesTopPanelElement>(Bars(), "TopPanel/Lives").UpdateLivesCounter();
        Frame();
        EXPECT_EQ(Shown("TopPanel/Lives/Pill/Value"), c.Count);
        EXPECT_EQ(Shown("TopPanel/Lives/Pill/Infinite"), c.Infinite);
        EXPECT_EQ(Shown("TopPanel/Lives/Pill/Lives"), !c.Count);
        if (c.Count) EXPECT_EQ(Text("TopPanel/Lives/Pill/Value"), std::to_string(c.Lives));
        if (!c.Count) EXPECT_EQ(Text("TopPanel/Lives/Pill/Lives"), c.Label);
    }
}

}  // namespace
}  // namespace plumerin
