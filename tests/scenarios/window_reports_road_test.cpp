// What analytics hears of the screens a player moves through: every change of the window on top, and each opening
// of an information screen whose steps unfold, named as that screen.
#include "scenarios/playtest_fixture.h"

#include <string>

namespace plumerin {
namespace {

class WindowReportsRoadTest : public PlaytestTest {
protected:
    // "from>to" for each "screen_view", and the "window_opened" name that must follow it.
    static std::vector<std::string> Views(const std::vector<nlohmann::json>& answers) {
        std::vector<std::string> views;
        for (const auto& answer : answers) {
            const auto& events = answer["events"];
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (events[i]["name"] != "screen_view") continue;
                const auto& params = events[i]["params"];
                const auto from = params.contains("screen_from_name") && params["screen_from_name"].is_string()
                                      ? params["screen_from_name"].get<std::string>()
                                      : std::string("-");
                std::string view = from + ">" + params["screen_to_name"].get<std::string>();
                const bool followed = i + 1 < events.size() && events[i + 1]["name"] == "window_opened" &&
                                      events[i + 1]["params"]["screen_name"] == params["screen_to_name"];
                views.push_back(followed ? view : view + " (no window_opened after it)");
            }
        }
        return views;
    }
    static std::vector<std::string> InfoScreens(const std::vector<nlohmann::json>& answers) {
        std::vector<std::string> screens;
        for (const auto& params : Events(answers, "info_open")) screens.push_back(params["screen_name"]);
        return screens;
    }
};

TEST_F(WindowReportsRoadTest, EveryWindowOnTopIsReportedWithTheOneBeforeIt) {
    ReturningWithNoticesSeen(5);
    // Each screen unfolds step by step before its close can be pressed.
    std::vector<nlohmann::json> answers;
    for (const char* line :
         {"await HomeWindow", "tap Settings", "await SettingsWindow", "tap Popup/Frame/Close", "wait 0.5"})
        answers.push_back(Send(line));
    for (const auto& answer : answers) EXPECT_TRUE(answer["ok"]) << answer.dump();
    // Home opens over the loading screen, and the loading screen's close below it refocuses home once more.
    EXPECT_EQ(Views(answers), (std::vector<std::string>{"->LoadingProgressWindow", "LoadingProgressWindow>HomeWindow",
                                                        "LoadingProgressWindow>HomeWindow", "HomeWindow>SettingsWindow",
                                                        "SettingsWindow>HomeWindow"}));
}

TEST_F(WindowReportsRoadTest, EachInformationScreenReportsItsNameWhenItUnfolds) {
    WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex":20})");
    HomePopUpsSeen();
    ASSERT_TRUE(ReachHome());
    // Each screen unfolds step by step before its close can be pressed.
    std::vector<nlohmann::json> answers;
    for (const char* line :
         {"open LeaguesTutorialWindow", "wait 3", "tap Close", "wait 0.5", "open WeeklyQuestsTutorialWindow", "wait 3",
          "tap Close", "wait 0.5", "open BattlePassWindow", "wait 1.5", "tap Info", "wait 1"})
        answers.push_back(Send(line));
    for (const auto& answer : answers) EXPECT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(InfoScreens(answers), (std::vector<std::string>{"QuindleLeagues", "WeeklyQuests", "BattlePass"}));
}

}  // namespace
}  // namespace plumerin
