/*
 * Drives the house ads provider through loading, showing, closing and paying, on panels reduced to
 * the nodes it looks for. The provider posts its events to a main-thread queue; the fixture's
 * Frame drains that queue and then runs the GUI frame, and Record turns each event into a line of
 * text. Tests therefore make a call, run frames and compare the whole list. Full-screen ads must
 * be cached before they are shown, while a banner loads itself when asked for.
 */
#include "engine/services/ads/house_ads_provider.h"

#include "engine/async/main_thread_queue.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/services/analytics/event_providers.h"

#include "engine/gui/gui_fixture.h"

namespace plumerin {
namespace {

constexpr std::array<AdType, 3> Types{AdType::Interstitial, AdType::Banner, AdType::RewardedVideo};

// The house panels in miniature: the node names the provider binds to, on a canvas; every event is written down
// as "Type.Event" in the order the main loop delivers it.
class HouseAdsTest : public GuiTest {
protected:
    HouseAdsTest() {
        // One body serves both full-screen panels; just the root name differs, and Count and Close
        // find a panel by it.
        const std::string panel =
            R"(<RectTransform stretch="true"/><object name="SafeArea"><RectTransform stretch="true"/>
            <object name="Popup"><RectTransform stretch="true"/><object name="Frame"><RectTransform size="300 300"/>
              <object name="Close"><RectTransform size="64 64"/><Image/><Button/></object></object></object>
            <object name="Countdown"><RectTransform size="100 40"/><Label text=""/></object></object>)";
        files["Ads/HouseRewarded"] = "<object name=\"HouseRewarded\">" + panel + "</object>";
        files["Ads/HouseInterstitial"] = "<object name=\"HouseInterstitial\">" + panel + "</object>";
        files["Ads/HouseBanner"] = R"(<object name="HouseBanner"><RectTransform size="540 76"/><Button/></object>)";
        Build(R"(<object name="Screen"><Canvas/><RectTransform stretch="true"/></object>)");
    }
    // A panel still up ends with the world and posts its closing, so the queue must still be there.
    ~HouseAdsTest() override { world.Shutdown(); }

    // With initialize set, the provider comes back ready and the log empty, so a test sees what
    // its own calls cause. Recording starts before Initialize so that a test starting
    // uninitialised misses nothing.
    std::shared_ptr<HouseAdsProvider> Provider(HouseAdsSettings::Mode mode, bool initialize = true) {
        auto ads = std::make_shared<HouseAdsProvider>(
            HouseAdsSettings{.Fill = mode},
            HouseAdsServices{scheduler, queue, *library, registry, [this] { return root; }, nullptr});
        Record(*ads);
        if (initialize) {
            ads->Initialize("key", AllAdTypes);
            // Delivers the Initialized event, which the next line then drops from the log.
            Frame();
            events.clear();
        }
        return ads;
    }
    void Record(HouseAdsProvider& ads) {
        connections.Add(ads.Callbacks.OnInitialized.Connect([this] { events.push_back("Initialized"); }));
        for (const auto type : Types) {
            auto& callbacks = ads.Callbacks.Of(type);
            // Gives labels such as "Banner.Loaded", made of the type's name and the event's.
            const auto name = EnumName(type) + ".";
            const std::pair<Event<>*, const char*> all[] = {
                {&callbacks.OnLoaded, "Loaded"},   {&callbacks.OnFailedToLoad, "FailedToLoad"},
                {&callbacks.OnShown, "Shown"},     {&callbacks.OnShowFailed, "ShowFailed"},
                {&callbacks.OnClosed, "Closed"},   {&callbacks.OnFinished, "Finished"},
                {&callbacks.OnClicked, "Clicked"}, {&callbacks.OnExpired, "Expired"}};
            for (const auto& [event, text] : all)
                connections.Add(event->Connect([this, label = name + text] { events.push_back(label); }));
        }
        connections.Add(ads.RevenuePaid.Connect([this](const AdRevenue& revenue) { revenues.push_back(revenue); }));
    }
    // The main loop's turn: what was queued is delivered, then the frame runs.
    void Frame() {
        // Draining first means that events posted during this frame are seen in the next one. A
        // test that has just made a call needs one Frame to see its event.
        queue.Drain();
        GuiTest::Frame();
    }
    void Seconds(float seconds) {
        // Adding up float steps may give one frame more or less, so the tests stay well away from
        // exact limits such as two seconds.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    int Count(std::string_view name) const {
        int found = 0;
        // Looks at direct children of the root, where panels are placed; each match adds one.
        for (const auto& child : root->Children()) found += child->Name() == name;
        return found;
    }
    SceneObject& Close(std::string_view panel) {
        // Finds the button's node even while it is inactive, which the tests of the hidden button
        // rely on.
        return RequireNode(*root, std::string(panel) + "/" + std::string(HouseAdsProvider::CloseButton));
    }

