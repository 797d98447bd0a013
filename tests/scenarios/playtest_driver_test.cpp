// The game driven as a player drives it, through the playtest driver.
#include "contracts/ads/ad_handlers.h"
#include "core/time/internet_availability_provider.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "scenarios/playtest_fixture.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace plumerin {
namespace {

// The id that start-up hands to analytics.
std::string SignedInId(const nlohmann::json& answer) {
    for (const auto& event : answer["events"])
        if (event["name"] == "user_id") return event["params"]["id"];
    return "";
}

TEST_F(PlaytestTest, AnswersEachCommandWithOneJsonObject) {
    EXPECT_TRUE(Send("wait 1.5")["ok"]);
    EXPECT_TRUE(Send("focus off")["ok"]);
    EXPECT_TRUE(Send("focus on")["ok"]);
    EXPECT_TRUE(Send("clock 3600")["ok"]);
    const auto state = Send("state");
    EXPECT_TRUE(state["ok"]);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    EXPECT_TRUE(state["events"].is_array());
    struct Bad {
        const char* Line;
        const char* Error;
    };
    for (const auto& bad : {Bad{"wait soon", "wait needs"}, Bad{"focus maybe", "focus takes"},
                            Bad{"tap Nowhere", "no control named Nowhere"}, Bad{"fly", "unknown command: fly"},
                            Bad{"await", "await needs a window name"}, Bad{"key up", "key needs one of"},
                            Bad{"open Nowhere", "no window named Nowhere; known: LoadingProgressWindow"}}) {
        const auto answer = Send(bad.Line);
        EXPECT_FALSE(answer["ok"]) << bad.Line;
        EXPECT_NE(answer["error"].get<std::string>().find(bad.Error), std::string::npos) << answer.dump();
    }
}

// A fresh launch: the loading-progress window shows its tip and a moving bar, then start-up ends, closes it and
// leaves the new player in the first level.
TEST_F(PlaytestTest, StartUpRunsBehindTheLoadingWindowAndClosesIt) {
    auto state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"LoadingProgressWindow"})) << state.dump();
    EXPECT_FALSE(state["blocked"]);
    std::vector<std::string> texts = state["texts"];
    ASSERT_EQ(texts.size(), 2u) << state.dump();
    EXPECT_NE(texts[0].find('%'), std::string::npos) << "the bar's caption";
    const auto done = Send("wait 3");
    EXPECT_TRUE(Sent(done, "loading_end")) << done.dump();
    state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow"})) << state.dump();
    EXPECT_EQ(state["texts"][0], "Level 1") << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// The test group is a remote value that start-up reads and reports; published either as the value itself or as a
// JSON string holding its text, as a server may answer.
TEST_F(PlaytestTest, APublishedRemoteValueIsWhatStartUpReads) {
    for (const auto* text : {R"({"TestGroupName": "Plums"})", R"("{\"TestGroupName\": \"Plums\"}")"}) {
        auto options = Options();
        options.RemoteValues = Publish("ABTestGroupInfo.json", text);
        Start(options);
        const auto done = Send("wait 3");
        bool reported = false;
        for (const auto& event : done["events"])
            reported = reported || (event["name"] == "AB_Test_Group" && event["params"]["TestGroupName"] == "Plums");
        EXPECT_TRUE(reported) << text << "\n" << done.dump();
        EXPECT_TRUE(Send("state")["errors"].empty()) << text;
        Uninstall();
    }
}

TEST_F(PlaytestTest, ARemoteValueThatIsNotJsonIsRefusedAtStartNamingTheFile) {
    auto options = Options();
    options.RemoteValues = Publish("LevelsSequence_RELEASE.json", R"({"Levels": [)");
    try {
        Start(options);
        FAIL() << "started with a broken remote value";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("--remote: "), std::string::npos) << text;
        EXPECT_NE(text.find("LevelsSequence_RELEASE.json is not JSON: line 1"), std::string::npos) << text;
    }
}

