// A level played through the driver: the first launch's road into level 1, moves on the real board, the win, and
// the in-level save across a killed process.
#include "app/game.h"
#include "board/movement/stack_movement_controller.h"
#include "contracts/level/level_flow.h"
#include "engine/di/container.h"
#include "level/state/game_state.h"
#include "level/state/game_state_save_manager.h"
#include "level/state/game_stats_provider.h"
#include "scenarios/playtest_fixture.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace plumerin {
namespace {

// The first level's ring of seven empty cells around (0, 0), with these objectives.
std::string FlowerGrid(const std::string& objectives, const std::string& centreLock = "null") {
    std::string cells;
    for (const auto [column, row] : {std::pair{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}) {
        const double x = 1.68875 * column;
        const double y = 1.95 * row + ((column & 1) ? 0.975 : 0.0);
        cells += (cells.empty() ? "" : ",") + nlohmann::json{{"Position", {{"X", x}, {"Y", y}}}}.dump();
        if (column == 0 && row == 0) cells.insert(cells.size() - 1, R"(,"LockedTileData":)" + centreLock);
    }
    return R"({"GridItemList": [)" + cells + R"(], "Objectives": )" + objectives + "}";
}

// The fixed first hand on the flower clears its 11 green tiles.
constexpr std::array<const char*, 3> ClearingMoves{"drop 0 0 0", "drop 1 1 0", "drop 2 0 1"};

class LevelPlayTest : public PlaytestTest {
protected:
    // A level played on the flower grid, with the level already saved as the current one.
    PlaytestOptions FlowerLevel(const std::string& objectives) {
        auto options = Options();
        options.RemoteValues = Publish("Level_1_RELEASE.json", FlowerGrid(objectives));
        return options;
    }
    // The answers of the first hand's three moves, each followed by a rest.
    std::vector<nlohmann::json> PlayMoves() {
        std::vector<nlohmann::json> answers{Send("rest")};
        for (const auto* move : ClearingMoves) {
            answers.push_back(Send(move));
            answers.push_back(Send("rest"));
        }
        for (const auto& answer : answers) EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answers;
    }
    static nlohmann::json Level(const nlohmann::json& state) { return state["level"]; }
};

TEST_F(LevelPlayTest, AFreshInstallGoesStraightIntoLevelOneUnderTheLoadingWindow) {
    const auto first = Send("state");
    EXPECT_EQ(first["windows"], nlohmann::json::array({"LoadingProgressWindow"})) << first.dump();
    const auto rest = Send("rest");
    ASSERT_TRUE(rest["ok"]) << rest.dump();
    const auto state = Send("state");
    const auto level = Level(state);
    ASSERT_TRUE(level.is_object()) << state.dump();
    EXPECT_EQ(level["index"], 1);
    EXPECT_TRUE(level["takesMove"]);
    // Above what the fixed first hand clears, so the first level's first window stays until the player goes on.
    EXPECT_EQ(level["objectives"][0]["type"], "Score");
    EXPECT_GT(level["objectives"][0]["amount"].get<int>(), 11);
    EXPECT_EQ(level["hand"].size(), 3u) << level.dump();
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow"}))
        << "the first level finishes the loading-progress window and plays under its own";
    const auto started = Events({first, rest, state}, "level_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], nlohmann::json::parse(R"({"level_number": "1", "is_firststart": "True"})"));
    EXPECT_EQ(Events({first, rest, state}, "loading_end").size(), 1u);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// Every settled move writes the board, the hand, the statistics and the coins; a process killed after it comes
// back to the same level exactly, and its start reports a resumed board.
TEST_F(LevelPlayTest, AGameKilledAfterASettledMoveResumesTheSameBoardHandAndProgress) {
    PlayMoves();
    const auto before = Level(Send("state"));
    ASSERT_EQ(before["moves"], 3);
    ASSERT_GT(before["coins"].get<float>(), 0.0f) << "the fixed first hand clears a group";
    KillAndRelaunch(Options());
    const auto rest = Send("rest");
    ASSERT_TRUE(rest["ok"]) << rest.dump();
    const auto state = Send("state");
    const auto after = Level(state);
    for (const auto* key : {"index", "board", "hand", "moves", "draw", "coins", "objectives"})
        EXPECT_EQ(after[key], before[key]) << key;
    const auto started = Events({rest, state}, "level_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["is_firststart"], "False");
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// A win completes the level: its event carries the level it finished, and then the index moves on and the
// in-level save is forgotten.
TEST_F(LevelPlayTest, AWinCompletesTheLevelMovesTheIndexAndForgetsTheSave) {
    auto options = Options();
    options.RemoteValues = Publish("LevelsSequence_RELEASE.json", R"({"Levels": [
        {"LevelID": "One", "GridDataConfigName": "Level_1"},
        {"LevelID": "Two", "GridDataConfigName": "Level_1"},
        {"LevelID": "Three", "GridDataConfigName": "Level_1"}]})");
    Start(options);
    std::vector<nlohmann::json> answers;
    for (const auto& answer : PlayUntilTheLevelEnds()) answers.push_back(nlohmann::json::parse(answer.dump()));
    // The celebration plays and the completed window opens before the level end is recorded.
    answers.push_back(Send("wait 4"));
    const auto completed = Events(answers, "level_completed");
    ASSERT_EQ(completed.size(), 1u) << "the level was not won";
    EXPECT_EQ(completed[0]["level_number"], "1");
    EXPECT_EQ(completed[0]["completion_status"], "Completed");
    EXPECT_GE(std::stof(completed[0]["level_score"].get<std::string>()), 20.0f);
    const auto state = Send("state");
    EXPECT_EQ(Level(state)["index"], 2);
    EXPECT_FALSE(state["blocked"]);
    const auto save = nlohmann::json::parse(ReadSave("GameStateSaveData.json"));
    EXPECT_TRUE(save["GridData"].is_null()) << save.dump();
    EXPECT_TRUE(save["HandData"].is_null());
    const auto stats = nlohmann::json::parse(ReadSave("GameStats.json"));
    EXPECT_EQ(stats["MoveCount"], 0);
    EXPECT_EQ(nlohmann::json::parse(ReadSave("LastLevelStateSavedInfo.json"))["LevelStateInfo"], 3);
    // A board that settles or a booster that ends after the win must not bring the finished board back.
    Game().Resolve<GameStateSaveManager>().Save().Detach();
    Send("wait 0.5");
    EXPECT_TRUE(nlohmann::json::parse(ReadSave("GameStateSaveData.json"))["GridData"].is_null());
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// A first-level player who relaunches with no life cannot play, so goes home like a returning player rather
// than staying on the start-up's loading window.
TEST_F(LevelPlayTest, NoLifeOnTheFirstLevelEndsTheStartUpInsteadOfHoldingIt) {
    WriteSave("LivesData.json", R"({"Lives": 0, "NotificationRewardClaimed": false,
        "LastLifeRefillTime": "2026-03-10T12:00:00Z", "LastLifeSpentTime": "2026-03-10T12:00:00Z",
        "InfiniteLivesEndTime": null})");
    const auto done = Send("wait 5");
    EXPECT_EQ(Events({done}, "level_start").size(), 0u);
    EXPECT_EQ(Events({done}, "loading_end").size(), 1u);
    const auto state = Send("state");
    // Home, where the lives offer opens on its own.
    EXPECT_EQ(state["windows"], nlohmann::json::array({"HomeWindow", "LivesWindow"})) << state.dump();
    EXPECT_TRUE(state["level"].is_null());
}

// With no flight to the score, a clear's coins land before its colour is counted; the count itself must still
// complete the level.
TEST_F(LevelPlayTest, AMetColourGoalWinsWhenItsProgressIsCounted) {
    Start(FlowerLevel(R"([{"Type": 6, "ColorID": 0, "Amount": 10}])"));
    auto answers = PlayMoves();
    answers.push_back(Send("wait 4"));
    EXPECT_EQ(Events(answers, "level_completed").size(), 1u);
    EXPECT_FALSE(Level(Send("state"))["playing"]);
    EXPECT_EQ(nlohmann::json::parse(ReadSave("LastLevelStateSavedInfo.json"))["LevelStateInfo"], 3);
}

// What a save holds that cannot be resumed as it is: the level starts from its own data where the board is
// unusable, deals afresh where the hand has no tile left, and counts colours afresh for a board from level data,
// whatever a clear that ended after the last reset left in the list.
TEST_F(LevelPlayTest, ASaveThatCannotBeResumedAsItIsFallsBackToTheLevelsData) {
    const auto objectives = R"([{"Type": 6, "ColorID": 0, "Amount": 30}])";
    const std::string leftOver =
        R"("ObjectiveProgressData": {"TileColorObjectiveProgressList": [{"ColorID": 3, "CurrentAmount": 40}]})";
    const auto flower = nlohmann::json::parse(FlowerGrid(objectives));
    const auto withPile = [&](int color) {
        auto grid = flower;
        grid["GridItemList"][2]["TileStackData"] = {{"StackDataList", {{{"ColorID", color}, {"StackSize", 2}}}}};
        return grid.dump();
    };
    const std::string emptyHand =
        R"({"TileStackDataList": [{"HandPositionID": 0, "TileStackData": {"StackDataList": []}}]})";
    struct Case {
        const char* Name;
        std::string Save;
        bool BoardKept;
        // The colour progress list after the build, as (colour, amount).
        std::vector<std::pair<int, int>> Progress;
    };
    const Case cases[] = {
        {"unknown colour",
         R"({"GridData": )" + withPile(99) + R"(, "HandData": null, )" + leftOver + "}",
         false,
         {{0, 0}}},
        {"emptied hand",
         R"({"GridData": )" + withPile(1) + R"(, "HandData": )" + emptyHand + ", " + leftOver + "}",
         true,
         {{3, 40}}},
        {"no board", R"({"GridData": null, "HandData": null, )" + leftOver + "}", false, {{0, 0}}},
    };
    // The unusable board comes first, so its error line is in every later case's list too.
    for (const auto& c : cases) {
        WriteSave("GameStateSaveData.json", c.Save);
        WriteSave("SavedLevelProgressInfo.json", R"({"currentLevelIndex": 1, "LevelPlayInfos": [],
            "currentLevelConfig": {"LevelID": "Level_1", "GridDataConfigName": "Level_1"}})");
        Start(FlowerLevel(objectives));
        ASSERT_TRUE(Send("rest")["ok"]) << c.Name;
        const auto state = Send("state");
        const auto level = Level(state);
        EXPECT_EQ(level["board"][2]["pile"].empty(), !c.BoardKept) << c.Name << level.dump();
        ASSERT_EQ(level["hand"].size(), 3u) << c.Name;
        for (const auto& pile : level["hand"]) EXPECT_FALSE(pile["pile"].empty()) << c.Name;
        std::vector<std::pair<int, int>> progress;
        for (const auto& entry :
             Game().Resolve<GameStateSaveManager>().SaveData().ObjectiveProgressData->TileColorObjectiveProgressList)
            progress.emplace_back(entry.ColorID, entry.CurrentAmount);
        EXPECT_EQ(progress, c.Progress) << c.Name;
        // The error lines of the process so far: only the unusable board adds one.
        const auto mentions = std::count_if(state["errors"].begin(), state["errors"].end(), [](const auto& line) {
            return line.template get<std::string>().find("saved board of Level_1: cell 2") != std::string::npos;
        });
        EXPECT_EQ(mentions, 1) << c.Name << state["errors"].dump();
        Uninstall();
    }
}

// A level whose data cannot be built is logged and the player goes home, with nothing left covering it.
TEST_F(LevelPlayTest, ALevelWhoseDataIsUnusableIsLoggedAndThePlayerGoesHome) {
    auto options = Options();
    options.RemoteValues = Publish("Level_1_RELEASE.json", FlowerGrid(R"([{"Type": 0, "ColorID": 0, "Amount": 20}])",
                                                                      R"({"LockedTileType": 42, "UnlockScore": 1})"));
    Start(options);
    const auto done = Send("wait 8");
    EXPECT_EQ(Events({done}, "level_start").size(), 0u);
    const auto state = Send("state");
    EXPECT_EQ(state["windows"], nlohmann::json::array({"HomeWindow"})) << state.dump();
    EXPECT_FALSE(state["blocked"]);
    EXPECT_TRUE(state["level"].is_null());
    const auto errors = state["errors"].dump();
    EXPECT_NE(errors.find("level Level_1"), std::string::npos) << errors;
}

// Leaving through the exit keeps the level: playing again in the same run rebuilds the board where it was, and
// nothing of the level left checks or counts while it is away.
TEST_F(LevelPlayTest, ExitingAndPlayingAgainInOneRunResumesTheBoard) {
    PlayMoves();
    const auto before = Level(Send("state"));
    auto& flow = Game().Resolve<ILevelFlowController>();
    flow.FireExitLevelSignal();
    Send("wait 3");
    EXPECT_FALSE(Game().Resolve<GameConditionChecker>().IsChecking());
    EXPECT_FALSE(Game().Resolve<IGameStateProvider>().IsGamePlaying());
    EXPECT_TRUE(Send("state")["level"].is_null()) << "the level scene is unloaded";
    flow.FirePlayLevelSignal();
    ASSERT_TRUE(Send("rest")["ok"]);
    const auto state = Send("state");
    const auto after = Level(state);
    for (const auto* key : {"board", "hand", "moves", "coins"}) EXPECT_EQ(after[key], before[key]) << key;
    EXPECT_EQ(state["windows"], nlohmann::json::array({"GameWindow"})) << state.dump();
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// Going home without a life ends the attempt: paused first, so home time is not played time, and its save,
// statistics and checks are dropped.
TEST_F(LevelPlayTest, GoingHomeWithoutLivesEndsTheAttempt) {
    PlayMoves();
    Game().Resolve<ILevelFlowController>().FireReturnHomeWithoutLivesSignal();
    Send("wait 3");
    EXPECT_FALSE(Game().Resolve<IGameStateProvider>().IsGamePlaying());
    EXPECT_FALSE(Game().Resolve<GameConditionChecker>().IsChecking());
    EXPECT_TRUE(nlohmann::json::parse(ReadSave("GameStateSaveData.json"))["GridData"].is_null());
    const auto stats = nlohmann::json::parse(ReadSave("GameStats.json"));
    EXPECT_EQ(stats["MoveCount"], 0);
    EXPECT_EQ(stats["LevelPlayTime"], "00:00:00");
    EXPECT_TRUE(Send("state")["level"].is_null());
}

// No free cell fails the level, whether the last drop filled it or the level began full; the failing run pauses
// the game and takes the hand away from the player.
TEST_F(LevelPlayTest, ABoardWithNoFreeCellFailsTheLevel) {
    const auto cell = [](const std::string& pile) {
        return R"({"GridItemList": [{"Position": {"X": 0, "Y": 0}, "TileStackData": )" + pile +
               R"(}], "Objectives": [{"Type": 0, "ColorID": 0, "Amount": 20}]})";
    };
    struct Case {
        const char* Name;
        std::string Grid;
        bool Drop;
    };
    const Case cases[] = {
        {"filled by a drop", cell("null"), true},
        {"full from the start", cell(R"({"StackDataList": [{"ColorID": 1, "StackSize": 2}]})"), false},
    };
    for (const auto& c : cases) {
        auto options = Options();
        options.RemoteValues = Publish("Level_1_RELEASE.json", c.Grid);
        Start(options);
        if (c.Drop) {
            ASSERT_TRUE(Send("rest")["ok"]) << c.Name;
            ASSERT_TRUE(Send("drop 1 0 0")["ok"]) << c.Name;
        }
        ASSERT_TRUE(Send("rest")["ok"]) << c.Name;
        EXPECT_FALSE(Game().Resolve<IGameStateProvider>().IsGamePlaying()) << c.Name;
        // The revive offer covers the board, and its input block keeps the board from hearing touches.
        EXPECT_EQ(Send("state")["windows"].back(), "ReviveWindow") << c.Name;
        EXPECT_TRUE(Game().Resolve<GameConditionChecker>().IsChecking()) << c.Name << ": the revive decides";
        Uninstall();
    }
}

// Play time counts whole seconds while the level is played with the game in focus, and nothing otherwise.
TEST_F(LevelPlayTest, PlayTimeCountsOnlyWhileTheLevelIsPlayedInFocus) {
    ASSERT_TRUE(Send("rest")["ok"]);
    const auto seconds = [this] { return Game().Resolve<GameStatsProvider>().Stats().LevelPlayTime.TotalSeconds(); };
    const double start = seconds();
    Send("wait 10");
    EXPECT_GE(seconds() - start, 9.0);
    EXPECT_LE(seconds() - start, 10.0);
    const double focused = seconds();
    Send("focus off");
    Send("wait 5");
    EXPECT_EQ(seconds(), focused);
}

}  // namespace
}  // namespace plumerin