    MainThreadQueue queue;
    std::vector<std::string> events;
    std::vector<AdRevenue> revenues;
    ConnectionGroup connections;
};

using Events = std::vector<std::string>;

TEST_F(HouseAdsTest, NothingIsRaisedInsideTheCallAndCachingWaitsForInitialisation) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill, false);
    // Asked too early, this request is held back and not lost: it is met after initialisation
    // without a second call.
    ads->Cache(AdTypeMask(AdType::RewardedVideo));
    EXPECT_FALSE(ads->IsLoaded(AdType::RewardedVideo));
    ads->Initialize("key", AllAdTypes);
    // A repeated Initialize must not lead to a second report.
    ads->Initialize("key", AllAdTypes);
    EXPECT_TRUE(events.empty()) << "events wait for the main loop";
    // Two turns, so that work queued while the first is being delivered is delivered as well.
    Frame();
    Frame();
    EXPECT_EQ(events, (Events{"Initialized", "RewardedVideo.Loaded"})) << "one report, then the early request";
    EXPECT_TRUE(ads->IsLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(ads->IsLoaded(AdType::Interstitial));
}

// Each outcome of a full-screen show, watched, closed early or never loaded, ends in ShowFailed or Shown...Closed.
TEST_F(HouseAdsTest, EveryFullScreenShowEndsInOneOfTheTwoWays) {
    // Each row gives the mode, the moment of closing and the complete list of events, so a surplus
    // event fails it as surely as a missing one.
    struct Case {
        const char* Name;
        HouseAdsSettings::Mode Mode;
        AdType Type;
        float CloseAt;  // seconds; negative: never pressed
        Events Expected;
        // Revenue belongs to the showing, not to watching to the end: an ad closed early still
        // pays once, a failed show pays nothing.
        std::size_t Revenues;
    };
    using enum HouseAdsSettings::Mode;
    // Finished belongs to a rewarded video watched to its end. An interstitial closes without it
    // even after its full time.
    const Case cases[] = {
        {"rewarded watched",
         Fill,
         AdType::RewardedVideo,
         -1,
         {"RewardedVideo.Loaded", "RewardedVideo.Shown", "RewardedVideo.Finished", "RewardedVideo.Closed"},
         1},
        {"rewarded closed early",
         Fill,
         AdType::RewardedVideo,
         2.5f,
         {"RewardedVideo.Loaded", "RewardedVideo.Shown", "RewardedVideo.Closed"},
         1},
        {"interstitial to its end",
         Fill,
         AdType::Interstitial,
         -1,
         {"Interstitial.Loaded", "Interstitial.Shown", "Interstitial.Closed"},
         1},
        {"interstitial closed",
         Fill,
         AdType::Interstitial,
         2.5f,
         {"Interstitial.Loaded", "Interstitial.Shown", "Interstitial.Closed"},
         1},
        {"no fill", NoFill, AdType::RewardedVideo, -1, {"RewardedVideo.FailedToLoad", "RewardedVideo.ShowFailed"}, 0},
        {"failing", Fail, AdType::Interstitial, -1, {"Interstitial.Loaded", "Interstitial.ShowFailed"}, 0},
    };
    for (const auto& test : cases) {
        events.clear();
        revenues.clear();
        auto ads = Provider(test.Mode);
        ads->Cache(AdTypeMask(test.Type));
        // Delivers the result of the load, so that Show finds the ad ready or knows that there is
        // none.
        Frame();
        const auto style = test.Type == AdType::RewardedVideo ? ShowStyle::RewardedVideo : ShowStyle::Interstitial;
        // The return value tells whether a display began. In Fail mode the ad loads and the show
        // then refuses it.
        EXPECT_EQ(ads->Show(style, "test"), test.Mode == Fill) << test.Name;
        EXPECT_FALSE(ads->IsLoaded(test.Type)) << test.Name << ": the show took the ad";
        const auto panel = test.Type == AdType::RewardedVideo ? "HouseRewarded" : "HouseInterstitial";
        if (test.CloseAt >= 0) {
            // 2.5 seconds is past the two seconds after which an interstitial can be closed, and
            // short of the ad's end.
            Seconds(test.CloseAt);
            Require<Button>(*root, std::string(panel) + "/" + std::string(HouseAdsProvider::CloseButton)).Click();
        }
        // Long enough for an untouched ad to run out. After an early close it also gives a late
        // Finished or a second Closed the time to show up.
        Seconds(6.0f);
        EXPECT_EQ(events, test.Expected) << test.Name;
        EXPECT_EQ(revenues.size(), test.Revenues) << test.Name;
        EXPECT_EQ(Count(panel), 0) << test.Name << ": the panel goes with the ad";
        // Drops the connections while this provider still exists; the next case records a provider
        // of its own.
        connections.Clear();
    }
}

