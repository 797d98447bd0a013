#include "level/skip/skip_level_for_ads_controller.h"

#include "board/level_view/template_game_level_view.h"
#include "contracts/economy/location_coins.h"
#include "core/configs/general_settings.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "engine/base/random.h"
#include "level/data/level_data_handler.h"
#include "level/state/game_state.h"
#include "level/state/level_end_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {
namespace {

using testing::FlowerLevel;

class CountingNoInternetNotifier final : public INoInternetNotifier {
public:
    Task<void> ShowNoInternetWindowIfNecessary() override {
        ++Asked;
        return CompletedTask();
    }
    int Asked = 0;
};

class SwitchableChecks final : public IGameConditionChecker {
public:
    void EnableGameConditionChecking() override { On = true; }
    void DisableGameConditionChecking() override { On = false; }
    void CheckLoseCondition() override {}
    bool IsChecking() const override { return On; }
    bool On = true;
};

// The loaded level's view, until the test unloads it.
class UnloadableLevelView final : public ILevelViewProvider {
public:
    explicit UnloadableLevelView(ILevelViewProvider& loaded) : _loaded(loaded) {}
    TemplateGameLevelView* GetLevelView() const override { return Unloaded ? nullptr : _loaded.GetLevelView(); }
    void InitializeLevelView(TemplateGameLevelView& view) override { _loaded.InitializeLevelView(view); }
    bool Unloaded = false;

private:
    ILevelViewProvider& _loaded;
};

// The flower level asks for 100 location coins.
class SkipLevelForAdsTest : public testing::LevelEndTest {
protected:
    SkipLevelForAdsTest()
        : views(Resolve<ILevelViewProvider>()),
          levelData(std::make_shared<GeneralGameSettings>(), Resolve<IRemoteConfigsLoader>(), Resolve<Random>()),
          controller(*Ads, noInternet, settings, *Flow, Resolve<ILocationCoinsHandler>(), views,
                     Resolve<IRemoteConfigsLoader>(), levelData, checks, state, *Analytics) {
        Play(FlowerLevel(1));
        WaitForRest();
        state.StartGame();
    }

    float Coins() { return Resolve<ILocationCoinsHandler>().LocationCoins(); }

    CountingNoInternetNotifier noInternet;
    GeneralGameSettings settings;
    UnloadableLevelView views;
    LevelDataHandler levelData;
    SwitchableChecks checks;
    GameStateProvider state;
    SkipLevelForAdsController controller;
};

TEST_F(SkipLevelForAdsTest, AWatchedAdPaysTheScoreGoalAndEndsTheLevelAsSkipped) {
    const float before = Coins();
    auto skip = controller.WatchAdsAndSkipLevel();
    ASSERT_EQ(Ads->Shown, 1);
    EXPECT_TRUE(Flow->Fired.empty()) << "nothing happens before the ad has been watched";
    Ads->Answer(true);
    ASSERT_TRUE(skip.IsDone());
    EXPECT_TRUE(skip.Get());
    EXPECT_FLOAT_EQ(Coins(), before + 100.0f);
    EXPECT_FALSE(checks.On) << "no win or lose check runs after the skip";
    EXPECT_EQ(Flow->Fired, std::vector<std::string>{"LevelSkipped"});
    EXPECT_EQ(Analytics->Sent, std::vector<std::string>{"level_completed"});
    EXPECT_EQ(noInternet.Asked, 0);
}

TEST_F(SkipLevelForAdsTest, AnAdNotEarnedSkipsNothingAndLooksForTheInternet) {
    const float before = Coins();
    auto skip = controller.WatchAdsAndSkipLevel();
    Ads->Answer(false);
    ASSERT_TRUE(skip.IsDone());
    EXPECT_FALSE(skip.Get());
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_TRUE(Flow->Fired.empty());
    EXPECT_TRUE(checks.On);
    EXPECT_EQ(noInternet.Asked, 1);
}

// The ad takes a while, and the level can end its own way meanwhile: a second level end must never follow.
TEST_F(SkipLevelForAdsTest, ALevelThatLeftPlayDuringTheAdIsNotSkipped) {
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"won by a cascade still settling", [this] { checks.On = false; }},
        {"failed or paused", [this] { state.PauseGame(); }},
        {"ended", [this] { state.EndGame(); }},
        {"unloaded", [this] { views.Unloaded = true; }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        checks.On = true;
        state.StartGame();
        views.Unloaded = false;
        const float before = Coins();
        auto skip = controller.WatchAdsAndSkipLevel();
        leave();
        Ads->Answer(true);
        ASSERT_TRUE(skip.IsDone());
        EXPECT_FALSE(skip.Get());
        EXPECT_FLOAT_EQ(Coins(), before);
        EXPECT_TRUE(Flow->Fired.empty());
        EXPECT_TRUE(Analytics->Sent.empty());
    }
}

TEST_F(SkipLevelForAdsTest, ALevelNotInPlayShowsNoAd) {
    state.EndGame();
    auto skip = controller.WatchAdsAndSkipLevel();
    ASSERT_TRUE(skip.IsDone());
    EXPECT_FALSE(skip.Get());
    EXPECT_EQ(Ads->Shown, 0);
    EXPECT_TRUE(Flow->Fired.empty());
}

}  // namespace
}  // namespace plumerin
