// Ads that do not fill, fail when shown or meet a device without a network: nothing hangs and nothing is paid that
// was not earned.
#include "economy/inventory/inventory_controller.h"
#include "engine/di/container.h"
#include "scenarios/playtest_fixture.h"
#include "scenarios/small_levels.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plumerin {
namespace {

class AdsRoadTest : public PlaytestTest {
protected:
    AdsRoadTest() { std::filesystem::create_directories(_override / "Configs/Remote/GridData"); }
    ~AdsRoadTest() override { std::filesystem::remove_all(_override); }
    // Offline nothing is fetched, so the level that fills at the first drop replaces the packed one.
    std::filesystem::path PackedOneFreeCellLevel() const {
        std::ofstream(_override / "Configs/Remote/GridData/Level_1_RELEASE.json") << OneFreeCellLevel;
        return _override;
    }
    int Coins() { return Game().Resolve<IInventoryController>().GetInventoryMemberCount(InventoryType::Coins); }
    static std::vector<std::string> AdBreakStatuses(const std::vector<nlohmann::json>& answers) {
        std::vector<std::string> statuses;
        for (const auto& params : Events(answers, "adbreak_trigger")) statuses.push_back(params["adbreak_status"]);
        return statuses;
    }
    // The error lines of the state but the offline fetch's own, which a device without a network reports.
    static std::vector<std::string> UnexpectedErrors(const nlohmann::json& state) {
        std::vector<std::string> errors;
        for (const std::string line : state["errors"])
            if (!line.starts_with("Remote config fetch failed")) errors.push_back(line);
        return errors;
    }
    // Every booster has been introduced, so no unlock notice opens over home.
    void SkipBoosterNotices() const {
        WriteSave("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},
            {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
    }

private:
    std::filesystem::path _override =
        std::filesystem::temp_directory_path() / ("plumerin-ads-road-" + std::to_string(::getpid()));
};

struct Mode {
    const char* Name;
    HouseAdsSettings::Mode Ads;
    bool Offline;
};

// A revive for an ad that cannot be watched keeps the level failed and the offer open; only offline is the player
// told about the network.
TEST_F(AdsRoadTest, ARewardedAdThatCannotBeWatchedRevivesNothing) {
    for (const auto& mode :
         {Mode{"none", HouseAdsSettings::Mode::NoFill, false}, Mode{"fail", HouseAdsSettings::Mode::Fail, false},
          Mode{"offline", HouseAdsSettings::Mode::NoFill, true}}) {
        auto options = Options();
        options.Ads = mode.Ads;
        options.Offline = mode.Offline;
        options.RemoteValues = Publish("Level_1_RELEASE.json", OneFreeCellLevel);
        options.AssetsOverride = PackedOneFreeCellLevel();
        Start(options);
        ASSERT_TRUE(Send("rest")["ok"]) << mode.Name;
        const int coins = Coins();
        std::vector<nlohmann::json> answers{Send("drop 1 0 0"), Send("await ReviveWindow")};
        ASSERT_TRUE(answers.back()["ok"]) << mode.Name << answers.back().dump();
        answers.push_back(Send("tap Ad"));
        ASSERT_TRUE(answers.back()["ok"]) << mode.Name << answers.back().dump();
        // Longer than the rewarded ad's loading wait.
        answers.push_back(Send("wait 12"));

        const auto state = Send("state");
        EXPECT_TRUE(Events(answers, "level_revive").empty()) << mode.Name;
        EXPECT_TRUE(Shows(state, "ReviveWindow")) << mode.Name << state.dump();
        EXPECT_EQ(Shows(state, "NoInternetWindow"), mode.Offline) << mode.Name << state.dump();
        EXPECT_TRUE(CanPress(state, "Ad") || mode.Offline) << mode.Name << state.dump();
        EXPECT_EQ(Coins(), coins) << mode.Name;
        EXPECT_TRUE(UnexpectedErrors(state).empty()) << mode.Name << state.dump();
        Uninstall();
    }
}

// Back after four minutes away at level 12: the notice, the interstitial when one loads, and the coin gift, which the
// break pays even without an ad. An interstitial that started counts against the quota, also one that then failed
// to show; one that never loaded does not. Offline there is no break.
TEST_F(AdsRoadTest, AnAdBreakPaysItsGiftAndChargesTheQuotaForAStartedInterstitial) {
    struct Case {
        Mode Mode;
        bool Breaks;
        int ShowCount;
    };
    for (const auto& test : {Case{{"fill", HouseAdsSettings::Mode::Fill, false}, true, 1},
                             Case{{"none", HouseAdsSettings::Mode::NoFill, false}, true, 0},
                             Case{{"fail", HouseAdsSettings::Mode::Fail, false}, true, 1},
                             Case{{"offline", HouseAdsSettings::Mode::Fill, true}, false, 0}}) {
        const char* name = test.Mode.Name;
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": 12})");
        SkipBoosterNotices();
        HomePopUpsSeen();
        auto options = Options();
        options.Ads = test.Mode.Ads;
        options.Offline = test.Mode.Offline;
        Start(options);
        ASSERT_TRUE(Send("await HomeWindow")["ok"]) << name;
        const int coins = Coins();
        std::vector<nlohmann::json> answers{Send("focus off"), Send("clock 240"), Send("focus on"), Send("wait 0.5")};
        const auto during = Send("state");
        EXPECT_EQ(Shows(during, "AdBreakWindow"), test.Breaks) << name << during.dump();
        // The notice lingers, then the interstitial runs its five seconds and closes by itself.
        answers.push_back(Send("wait 9"));

        const auto after = Send("state");
        const auto expected = test.Breaks ? std::vector<std::string>{"start", "end"} : std::vector<std::string>{};
        EXPECT_EQ(AdBreakStatuses(answers), expected) << name;
        EXPECT_EQ(Coins(), coins + (test.Breaks ? 5 : 0)) << name;
        EXPECT_NE(ReadSave("AdBreakSavedInfo.json").find("\"ShowCount\":" + std::to_string(test.ShowCount)),
                  std::string::npos)
            << name << ReadSave("AdBreakSavedInfo.json");
        EXPECT_FALSE(Shows(after, "AdBreakWindow")) << name << after.dump();
        EXPECT_TRUE(CanPress(after, "Play")) << name << after.dump();
        EXPECT_TRUE(UnexpectedErrors(after).empty()) << name << after.dump();
        Uninstall();
    }
}

}  // namespace
}  // namespace plumerin