TEST_F(HouseAdsTest, AnInterstitialIsClosableOnlyAfterTwoSecondsAndCountsDown) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill);
    ads->Cache(AdTypeMask(AdType::Interstitial));
    Frame();
    ads->Show(ShowStyle::Interstitial, "level_end");
    // The button is hidden from the moment the panel appears, before any frame has run.
    EXPECT_FALSE(Close("HouseInterstitial").IsActiveSelf());
    EXPECT_EQ(Require<Label>(*root, "HouseInterstitial/" + std::string(HouseAdsProvider::CountdownLabel)).Text(), "5");
    // 1.5 seconds lie before the limit of two and the 2.5 reached below lie after it, so both
    // sides are checked.
    Seconds(1.5f);
    EXPECT_FALSE(Close("HouseInterstitial").IsActiveSelf());
    Seconds(1.0f);
    EXPECT_TRUE(Close("HouseInterstitial").IsActiveSelf());
    // After 2.5 of 5 seconds, 2.5 remain, and the label rounds up to 3.
    EXPECT_EQ(Require<Label>(*root, "HouseInterstitial/" + std::string(HouseAdsProvider::CountdownLabel)).Text(), "3");
}

// A second show during a display fails on its own and leaves the first to end as it would; caching still works.
TEST_F(HouseAdsTest, ASecondShowDuringADisplayFailsAloneAndCachingGoesOn) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill);
    // Both types are asked for in one mask. The loads are reported with the interstitial first,
    // whatever the order written here.
    ads->Cache(AdTypeMask(AdType::RewardedVideo) | AdTypeMask(AdType::Interstitial));
    Frame();
    ads->Show(ShowStyle::RewardedVideo, "revive");
    // The interstitial is loaded, so what refuses it is the display already running. It stays
    // loaded for a later show.
    EXPECT_FALSE(ads->Show(ShowStyle::Interstitial, "level_end"));
    EXPECT_FALSE(ads->Show(ShowStyle::RewardedVideo, "revive"));
    // The first show used up the rewarded ad, so this loads a new one while the old one is still
    // on screen.
    ads->Cache(AdTypeMask(AdType::RewardedVideo));
    Frame();
    EXPECT_TRUE(ads->IsLoaded(AdType::RewardedVideo)) << "cached during the display";
    EXPECT_TRUE(ads->IsLoaded(AdType::Interstitial)) << "the refused show took nothing";
    Seconds(6.0f);
    // Both refusals are logged between Shown and Finished, and the first display still gets its
    // own two closing events.
    EXPECT_EQ(events, (Events{"Interstitial.Loaded", "RewardedVideo.Loaded", "RewardedVideo.Shown",
                              "Interstitial.ShowFailed", "RewardedVideo.ShowFailed", "RewardedVideo.Loaded",
                              "RewardedVideo.Finished", "RewardedVideo.Closed"}));
    EXPECT_EQ(Count("HouseRewarded"), 0);
}