// Offline, the internet check fails, sign-in finds no network and the remote configuration reaches nothing, not
// even published values. Online is the driver's device, whatever network the machine running it has.
TEST_F(PlaytestTest, OfflineTheInternetCheckFailsAndNothingIsFetched) {
    for (const bool offline : {false, true}) {
        auto options = Options();
        options.Offline = offline;
        options.RemoteValues = Publish("ABTestGroupInfo.json", R"({"TestGroupName": "Plums"})");
        Start(options);
        const auto done = Send("wait 3");
        EXPECT_TRUE(Sent(done, "loading_end")) << done.dump();
        EXPECT_EQ(Sent(done, "AB_Test_Group"), !offline) << done.dump();
        EXPECT_EQ(SignedInId(done) == "not sign in", offline) << done.dump();
        auto check = Game().Resolve<IInternetAvailabilityProvider>().IsInternetAvailable();
        Send("wait 0.1");
        ASSERT_TRUE(check.IsDone());
        EXPECT_EQ(check.Get(), !offline);
        Uninstall();
    }
}

// A rewarded ad through the game's own handler: paid only when watched to its end, and never left waiting.
TEST_F(PlaytestTest, EachAdsModeEndsARewardedAdAndPaysOnlyForAWatchedOne) {
    struct Case {
        HouseAdsSettings::Mode Mode;
        bool Watched;
    };
    using enum HouseAdsSettings::Mode;
    for (const auto& test : {Case{Fill, true}, Case{NoFill, false}, Case{Fail, false}}) {
        auto options = Options();
        options.Ads = test.Mode;
        Start(options);
        Send("wait 3");
        auto shown = Game().Resolve<IRewardedAdsHandler>().ShowRewardedAd(2);
        Send("wait 7");
        ASSERT_TRUE(shown.IsDone());
        EXPECT_EQ(shown.Get(), test.Watched);
        EXPECT_TRUE(Send("state")["errors"].empty());
        Uninstall();
    }
}

TEST_F(PlaytestTest, ARewardedAdClosedEarlyPaysNothingAndTheNextOneStillShows) {
    Send("wait 3");
    auto& rewarded = Game().Resolve<IRewardedAdsHandler>();
    auto early = rewarded.ShowRewardedAd(2);
    Send("wait 1");
    EXPECT_TRUE(Send("tap Close")["ok"]);
    Send("wait 0.5");
    ASSERT_TRUE(early.IsDone());
    EXPECT_FALSE(early.Get());
    auto watched = rewarded.ShowRewardedAd(2);
    Send("wait 6");
    ASSERT_TRUE(watched.IsDone());
    EXPECT_TRUE(watched.Get());
}

