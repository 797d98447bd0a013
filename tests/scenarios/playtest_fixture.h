// A test that drives the whole game as a player does, through the playtest driver, on a data folder of its own.
#pragma once

#include "app/playtest/playtest_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() {
        // The process id keeps two test runs on one machine out of each other's folders.
        const std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                 std::to_string(::getpid());
        _data = std::filesystem::temp_directory_path() / ("plumerin-playtest-" + name);
        _remote = std::filesystem::temp_directory_path() / ("plumerin-playtest-remote-" + name);
        for (const auto& folder : {_data, _remote}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
        }
        SkipTutorials();
    }
    ~PlaytestTest() override {
        driver.reset();
        std::filesystem::remove_all(_data);
        std::filesystem::remove_all(_remote);
    }
    PlaytestOptions Options() const {
        PlaytestOptions options;
        options.DataFolder = _data;
        options.PackedAssets = PLUMERIN_COOKED_ASSETS_DIR;
        return options;
    }
    void Start(PlaytestOptions options) { driver = std::make_unique<PlaytestDriver>(std::move(options)); }
    // The process dies without an orderly quit and the game starts again on the same data folder.
    void KillAndRelaunch(PlaytestOptions options) {
        driver->Kill();
        driver.reset();
        Start(std::move(options));
    }
    // Quits and forgets every save, for the next case of a table to start as a fresh install.
    void Uninstall() {
        driver.reset();
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        SkipTutorials();
    }
    // The scenarios play as a player who has seen every tutorial, or every one but `except`; the tutorials' own
    // scenarios start without this.
    void SkipTutorials(std::string_view except = {}) const {
        std::string seen;
        for (const std::string_view id :
             {"Level1", "Level2", "Level5", "WoodenBarrel", "IceShard", "CameraTile", "GrassTile", "CarTile", "GemTile",
              "QuindleLeagues", "WeeklyQuest", "BattlePass"}) {
            if (id == except) continue;
            seen += (seen.empty() ? "\"" : ",\"") + std::string(id) + "\":true";
        }
        WriteSave("TutorialsSaveData.json", R"({"TutorialsState":{)" + seen + "}}");
    }
    void ShowTutorials() const {
        std::filesystem::remove(_data / "SaveableInformation/SerializedFiles/TutorialsSaveData.json");
    }
    nlohmann::json Send(const std::string& line) {
        if (!driver) Start(Options());
        return nlohmann::json::parse(driver->Execute(line));
    }
    // The driver draws only for a screenshot: the first one gives the game a window to draw into.
    void GiveTheGameAWindow() {
        const auto shot =
            std::filesystem::temp_directory_path() / ("plumerin-window-" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(Send("shot " + shot.string())["ok"]);
        std::filesystem::remove(shot);
    }
    // A returning player at home on level 5, past the pop-ups, in a window of its own.
    void AtHomeInAWindow() {
        ReturningWithNoticesSeen(5);
        HomePopUpsSeen();
        ASSERT_TRUE(Send("await HomeWindow")["ok"]);
        GiveTheGameAWindow();
    }
    // Steps the game a frame at a time, drawing each step, and counts the frames that showed something new.
    int FramesDrawn(int steps) {
        int drawn = 0;
        for (int step = 0; step < steps; ++step) {
            driver->CurrentGame().OnFrame(1.0 / 60.0);
            drawn += driver->CurrentGame().OnDraw() ? 1 : 0;
        }
        return drawn;
    }
    // The answer with its members in the order the game wrote them, for events whose parameter order matters.
    nlohmann::ordered_json SendInOrder(const std::string& line) {
        if (!driver) Start(Options());
        return nlohmann::ordered_json::parse(driver->Execute(line));
    }
    // A published remote value in the folder that --remote names.
    std::filesystem::path Publish(const std::string& file, const std::string& text) const {
        std::ofstream(_remote / file) << text;
        return _remote;
    }
    void WriteSave(const std::string& file, const std::string& text) const {
        const auto folder = _data / "SaveableInformation/SerializedFiles";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << text;
    }
    // A player who has left the daily rewards without a claim and seen the season's announcement, so that coming
    // home opens no pop-up of those two.
    void HomePopUpsSeen() const {
        WriteSave("DailyRewardsSavedInfo.json", R"({"DailyRewardsWindowShouldOpenAutomatically": false})");
        WriteSave("BattlePassSavedInfo.json",
                  R"({"HasAnnouncementWindowBeenShown": true, "CompletionTime": "2999-01-01T00:00:00"})");
    }
    // A player back at home on that level with every booster and avatar notice of the levels before behind them.
    void ReturningWithNoticesSeen(int level) const {
        const auto number = std::to_string(level);
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": )" + number + R"(, "LevelPlayInfos": [],
            "currentLevelConfig": {"LevelID": "Level_)" +
                                                     number + R"(", "GridDataConfigName": "Level_)" + number +
                                                     R"("}})");
        WriteSave("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},
            {"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
        WriteSave("UserAvatarSavedInfo.json",
                  R"({"SeenWindowAfterNewAvatars": true, "SeenAvatars": [0, 1, 2, 3, 4, 5]})");
    }
    std::string ReadSave(const std::string& file) const {
        std::ifstream in(_data / "SaveableInformation/SerializedFiles" / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    Container& Game() { return driver->CurrentGame().ProjectContainer(); }
    static bool Sent(const nlohmann::json& answer, const std::string& name) {
        for (const auto& event : answer["events"])
            if (event["name"] == name) return true;
        return false;
    }
    // The parameters of every event of these answers with that name.
    static std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& answers, const std::string& name) {
        return EventsOf(answers, name);
    }
    static std::vector<nlohmann::ordered_json> OrderedEvents(const std::vector<nlohmann::ordered_json>& answers,
                                                             const std::string& name) {
        return EventsOf(answers, name);
    }
    static std::vector<std::string> ParameterNames(const nlohmann::ordered_json& params) {
        std::vector<std::string> names;
        for (const auto& [name, value] : params.items()) names.push_back(name);
        return names;
    }
    static bool Shows(const nlohmann::json& state, const std::string& window) {
        for (const auto& open : state["windows"])
            if (open == window) return true;
        return false;
    }
    static bool CanPress(const nlohmann::json& state, const std::string& control) {
        for (const auto& name : state["controls"])
            if (name == control) return true;
        return false;
    }
    // Through the home pop-ups a returning player meets, claiming or closing each, until home takes input.
    bool ReachHome() {
        for (int step = 0; step < 20; ++step) {
            const auto state = Send("state");
            if (!state["windows"].empty() && state["windows"].back() == "HomeWindow" && !state["blocked"]) return true;
            if (CanPress(state, "Claim"))
                Send("tap Claim");
            else if (CanPress(state, "Close"))
                Send("tap Close");
            Send("wait 0.5");
        }
        return false;
    }
    // A greedy move: the first hand pile onto a free cell beside a top of its colour, else onto any free cell.
    static std::string GreedyDrop(const nlohmann::json& level);
    // Greedy moves until the level is no longer played; the answers of every step, in order.
    std::vector<nlohmann::ordered_json> PlayUntilTheLevelEnds(int maxMoves = 80);

    std::unique_ptr<PlaytestDriver> driver;

private:
    template <class Json>
    static std::vector<Json> EventsOf(const std::vector<Json>& answers, const std::string& name) {
        std::vector<Json> found;
        for (const auto& answer : answers)
            for (const auto& event : answer["events"])
                if (event["name"] == name) found.push_back(event["params"]);
        return found;
    }

    std::filesystem::path _data;
    std::filesystem::path _remote;
};

}  // namespace plumerin
