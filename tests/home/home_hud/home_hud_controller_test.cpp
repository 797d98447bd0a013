/*
 * Tests the bottom bar of the home screen: which window a tap opens or closes, and when the bar
 * itself is visible. Sample windows take the place of home and shop, so opening and closing is
 * tested without their content. Visibility is tested separately by passing real window names to
 * SetUpHUD.
 */
#include "contracts/level/home_screen.h"
#include "engine/gui/canvas_group.h"
#include "home/home_fixture.h"

namespace plumerin {
namespace {

class SettableLevelScene final : public ILoadedLevelScene {
public:
    bool IsCurrentSceneLoaded() const override { return Loaded; }
    bool Loaded = false;
};

// The sample windows stand in for the home and shop windows.
class HomeHUDTest : public HomeTest {
protected:
    HomeHUDTest() {
        // The base constructor has already built the bars, so HUD() is usable here. Leagues gets
        // no opener on purpose of the first test, which taps it and expects nothing.
        HUD().SetWindowOpener<OtherWindow>(HomeHUDType::Home);
        HUD().SetWindowOpener<SampleWindow>(HomeHUDType::Shop);
    }
    void Switch(HomeHUDType type) {
        Detach(HUD().OpenHudElementWindow(type));
        Frames(0.6f);
    }
    float Alpha() const { return Require<CanvasGroup>(Bars(), "HomeHUD").Alpha; }
};

TEST_F(HomeHUDTest, SwitchesBetweenItsWindowsClosingTheOneLeft) {
    Switch(HomeHUDType::Home);
    EXPECT_EQ(Alpha(), 0.0f) << "no button of the bar belongs to a sample window";
    Switch(HomeHUDType::Shop);
    EXPECT_TRUE(Handler().WindowExists<SampleWindow>());
    EXPECT_FALSE(Handler().WindowExists<OtherWindow>());
    // Drops the entries of the first two switches, so whatever appears from here on comes from the
    // repeated tap or from Leagues.
    journal.clear();
    Switch(HomeHUDType::Shop);
    EXPECT_TRUE(journal.empty()) << "the shop on top again opens and closes nothing";
    Switch(HomeHUDType::Leagues);
    EXPECT_TRUE(journal.empty()) << "a window the bar cannot open yet is left alone";
}

// A shop open when a level ends is closed with every other window; the next tap must open it again, over the home
// window that the level flow opened meanwhile, and leave that one be.
TEST_F(HomeHUDTest, AShopClosedByOtherMeansOpensAgainWithoutClosingHome) {
    Switch(HomeHUDType::Shop);
    // Closes the shop behind the bar's back. If the bar trusted the last type it opened, the next
    // tap on Shop would count as a repeat and do nothing.
    Detach(Handler().CloseAllWindows(true));
    Frames(0.1f);
    Detach(Handler().CreateWindow<OtherWindow>());
    Frames(0.6f);
    Switch(HomeHUDType::Shop);
    EXPECT_TRUE(Handler().WindowExists<SampleWindow>());
    EXPECT_TRUE(Handler().WindowExists<OtherWindow>());
    Switch(HomeHUDType::Home);
    EXPECT_FALSE(Handler().WindowExists<SampleWindow>()) << "going home closes the shop";
}

TEST_F(HomeHUDTest, DuringALevelHomeClosesTheShopAndOpensNothing) {
    auto scene = std::make_shared<SettableLevelScene>();
    container.Bind<ILoadedLevelScene>().FromInstance(scene);
    Switch(HomeHUDType::Shop);
    // Set after the shop is open, through the pointer the test shares with the container, so the
    // bar must ask at the time of the tap.
    scene->Loaded = true;
    Switch(HomeHUDType::Home);
    EXPECT_FALSE(Handler().WindowExists<SampleWindow>());
    EXPECT_FALSE(Handler().WindowExists<OtherWindow>());
}

TEST_F(HomeHUDTest, ShowsOnlyOverItsOwnWindowsWithThatWindowsButtonMarked) {
    HUD().SetUpHUD("ShopWindow");
    Frames(0.3f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Shown("HomeHUD/Shop/Tab"));
    EXPECT_FALSE(Shown("HomeHUD/Home/Tab"));
    // Showing was given 0.3 seconds to reach full alpha; hiding is checked with no frame in
    // between, so it must take effect at once.
    HUD().SetUpHUD("LivesWindow");
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Require<CanvasGroup>(Bars(), "HomeHUD").BlocksRaycasts) << "touches pass through a hidden bar";
}

}  // namespace
}  // namespace plumerin