TEST_F(HouseAdsTest, TheBannerAppearsOnceLoadedAndComesBackAfterDestroy) {
    auto ads = Provider(HouseAdsSettings::Mode::Fill);
    ads->Show(ShowStyle::BannerBottom, "level");
    // Asking twice before the load completes must give one banner and one Loaded event.
    ads->Show(ShowStyle::BannerBottom, "level");
    EXPECT_FALSE(ads->IsBannerShown()) << "not loaded yet";
    Frame();
    ASSERT_TRUE(ads->IsBannerShown());
    // The banner is already up, so this must add neither a panel nor an event.
    ads->Show(ShowStyle::BannerBottom, "level");
    Frame();
    EXPECT_EQ(Count("HouseBanner"), 1) << "repeats are harmless";
    auto* banner = root->FindChild("HouseBanner");
    // The vertical axis runs downwards: an anchor of 1 is the bottom edge, 0 the top.
    EXPECT_EQ(banner->GetComponent<RectTransform>()->AnchorMin().y, 1.0f) << "at the bottom";
    Require<Button>(*banner, "").Click();

    // Destroying twice and hiding what is gone must pass quietly; the event list at the end shows
    // nothing for them.
    ads->Destroy(AdType::Banner);
    ads->Destroy(AdType::Banner);
    ads->Hide(AdType::Banner);
    // Node removal waits for the end of a frame, so the count is taken after one.
    Frame();
    EXPECT_EQ(Count("HouseBanner"), 0);
    // Destroy gave up the loaded banner, so this show loads again, which accounts for the second
    // Loaded below.
    ads->Show(ShowStyle::BannerTop, "level");
    Frame();
    ASSERT_TRUE(ads->IsBannerShown()) << "showable again after destroy";
    EXPECT_EQ(root->FindChild("HouseBanner")->GetComponent<RectTransform>()->AnchorMin().y, 0.0f) << "at the top";
    // Hiding takes effect inside the call, and for a banner no Closed event follows.
    ads->Hide(AdType::Banner);
    EXPECT_FALSE(ads->IsBannerShown());
    Frame();
    EXPECT_EQ(events, (Events{"Banner.Loaded", "Banner.Shown", "Banner.Clicked", "Banner.Loaded", "Banner.Shown"}));
    // One payment for each of the two showings; the repeated calls earned nothing.
    EXPECT_EQ(revenues.size(), 2u);
    EXPECT_EQ(revenues[0].AdType, "Banner");
    EXPECT_EQ(revenues[0].Placement, "level");
}

TEST_F(HouseAdsTest, WithoutFillOrWhenFailingNoBannerShows) {
    for (const auto mode : {HouseAdsSettings::Mode::NoFill, HouseAdsSettings::Mode::Fail}) {
        auto ads = Provider(mode);
        ads->Show(ShowStyle::BannerTop, "level");
        // Leaves plenty of turns for a banner that should not come, since a single frame might
        // just be too early.
        Seconds(1.0f);
        EXPECT_FALSE(ads->IsBannerShown());
        EXPECT_EQ(Count("HouseBanner"), 0);
    }
}

// An analytics outlet that keeps the names in order but the parameters of the last event alone.
// User details are ignored.
struct LoggedEvents final : IAnalyticsProvider {
    void LogEvent(std::string_view name, const AnalyticsValues& parameters) override {
        Names.emplace_back(name);
        Last = parameters;
    }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    std::vector<std::string> Names;
    AnalyticsValues Last;
};

TEST_F(HouseAdsTest, TheEventLogWritesToItsOutlet) {
    // Declared before the provider that holds its address, so it outlives it.
    LoggedEvents log;
    auto ads = std::make_shared<HouseAdsProvider>(
        HouseAdsSettings{}, HouseAdsServices{scheduler, queue, *library, registry, [this] { return root; }, &log});
    // Works without Initialize, and the outlet is checked without running a frame: logging is
    // passed on inside the call, unlike the ad events.
    ads->LogEvent("level_start", AnalyticsValues{{"level_number", std::string("3")}});
    EXPECT_EQ(log.Names, (std::vector<std::string>{"level_start"}));
    EXPECT_EQ(log.Last, (AnalyticsValues{{"level_number", std::string("3")}}));
}

}  // namespace
}  // namespace plumerin
