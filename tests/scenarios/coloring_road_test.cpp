// Colouring the locations as a player meets it after a win: the colouring window opens by itself, the held button
// pays the objects, locations complete and the next comes in, and after the last one the exploration shows what
// is to come. Every coin that leaves the balance is in an object.
#include "coloring/config/coloring_config.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "scenarios/playtest_fixture.h"
#include "support/packed_records.h"

#include <string>

namespace plumerin {
namespace {

class ColoringRoadTest : public PlaytestTest {
protected:
    // Back home after winning level `level` with that many location coins.
    PlaytestOptions WonWith(int level, float coins) {
        ReturningWithNoticesSeen(level);
        HomePopUpsSeen();
        WriteSave("LastLevelStateSavedInfo.json", R"({"LevelStateInfo": 3})");
        const auto saved = ReadSave("UserDataSavedInfo.json");
        auto profile = nlohmann::json::parse(saved.empty() ? std::string("{}") : saved);
        profile["LocationCoins"] = coins;
        WriteSave("UserDataSavedInfo.json", profile.dump());
        return Options();
    }
    // The state after `seconds` more of the game.
    nlohmann::json After(double seconds) {
        Send("wait " + std::to_string(seconds));
        return Send("state");
    }
    static std::string Top(const nlohmann::json& state) {
        return state["windows"].empty() ? std::string() : state["windows"].back().get<std::string>();
    }
    // Holds the colouring button while the colouring window takes it; the last state seen.
    nlohmann::json ColourWhileTheWindowStands(int maxHolds) {
        auto state = Send("state");
        for (int hold = 0; hold < maxHolds; ++hold) {
            if (Top(state) == "LocationColoringWindow" && CanPress(state, "Press"))
                Send("hold Press 4");
            else if (!Shows(state, "LocationColoringWindow"))
                break;
            else
                Send("wait 0.5");
            state = Send("state");
        }
        for (int step = 0; step < 20 && state["blocked"]; ++step) state = After(0.5);
        return state;
    }
    float Paid() {
        float paid = 0.0f;
        auto& progress = Game().Resolve<ILocationColoringProgressInfoHandler>();
        const auto& config = Game().Resolve<ColorableLocationsConfig>();
        for (const auto& location : config.Info.ColorableLocationConfigurations)
            paid += progress.GetLocationOverallProgress(location.ID).first;
        return paid;
    }
    float Balance() { return Game().Resolve<ILocationColoringCoinsSpendingHandler>().AvailableCoinsCount(); }
};

TEST_F(ColoringRoadTest, AWinsCoinsColourTheCurrentObjectAndHomeComesBackWhenTheyAreSpent) {
    Start(WonWith(12, 120.0f));
    auto state = After(3);
    for (int step = 0; step < 20 && Top(state) != "LocationColoringWindow"; ++step) state = After(0.5);
    ASSERT_EQ(Top(state), "LocationColoringWindow") << state.dump();
    EXPECT_FALSE(CanPress(state, "Close")) << "the window has no way out but spending";

    state = ColourWhileTheWindowStands(10);
    EXPECT_FALSE(Shows(state, "LocationColoringWindow")) << state.dump();
    EXPECT_TRUE(Shows(state, "HomeWindow")) << state.dump();
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_NEAR(Paid(), 120.0f, 0.01f) << "every coin spent is in an object";
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
    // The pop-up pass goes on past colouring, and home then takes a level.
    ASSERT_TRUE(ReachHome()) << Send("state").dump();
    EXPECT_TRUE(CanPress(Send("state"), "Play"));
}

TEST_F(ColoringRoadTest, ColouringEverythingEndsInTheExplorationOfWhatIsToComeAndPlayGoesOn) {
    const auto packed = testing::ReadPackedShared<ColorableLocationsConfig>("Settings/ColorableLocationsConfig.json");
    float prices = 0.0f;
    for (const auto& location : packed->Info.ColorableLocationConfigurations)
        for (const auto& object : location.ColorableObjectsConfigurations) prices += object.CompletionPaymentAmount;
    const float coins = prices + 200.0f;
    Start(WonWith(30, coins));
    auto state = After(3);
    for (int step = 0; step < 20 && Top(state) != "LocationColoringWindow"; ++step) state = After(0.5);
    ASSERT_EQ(Top(state), "LocationColoringWindow") << state.dump();

    state = ColourWhileTheWindowStands(400);
    ASSERT_EQ(Top(state), "LocationsExploreWindow") << state.dump();
    const auto& config = Game().Resolve<ColorableLocationsConfig>();
    auto& completion = Game().Resolve<IColorableLocationCompletionProvider>();
    for (const auto& location : config.Info.ColorableLocationConfigurations)
        if (!location.IsPlaceholder) EXPECT_TRUE(completion.IsLocationCompleted(location.ID)) << location.ID;
    EXPECT_FALSE(completion.IncompleteLocationsExist());
    EXPECT_NEAR(Paid() + Balance(), coins, 0.05f) << "coins are conserved";
    EXPECT_NEAR(Balance(), 200.0f, 0.05f) << "what is left waits for the next level";
    EXPECT_FALSE(CanPress(state, "Right")) << "the placeholder is the last island";

    // Back along the line, then home.
    state = After(1);
    const auto left = Send("tap LocationsExploreWindow/Left");
    ASSERT_TRUE(left["ok"]) << left.dump() << Send("state").dump();
    After(2);
    const auto home = Send("tap LocationsExploreWindow/Home");
    ASSERT_TRUE(home["ok"]) << home.dump();
    // Leaving it ends the visit, so the pop-ups that wait behind colouring open, and then Play.
    ASSERT_TRUE(ReachHome()) << Send("state").dump();
    state = Send("state");
    EXPECT_EQ(Game().Resolve<LocationsExplorationController>().MoveToIndex(), -1);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();

    const auto played = Send("autoplay 1");
    EXPECT_TRUE(played["ok"]) << played.dump();
    EXPECT_TRUE(played["errors"].empty()) << played.dump();
}

TEST_F(ColoringRoadTest, ExplorationSlidesThroughTheLocationsAndComesBackToTheCurrentOne) {
    Start(WonWith(12, 0.0f));
    ASSERT_TRUE(ReachHome());
    ASSERT_TRUE(Send("tap Explore")["ok"]);
    auto state = After(1);
    ASSERT_EQ(Top(state), "LocationsExploreWindow") << state.dump();
    EXPECT_FALSE(CanPress(state, "Left")) << "the first location has nothing to its left";
    // Quick taps both ways load each location once, whatever order their loads end in.
    for (const char* tap :
         {"tap LocationsExploreWindow/Right", "tap LocationsExploreWindow/Right", "tap LocationsExploreWindow/Left",
          "tap LocationsExploreWindow/Right", "tap LocationsExploreWindow/Right"})
        Send(tap);
    state = After(3);
    EXPECT_EQ(Game().Resolve<LocationsExplorationController>().MoveToIndex(), 3);
    const auto home = Send("tap LocationsExploreWindow/Home");
    ASSERT_TRUE(home["ok"]) << home.dump() << Send("state").dump();
    state = After(3);
    EXPECT_EQ(Top(state), "HomeWindow") << state.dump();
    EXPECT_EQ(Game().Resolve<LocationsExplorationController>().MoveToIndex(), -1);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();

    // A second exploration starts from the current location again.
    ASSERT_TRUE(Send("tap Explore")["ok"]);
    state = After(1);
    EXPECT_FALSE(CanPress(state, "Left")) << state.dump();
}

}  // namespace
}  // namespace plumerin
