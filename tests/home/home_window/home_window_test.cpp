/*
 * Exercises the home screen: its play button, user block, location caption, side bar, offer
 * buttons and feature locks. The fixture binds real name, avatar and frame handlers over the
 * packed profile settings and puts counters in place of the level flow and the vibrations. A test
 * sets saved state or offers first, opens the window, taps by path or lets frames and the scripted
 * clock run, and then reads captions, sprites and visibility from the scene. Fixture and window
 * share the same bound instances, so the order of changing state, opening and running frames
 * decides what a check sees.
 */
#include "coloring/config/coloring_config.h"
#include "coloring/progress/coloring_progress.h"
#include "contracts/level/level_flow.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/haptics/vibrations_player.h"
#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "home/home_fixture.h"
#include "home/home_window/promotion_event_buttons.h"
#include "home/shop/promotion_windows.h"
#include "progression/content_unlock/content_unlock_notifiers.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/progression_fixture.h"
#include "support/scripted_real_time.h"

#include <set>

namespace plumerin {
namespace {

// Counts the plays asked for; the other level signals are not the home screen's to fire.
class PlayCounter final : public ILevelFlowController {
public:
    void FirePlayLevelSignal() override { ++Plays; }
    void FireReturnHomeSignal() override {}
    void FireExitLevelSignal() override {}
    void FireLevelReadySignal() override {}
    void FireLevelStartedSignal() override {}
    void FireLevelFailingSignal() override {}
    void FireReviveLevelAndPlaySignal() override {}
    void FireLevelFailedSignal() override {}
    void FireLevelCompletingSignal() override {}
    void FireLevelSkippedSignal() override {}
    void FireLevelCompletedSignal(bool) override {}
    void FireLevelPausingSignal() override {}
    void FireLevelPausedSignal() override {}
    void FireLevelResumingSignal() override {}
    void FireLevelResumedSignal() override {}
    void FireLevelRestartingSignal() override {}
    void FireLevelRestartedSignal() override {}
    void FireReturnHomeWithoutLivesSignal() override {}
    void FireLevelExitWithResetProgressSignal() override {}
    int Plays = 0;
};

// Counts light feedback alone, so a tap answered with a stronger kind leaves Light at zero and
// fails the play test.
class TapCounter final : public IVibrationsPlayer {
public:
    void LightFeedback() override { ++Light; }
    void MediumFeedback() override {}
    void HeavyFeedback() override {}
    void TripleFeedback() override {}
    int Light = 0;
};

// A feature the test locks by level and date under a kind of its choosing.
class SetNotifier final : public ContentUnlockNotifier {
public:
    // Without a date the feature is locked by its level alone.
    SetNotifier(ContentUnlockNotifierTypes type, int level, std::optional<DateTime> date = {})
        : Kind(type), Level(level), Date(date) {}
    ContentUnlockNotifierTypes Type() const override { return Kind; }
    std::int32_t DetermineUnlockLevelIndex() const override { return Level; }
    std::optional<DateTime> DetermineUnlockDate() const override { return Date; }
    ContentUnlockNotifierTypes Kind;
    int Level;
    std::optional<DateTime> Date;
};

// The shipped profile settings over the real profile services.
class HomeWindowTest : public HomeTest {
protected:
    // The avatar and frame handlers are attached to the wallet's folder before they are
    // initialized. The bindings then hand out the very instances kept in the fixture's fields, so
    // a test that renames the user or picks an avatar through those fields changes what the window
    // reads.
    HomeWindowTest() {
        wallet.Folder.Attach(*avatars);
        wallet.Folder.Attach(*frames);
        avatars->Initialize();
        frames->Initialize();
        container.Bind<UserDataSettings>().FromInstance(profile);
        container.Bind<IUsernameHandler>().FromInstance(username);
        container.Bind<IUserAvatarHandler>().FromInstance(avatars);
        container.Bind<IUserAvatarFrameHandler>().FromInstance(frames);
        container.Bind<ILevelFlowController>().FromInstance(flow);
        container.Bind<IVibrationsPlayer>().FromInstance(taps);
        container.Bind<HomeWindowSettings>().FromInstance(settings);
        // The scheduler belongs to the base fixture. The deleter that does nothing lets the
        // container hold it through a shared pointer without ever deleting it.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        BindHomeWindowServices();
    }

    // Require takes the button's path relative to the window's own object, not the full path from
    // the canvas that Tap needs through WindowPath.
    bool Interactable(const UIWindow& home, std::string_view button) const {
        return Require<Button>(home.Object(), button).IsInteractable();
    }

