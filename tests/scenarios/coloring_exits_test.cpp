// The ways a colouring visit can end other than the plain one: a saved location the list no longer holds, a
// location that cannot be built, the last coin that also completes a location, the last location of all, Play
// tapped while the camera turns to the location, and a game killed in the middle of a hold.
#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/spending/coins_spending.h"
#include "engine/base/record.h"
#include "engine/di/signal_bus.h"
#include "scenarios/playtest_fixture.h"
#include "support/packed_records.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {
namespace {

class ColoringExitsTest : public PlaytestTest {
protected:
    ColoringExitsTest()
        : _list(testing::ReadPackedShared<ColorableLocationsConfig>("Settings/ColorableLocationsConfig.json")->Info),
          _override(std::filesystem::temp_directory_path() /
                    ("plumerin-coloring-override-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                     std::to_string(::getpid()))) {
        std::filesystem::remove_all(_override);
    }
    ~ColoringExitsTest() override {
        driver.reset();
        std::filesystem::remove_all(_override);
    }

    const std::vector<ColorableLocationConfigurations>& Locations() const {
        return _list.ColorableLocationConfigurations;
    }
    // The real locations, placeholder left out.
    std::vector<const ColorableLocationConfigurations*> RealLocations() const {
        std::vector<const ColorableLocationConfigurations*> real;
        for (const auto& location : Locations())
            if (!location.IsPlaceholder) real.push_back(&location);
        return real;
    }
    // Back home after a won level with that many location coins.
    PlaytestOptions WonWith(float coins) {
        ReturningWithNoticesSeen(12);
        HomePopUpsSeen();
        WriteSave("LastLevelStateSavedInfo.json", R"({"LevelStateInfo": 3})");
        WriteSave("UserDataSavedInfo.json",
                  nlohmann::json{{"LocationCoins", coins}, {"UsernamePopupShown", true}}.dump());
        auto options = Options();
        if (std::filesystem::exists(_override)) options.AssetsOverride = _override;
        return options;
    }
    // Every location before `current` coloured, and `current` coloured but for `left` coins of its last object (or
    // all of its price, when that is less); the coins left to pay.
    float ColouredUpTo(std::size_t current, float left) const {
        ColorableLocationsProgressInfo progress;
        const auto real = RealLocations();
        for (std::size_t index = 0; index <= current; ++index) {
            auto location = std::make_shared<ColorableLocationProgressInfo>();
            location->ID = real[index]->ID;
            const auto& objects = real[index]->ColorableObjectsConfigurations;
            for (std::size_t object = 0; object < objects.size(); ++object) {
                const float price = objects[object].CompletionPaymentAmount;
                const bool last = index == current && object + 1 == objects.size();
                if (last) left = std::min(left, price);
                location->ColorableObjectProgressInfos.push_back(std::make_shared<ColorableObjectProgressInfo>(
                    ColorableObjectProgressInfo{.ID = objects[object].ID,
                                                .CurrentPaidAmount = last ? price - left : price,
                                                .CompletionAmount = price}));
            }
            progress.SavedProgressInfos.push_back(location);
            if (index < current) progress.CompletedLocations.push_back(real[index]->ID);
        }
        WriteSave("ColorableLocationsProgressInfo.json", ToJson(progress));
        WriteSave("CurrentColorableLocationInfo.json", ToJson(CurrentColorableLocationInfo{.ID = real[current]->ID}));
        return left;
    }
    // Ticks of exactly 10 coins, past any price (the debug speed, kept in its save), so the last coin lands
    // exactly on the last price rather than a float remainder short of it.
    void TicksOfTen() const { WriteSave("LocationCoinsSpendingSavedInfo.json", R"({"DebugSpeedEnabled": true})"); }
    // A packed file replaced for this test's launches.
    void Override(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((_override / file).parent_path());
        std::ofstream(_override / file) << text;
    }

    nlohmann::json After(double seconds) {
        Send("wait " + std::to_string(seconds));
        return Send("state");
    }
    static std::string Top(const nlohmann::json& state) {
        return state["windows"].empty() ? std::string() : state["windows"].back().get<std::string>();
    }
    // That window on top and taking input.
    bool AwaitTop(const std::string& window) { return Send("await " + window)["ok"].get<bool>(); }
    // Home on top and taking input, with no loading window left under it.
    static bool HomeTakesInput(const nlohmann::json& state) {
        return Top(state) == "HomeWindow" && !state["blocked"] && !Shows(state, "LoadingProgressWindow") &&
               !Shows(state, "LoadingWindow");
    }
    // Colours while the colouring window stands and closes the pop-ups that follow, until home has taken input for
    // a second; the last state seen.
    nlohmann::json SettleHome() {
        auto state = Send("state");
        int calm = 0;
        for (int step = 0; step < 120 && calm < 2; ++step) {
            if (Top(state) == "LocationColoringWindow" && CanPress(state, "Press"))
                Send("hold Press 3");
            else if (Top(state) != "HomeWindow" && Top(state) != "LocationColoringWindow" && CanPress(state, "Close"))
                Send("tap Close");
            state = After(0.5);
            calm = HomeTakesInput(state) ? calm + 1 : 0;
        }
        return state;
    }
    // The location the colouring scene shows now, if any.
    ColorableLocation* Shown() {
        auto* view = Game().Resolve<ColorableLocationViewProvider>().View();
        return view ? view->CurrentColorableLocation() : nullptr;
    }
    std::string SavedCurrent() {
        return Game().Resolve<ICurrentColorableLocationInfoHandler>().CurrentColorableLocationInfo().ID;
    }
    float Paid() {
        float paid = 0.0f;
        auto& progress = Game().Resolve<ILocationColoringProgressInfoHandler>();
        for (const auto& location : Game().Resolve<ColorableLocationsConfig>().Info.ColorableLocationConfigurations)
            paid += progress.GetLocationOverallProgress(location.ID).first;
        return paid;
    }
    float Balance() { return Game().Resolve<ILocationColoringCoinsSpendingHandler>().AvailableCoinsCount(); }

    ColorableLocationsSettingsWrapper _list;
    std::filesystem::path _override;
};

// A first start keeps the saved location only while the list holds it: the first way home then builds the list's
// new first location rather than waiting for a template that is no longer listed.
TEST_F(ColoringExitsTest, AFirstStartWhoseListDropsTheSavedLocationBuildsTheNewFirstOneOnTheWayHome) {
    auto list = Locations();
    const std::string dropped = list.front().ID;
    list.erase(list.begin());
    ColorableLocationsSettingsWrapper remote;
    remote.ColorableLocationConfigurations = list;
    auto options = Options();
    options.RemoteValues = Publish("ColorableLocationsConfig_RELEASE.json", ToJson(remote));
    Start(options);

    ASSERT_TRUE(Send("rest")["ok"]);
    PlayUntilTheLevelEnds();
    ASSERT_TRUE(Send("await LevelCompletedWindow")["ok"]);
    ASSERT_TRUE(Send("tap Next")["ok"]);
    ASSERT_TRUE(AwaitTop("LocationColoringWindow")) << Send("state").dump();
    EXPECT_EQ(SavedCurrent(), list.front().ID);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ID(), list.front().ID);
    // The only errors are those of the two start-up steps that meet the missing location.
    const auto state = Send("state");
    bool named = false;
    for (const auto& error : state["errors"]) {
        const auto line = error.get<std::string>();
        named = named || line.find("Location with ID " + dropped + " doesn't exist") != std::string::npos;
        EXPECT_TRUE(line.find("doesn't exist") != std::string::npos ||
                    line.find("No location settings were found") != std::string::npos)
            << line;
    }
    EXPECT_TRUE(named) << state.dump();
}

// A location that cannot be built stops its sequence; the game still comes home, takes input, ends a visit that
// was running, and colouring and exploring do nothing until a location stands.
TEST_F(ColoringExitsTest, ALocationThatCannotBeBuiltLeavesHomeUsableAndColouringInert) {
    struct Case {
        const char* Name;
        bool CurrentBroken;  // else the placeholder, met after the last coin of the last location
    };
    for (const Case& c : {Case{"the current location", true}, Case{"the placeholder", false}}) {
        const auto real = RealLocations();
        const auto& broken = c.CurrentBroken ? *real.front() : Locations().back();
        Override(broken.FullPrefabPath + ".xml", R"(<object name="Broken"/>)");
        if (!c.CurrentBroken) {
            TicksOfTen();
            ColouredUpTo(real.size() - 1, 10.0f);
        }
        Start(WonWith(10.0f));
        int finished = 0;
        const auto counting = Game().Resolve<SignalBus>().Subscribe<CurrentColorableLocationEditionFinishedSignal>(
            [&finished](const CurrentColorableLocationEditionFinishedSignal&) { ++finished; });

        auto state = SettleHome();
        ASSERT_TRUE(HomeTakesInput(state)) << c.Name << state.dump();
        EXPECT_EQ(finished, 1) << c.Name << ": the visit ends once, so the pop-ups behind it go on";
        EXPECT_EQ(Shown(), nullptr) << c.Name;
        if (!c.CurrentBroken) EXPECT_EQ(Balance(), 0.0f) << c.Name;
        // The pop-ups behind colouring ran: home stays, and neither colouring nor exploring takes it over.
        Send("tap Explore");
        state = After(1);
        EXPECT_TRUE(HomeTakesInput(state)) << c.Name << state.dump();
        EXPECT_TRUE(CanPress(state, "Play")) << c.Name;
        EXPECT_FALSE(state["errors"].empty()) << c.Name << ": the failure is logged";
        Uninstall();
        std::filesystem::remove_all(_override);
    }
}

// The coin that empties the balance also completes the location: the next location comes in before home does, so
// the first Play that home takes starts a level over a scene that nothing is still building.
TEST_F(ColoringExitsTest, TheLastCoinThatCompletesALocationShowsTheNextBeforeHomeTakesPlay) {
    const auto real = RealLocations();
    TicksOfTen();
    ColouredUpTo(0, 10.0f);
    Start(WonWith(10.0f));
    ASSERT_TRUE(AwaitTop("LocationColoringWindow")) << Send("state").dump();
    ASSERT_TRUE(Send("tap Press")["ok"]);
    // Home comes back only once the next location stands.
    auto state = Send("state");
    for (int step = 0; step < 400 && !Shows(state, "HomeWindow"); ++step) state = After(1.0 / 60.0);
    ASSERT_TRUE(Shows(state, "HomeWindow")) << state.dump();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ID(), real[1]->ID) << "home opened while the switch was still on its way";
    // The earliest Play: the pop-ups after colouring are closed as they come.
    for (int step = 0; step < 400 && !CanPress(state, "Play"); ++step) {
        if (Top(state) != "LocationColoringWindow" && CanPress(state, "Close")) Send("tap Close");
        state = After(0.05);
    }
    ASSERT_TRUE(CanPress(state, "Play")) << state.dump();
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(SavedCurrent(), real[1]->ID);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ID(), real[1]->ID);
    EXPECT_NE(Shown()->CurrentColorableObject(), nullptr) << "the new location is set up to colour";

    ASSERT_TRUE(Send("tap Play")["ok"]);
    const auto rest = Send("rest");
    ASSERT_TRUE(rest["ok"]) << rest.dump();
    state = Send("state");
    EXPECT_FALSE(state["level"].is_null()) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// After the last location the exploration shows the placeholder; leaving it unloads the placeholder, and the scene