// A sample pop-up beside the game's own windows: opened by name, awaited until it takes input, closed by its way out.
TEST_F(PlaytestTest, AWindowOpensByNameTakesInputAndClosesByItsWayOut) {
    auto options = Options();
    options.AssetsOverride = std::filesystem::path(PLUMERIN_SOURCE_DIR) / "tests" / "ui" / "windows" / "data";
    options.Windows.push_back(OpenerOf<SampleWindow>());
    Start(options);
    Game().Resolve<ComponentRegistry>().Register<SampleWindow>("SampleWindow");
    EXPECT_TRUE(Send("await LoadingProgressWindow")["ok"]);
    Send("wait 3");
    ASSERT_TRUE(Send("open SampleWindow")["ok"]);
    EXPECT_TRUE(Send("await SampleWindow")["ok"]);
    // Over the first level's own window, where a new player is by now.
    auto state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow", "SampleWindow"})) << state.dump();
    EXPECT_NE(std::find(state["controls"].begin(), state["controls"].end(), "Close"), state["controls"].end());
    EXPECT_TRUE(Send("tap Close")["ok"]);
    const auto late = Send("await SampleWindow");
    EXPECT_FALSE(late["ok"]);
    EXPECT_EQ(late["error"], "SampleWindow takes no input after 60 game seconds: GameWindow is on top");
    ASSERT_TRUE(Send("open LoadingProgressWindow")["ok"]);
    EXPECT_TRUE(Send("await LoadingProgressWindow")["ok"]);
    state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow", "LoadingProgressWindow"})) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

TEST_F(PlaytestTest, AMinimisedGameDrawsNothingAndStepsSlowlyThenDrawsAfreshOnItsReturn) {
    ASSERT_NO_FATAL_FAILURE(AtHomeInAWindow());
    auto& game = driver->CurrentGame();
    ASSERT_EQ(game.TargetFrameRate(), 60);

    game.OnPauseChanged(true);
    EXPECT_LT(game.TargetFrameRate(), 60);
    EXPECT_GT(game.TargetFrameRate(), 0);
    for (int frame = 0; frame < 30; ++frame) {
        game.OnFrame(0.1);
        EXPECT_FALSE(game.OnDraw());
    }
    game.OnPauseChanged(false);
    EXPECT_EQ(game.TargetFrameRate(), 60);
    EXPECT_TRUE(game.OnDraw());
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// Home's location turns on its stand, so home draws every step. Behind the shop's opaque backdrop the world is
// left out of every frame, however it moves, until the shop starts to close.
TEST_F(PlaytestTest, AnOpaqueWindowCoversTheWorldUntilItStartsToClose) {
    ASSERT_NO_FATAL_FAILURE(AtHomeInAWindow());
    auto& game = driver->CurrentGame();
    auto& windows = Game().Resolve<UIHandler>();
    EXPECT_EQ(FramesDrawn(30), 30);
    EXPECT_FALSE(game.WorldCovered());

    ASSERT_TRUE(Send("open ShopWindow")["ok"]);
    ASSERT_TRUE(Send("await ShopWindow")["ok"]);
    FramesDrawn(1);
    EXPECT_TRUE(windows.IsScreenCovered());
    EXPECT_TRUE(game.WorldCovered());

    ASSERT_TRUE(Send("tap Close")["ok"]);
    // The fade-out shows the world again from its first step.
    EXPECT_FALSE(windows.IsScreenCovered());
    ASSERT_TRUE(Send("await HomeWindow")["ok"]);
    EXPECT_EQ(FramesDrawn(30), 30);
    EXPECT_FALSE(game.WorldCovered());
    EXPECT_TRUE(Send("state")["errors"].empty());
}

// A screen that shows nothing new for half a second steps a third as often; the player's touch or the next frame
// with something new in it brings every step back. Home never rests (its location turns); the leagues tab does once
// it has opened.
TEST_F(PlaytestTest, AStillScreenStepsSlowlyUntilItDrawsOrIsTouched) {
    ASSERT_NO_FATAL_FAILURE(AtHomeInAWindow());
    auto& game = driver->CurrentGame();
    FramesDrawn(60);
    EXPECT_EQ(game.TargetFrameRate(), 60) << "home's location turns, so home is never still";

    ASSERT_TRUE(Send("open LeaguesWindow")["ok"]);
    ASSERT_TRUE(Send("await LeaguesWindow")["ok"]);
    FramesDrawn(60);
    EXPECT_EQ(FramesDrawn(60), 0) << "nothing moves on the leagues tab once it has opened";
    EXPECT_LT(game.TargetFrameRate(), 60);
    EXPECT_GT(game.TargetFrameRate(), 10);

    game.OnInput(PointerEvent{PointerPhase::Move, 0, {10.0f, 10.0f}});
    EXPECT_EQ(game.TargetFrameRate(), 60) << "a touch brings every step back";
    FramesDrawn(60);
    EXPECT_LT(game.TargetFrameRate(), 60);

    ASSERT_TRUE(Send("open SettingsWindow")["ok"]);
    EXPECT_GT(FramesDrawn(2), 0);
    EXPECT_EQ(game.TargetFrameRate(), 60) << "a window opening draws, so the game steps at its full rate again";
    EXPECT_TRUE(Send("state")["errors"].empty());
}

}  // namespace
}  // namespace plumerin