    // Members are initialized in the order they are declared, so the profile must stay above the
    // three handlers constructed from it.
    std::shared_ptr<UserDataSettings> profile =
        testing::ReadPackedShared<UserDataSettings>("Settings/UserDataSettings.json");
    std::shared_ptr<UsernameHandler> username = std::make_shared<UsernameHandler>(profile);
    std::shared_ptr<UserAvatarHandler> avatars = std::make_shared<UserAvatarHandler>(level, profile);
    std::shared_ptr<UserAvatarFrameHandler> frames = std::make_shared<UserAvatarFrameHandler>(profile);
    std::shared_ptr<PlayCounter> flow = std::make_shared<PlayCounter>();
    std::shared_ptr<TapCounter> taps = std::make_shared<TapCounter>();
    // The 2 is the side bar limit; with the one icon granted on top of it, three icons stay in the
    // side bar test.
    std::shared_ptr<HomeWindowSettings> settings = std::make_shared<HomeWindowSettings>(HomeWindowSettings{2});
};

TEST_F(HomeWindowTest, PlayShowsTheSavedLevelAndAsksTheLevelFlowWithATap) {
    // The saved index is shown as it stands, with nothing added: 7 gives "Level 7".
    level.Saved.currentLevelIndex = 7;
    username->SetCurrentUsername("Plummy");
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_EQ(TextIn(*home, "SafeArea/PlayGroup/Play/Content/Caption"), "Level 7") << "the next level, as saved";
    EXPECT_EQ(TextIn(*home, "SafeArea/Upper/User/Name"), "Plummy");
    EXPECT_EQ(TextIn(*home, "SafeArea/Location"), "");
    // One tap must ask for one play and give one light vibration; a handler connected twice would
    // show up as 2 in either counter.
    Tap(WindowPath(*home, "SafeArea/PlayGroup/Play"));
    EXPECT_EQ(flow->Plays, 1);
    EXPECT_EQ(taps->Light, 1);
    EXPECT_TRUE(Handler().WindowExists<HomeWindow>()) << "whether a level starts is the level flow's to say";
}

// The current location as the test sets it.
class OneLocation final : public IColorableLocationSettingsProvider {
public:
    // Both lookups give the address of the same member whatever id is asked for, so the test can
    // change Current between two openings without binding anything again.
    const ColorableLocationConfigurations* GetCurrentColorableLocationSettings() const override { return &Current; }
    const ColorableLocationConfigurations* GetColorableLocationSettings(const std::string&) const override {
        return &Current;
    }
    int GetLocationIndex(const std::string&) const override { return 0; }
    ColorableLocationConfigurations Current;
};

TEST_F(HomeWindowTest, TheLocationCaptionFallsBackToItsIdWithoutAName) {
    const auto location = std::make_shared<OneLocation>();
    container.Bind<IColorableLocationSettingsProvider>().FromInstance(location);
    // A name made only of blanks counts as no name: a space, a tab and a space show "farm_01",
    // just as the empty name does.
    const struct {
        const char* Name;
        const char* Caption;
    } cases[] = {{"Meadow Farm", "Meadow Farm"}, {"", "farm_01"}, {" \t ", "farm_01"}};
    for (const auto& each : cases) {
        location->Current.ID = "farm_01";
        location->Current.Name = each.Name;
        const auto home = Open<HomeWindow>();
        ASSERT_TRUE(home);
        EXPECT_EQ(TextIn(*home, "SafeArea/Location"), each.Caption) << "name '" << each.Name << "'";
        // Each case needs a window opened after its name was set, so the old one is closed and
        // gets a frame to go before the next round.
        Detach(Handler().CloseAllWindows(true));
        Frame();
    }
}

// The block refreshes when home is on top again, not while a window covers it.
TEST_F(HomeWindowTest, TheUserBlockRefreshesWhenHomeIsOnTopAgain) {
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    // The sample window now covers home, so the three changes that follow must not reach the user
    // block yet.
    Open<SampleWindow>();
    username->SetCurrentUsername("Renamed");
    avatars->ChooseNewAvatar(2);
    frames->ChooseNewAvatarFrame(3);
    EXPECT_NE(TextIn(*home, "SafeArea/Upper/User/Name"), "Renamed");
    // Confirm closes the covering window; the half second lets it go and home come back on top,
    // which is what triggers the refresh.
    Tap("Windows/SampleWindow/Body/Confirm");
    Frames(0.5f);
    EXPECT_EQ(TextIn(*home, "SafeArea/Upper/User/Name"), "Renamed");
    // The avatar is compared with what the handler itself gives for id 2, while the frame is
    // checked against the sprite name that id 3 has in the packed settings.
    EXPECT_EQ(Require<Image>(home->Object(), "SafeArea/Upper/User/Avatar").Sprite(), *avatars->GetAvatarSprite(2));
    EXPECT_EQ(Require<Image>(home->Object(), "SafeArea/Upper/User/Frame").Sprite(), "icons/frame_gold");
}

// A side bar keeps one icon more than the setting says, counting only the icons active when it first shows.
TEST_F(HomeWindowTest, ASideBarHidesTheActiveIconsPastItsLimitOnce) {
    // The source answers each template name with the same text, so the bar is built without any
    // template file.
    TemplateLibrary bars(
        [](std::string_view) -> std::optional<std::string> {
            return R"(<object name="Bar"><SideIconsPanelView icons="A, B, C, D, E, F"/>
                        <object name="A"/><object name="B" active="false"/><object name="C"/>
                        <object name="D"/><object name="E"/><object name="F"/></object>)";
        },
        theme);
    auto bar = registry.Instantiate(bars.Get("Bar"));
    Bars().AddChild(bar);
    // The bar trims its icons when it first shows, so a frame has to pass before they are read.
    Frame();
    std::string shown;
    for (const char* icon : {"A", "B", "C", "D", "E", "F"})
        if (RequireNode(*bar, icon).IsActiveSelf()) shown += icon;
    // The limit is 2 + 1 = 3. The active icons in order are A, C, D, E and F, so A, C and D stay
    // while E and F are hidden. B was inactive from the start: it takes up no place, and it is
    // missing here for that reason and not because of the limit.
    EXPECT_EQ(shown, "ACD");
    RequireNode(*bar, "B").SetActive(true);
    // Switching the bar off and on shows it a second time, now with A, B, C and D active. Four is
    // over the limit of three, yet B must stay, because the trimming happens only on the first
    // show.
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_TRUE(RequireNode(*bar, "B").IsActiveSelf()) << "icons that come later are not limited";
}

// An offer button keeps its place while its offer is on and goes a frame after the window opened otherwise; a tap
// opens the offer's window, and the daily bundle's opens the shop tab.
TEST_F(HomeWindowTest, OfferButtonsShowWhileTheirOfferIsOnAndOpenIt) {
    // The set holds the ids of the offers that are on. It is filled before the window opens, since
    // a button whose offer is off is taken away shortly after the opening.
    offers->On = {std::string(SpecialOfferId(ShopProductType::NoAds)), "StarterPack"};
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    // The two offers in the set keep their buttons, and the other four listed here must be gone.
    for (const auto& [button, shown] : std::vector<std::pair<std::string, bool>>{{"SafeArea/Right/NoAds", true},
                                                                                 {"SafeArea/Left/StarterPack", true},
                                                                                 {"SafeArea/Left/Cupids", false},
                                                                                 {"SafeArea/Right/NewYear", false},
                                                                                 {"SafeArea/Right/SantasOffer", false},
                                                                                 {"SafeArea/Right/DailyBundle", false}})
        EXPECT_EQ(ShownIn(*home, button), shown) << button;
    // The starter pack writes its time with padded numbers and small letters, unlike the "45M 0S"
    // style of OfferCountdownText that the Cupids button uses.
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/StarterPack/Face/Tag/Text"), "04h 59m") << "the pack's time left, counting";
    Tap(WindowPath(*home, "SafeArea/Right/NoAds"));
    Frames(0.6f);
    EXPECT_TRUE(Handler().WindowExists<NoAdsPromotionWindow>());

    // The set is emptied before the signal is raised, so a listener that looks the pack up again
    // already finds it off. Home still lies under the promotion window here, so the button must go
    // even while home is covered.
    offers->On.clear();
    offers->Expired.Raise();
    Frame();
    EXPECT_FALSE(ShownIn(*home, "SafeArea/Left/StarterPack")) << "an expired pack takes its button away";
}

// Two units are shown and the rest is dropped: 29 hours 30 minutes are 1 day, 5 hours and 30
// minutes, hence "1D 5H". The day form starts only past a full day, so exactly one day reads "24H
// 0M". Below an hour the units are minutes and seconds.
TEST(OfferCountdown, DaysThenHoursThenMinutes) {
    for (const auto& [left, text] :
         std::vector<std::pair<TimeSpan, std::string>>{{TimeSpan::FromParts(1, 5, 0, 0, 0), "1D 5H"},
                                                       {TimeSpan::FromParts(0, 29, 30, 0, 0), "1D 5H"},
                                                       {TimeSpan::FromParts(0, 1, 30, 0, 0), "1H 30M"},
                                                       {TimeSpan::FromParts(0, 0, 45, 0, 0), "45M 0S"},
                                                       {TimeSpan::FromParts(1, 0, 0, 0, 0), "24H 0M"}})
        EXPECT_EQ(OfferCountdownText(left), text);
}

// The Cupids button counts to its offer's end by the real clock and goes when it comes.
TEST_F(HomeWindowTest, TheCupidsButtonCountsDownAndGoesAtTheEnd) {
    offers->On = {std::string(SpecialOfferId(ShopProductType::CupidsOffer))};
    // The time left is set before the opening, and the window counts it against the scripted
    // clock, which moves only when the test moves it.
    offers->CupidsLeft = TimeSpan::FromMinutes(45);
    const auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/Cupids/Face/Tag/Text"), "45M 0S");
    // 45 minutes less 44 leave exactly one. The frames that follow run for a little over a second
    // so that the label gets its next update.
    realTime->Now += TimeSpan::FromMinutes(44);
    Frames(1.1f);
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/Cupids/Face/Tag/Text"), "1M 0S");
    // Two more minutes pass the end by one. No expiry signal is raised here, so the button has to
    // notice the end from the clock.
    realTime->Now += TimeSpan::FromMinutes(2);
    Frames(1.1f);
    EXPECT_FALSE(ShownIn(*home, "SafeArea/Left/Cupids"));
}

// A closed feature's button wears the padlock and tells the level it opens at while the player is below it, and
// only a date that still lies ahead; it cannot be tapped. The nearest level-locked feature is the one announced.
TEST_F(HomeWindowTest, AClosedFeatureShowsItsLevelAndDateLocked) {
    // From level 9 the starter pack at 14 is 5 levels away and Cupids at 12 is 3 away, so only
    // Cupids is announced, with both its level and its date.
    level.Saved.currentLevelIndex = 9;
    notifiers = {std::make_shared<SetNotifier>(ContentUnlockNotifierTypes::StarterPack, 14),
                 std::make_shared<SetNotifier>(ContentUnlockNotifierTypes::CupidsOffer, 12,
                                               realTime->Now + TimeSpan::FromDays(4))};
    auto home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(ShownIn(*home, "SafeArea/Left/StarterPack")) << "not the nearest";
    EXPECT_TRUE(ShownIn(*home, "SafeArea/Left/Cupids"));
    EXPECT_TRUE(ShownIn(*home, "SafeArea/Left/Cupids/Face/Tile/Padlock"));
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/Cupids/Face/UnlockLevel/Text"), "Level 12");
    EXPECT_TRUE(ShownIn(*home, "SafeArea/Left/Cupids/Face/UnlockDate")) << "locked by level and date at once";
    // The date shown is the scripted clock's present day plus the four days given to the notifier,
    // so this text depends on the fixture's starting date.
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/Cupids/Face/UnlockDate/Text"), "Mar 14");
    EXPECT_FALSE(Interactable(*home, "SafeArea/Left/Cupids"));
    // The tile is tinted to half brightness with full opacity, so a locked feature looks grey and
    // not transparent.
    EXPECT_EQ(Require<Image>(home->Object(), "SafeArea/Left/Cupids/Face/Tile").Color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // The level is changed between two openings, and the half second lets the first window finish
    // closing before the second is opened.
    Detach(Handler().CloseAllWindows(false));
    Frames(0.5f);

    // Level 12 is no longer below 12, so Cupids loses its level label but keeps its date, which is
    // still four days ahead. The starter pack at 14 is now the nearest feature locked by level and
    // takes over the announcement.
    level.Saved.currentLevelIndex = 12;
    home = Open<HomeWindow>();
    ASSERT_TRUE(home);
    EXPECT_TRUE(ShownIn(*home, "SafeArea/Left/StarterPack/Face/UnlockLevel")) << "now the nearest by level";
    EXPECT_FALSE(ShownIn(*home, "SafeArea/Left/Cupids/Face/UnlockLevel")) << "its level is reached";
    EXPECT_EQ(TextIn(*home, "SafeArea/Left/Cupids/Face/UnlockDate/Text"), "Mar 14");
}

}  // namespace
}  // namespace plumerin