// then shows the saved location again, so a later exploration and the next way home still have a location.
TEST_F(ColoringExitsTest, LeavingTheLastLocationsExplorationShowsTheSavedLocationAgain) {
    const auto real = RealLocations();
    TicksOfTen();
    ColouredUpTo(real.size() - 1, 10.0f);
    Start(WonWith(10.0f));
    ASSERT_TRUE(AwaitTop("LocationColoringWindow")) << Send("state").dump();
    ASSERT_TRUE(Send("tap Press")["ok"]);
    ASSERT_TRUE(Send("await LocationsExploreWindow")["ok"]) << Send("state").dump();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->ID() == Locations().back().ID) << "the placeholder is shown";

    ASSERT_TRUE(Send("tap LocationsExploreWindow/Home")["ok"]);
    const auto home = SettleHome();
    ASSERT_TRUE(HomeTakesInput(home)) << home.dump();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ID(), real.back()->ID);
    EXPECT_EQ(SavedCurrent(), real.back()->ID);

    ASSERT_TRUE(Send("tap Explore")["ok"]);
    EXPECT_TRUE(AwaitTop("LocationsExploreWindow")) << Send("state").dump();
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// The colouring window is on its way: Play stays out of reach from the pop-up's start until the window is open.
TEST_F(ColoringExitsTest, PlayTappedWhileTheCameraTurnsToTheLocationDoesNothing) {
    Start(WonWith(120.0f));
    auto state = Send("state");
    int taps = 0;
    for (int step = 0; step < 400 && Top(state) != "LocationColoringWindow"; ++step) {
        if (CanPress(state, "Play") && Send("tap Play")["ok"]) ++taps;
        state = After(1.0 / 60.0);
    }
    ASSERT_EQ(Top(state), "LocationColoringWindow") << state.dump();
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(state["level"].is_null()) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// A kill at any tick of a hold loses nothing: each tick's coins leave the balance and reach the object in one step,
// and a relaunch goes on from there.
TEST_F(ColoringExitsTest, AKillAtAnyTickOfAHoldKeepsEveryCoin) {
    const auto real = RealLocations();
    const auto& first = real[0]->ColorableObjectsConfigurations[0];
    enum class Saved { Fresh, FirstObjectWantsOneCoin, FirstLocationWantsOneCoin };
    struct Case {
        const char* Name;
        Saved Progress;
        float Coins;
        double Hold;
    };
    const std::vector<Case> cases = {
        {"the first tick", Saved::Fresh, first.CompletionPaymentAmount, 0.1},
        {"mid-object", Saved::Fresh, first.CompletionPaymentAmount, 1.1},
        {"the tick that completes an object", Saved::FirstObjectWantsOneCoin, 40.0f, 0.1},
        {"the tick that completes a location", Saved::FirstLocationWantsOneCoin, 40.0f, 0.1},
    };
    for (const auto& c : cases) {
        if (c.Progress == Saved::FirstLocationWantsOneCoin) ColouredUpTo(0, 1.0f);
        if (c.Progress == Saved::FirstObjectWantsOneCoin) {
            ColorableLocationsProgressInfo progress;
            auto location = std::make_shared<ColorableLocationProgressInfo>();
            location->ID = real[0]->ID;
            location->ColorableObjectProgressInfos.push_back(std::make_shared<ColorableObjectProgressInfo>(
                ColorableObjectProgressInfo{.ID = first.ID,
                                            .CurrentPaidAmount = first.CompletionPaymentAmount - 1.0f,
                                            .CompletionAmount = first.CompletionPaymentAmount}));
            progress.SavedProgressInfos.push_back(location);
            WriteSave("ColorableLocationsProgressInfo.json", ToJson(progress));
        }
        Start(WonWith(c.Coins));
        ASSERT_TRUE(AwaitTop("LocationColoringWindow")) << c.Name << Send("state").dump();
        const float before = Paid() + Balance();
        ASSERT_TRUE(Send("hold Press " + std::to_string(c.Hold))["ok"]) << c.Name;
        const float left = Balance();
        EXPECT_LT(left, c.Coins) << c.Name << ": the hold spent";

        KillAndRelaunch(Options());
        Send("state");
        EXPECT_NEAR(Balance(), left, 0.01f) << c.Name << ": the balance the kill left is the one saved";
        EXPECT_NEAR(Paid() + Balance(), before, 0.01f) << c.Name << ": every coin spent is in an object";
        auto state = Send("state");
        // The relaunch comes home; the pop-ups before colouring are closed as they come.
        for (int step = 0; step < 80 && !HomeTakesInput(state) && Top(state) != "LocationColoringWindow"; ++step) {
            if (Top(state) != "HomeWindow" && CanPress(state, "Close")) Send("tap Close");
            state = After(0.25);
        }
        EXPECT_TRUE(HomeTakesInput(state) || Top(state) == "LocationColoringWindow") << c.Name << state.dump();
        EXPECT_TRUE(state["errors"].empty()) << c.Name << state.dump();
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
