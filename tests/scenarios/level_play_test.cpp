// A level played through the driver: the first launch's road into level 1, moves on the real board, the win, and
// the in-level save across a killed process.
#include "scenarios/playtest_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace plumerin {
namespace {

class LevelPlayTest : public PlaytestTest {
protected:
    // The process dies without an orderly quit and the game starts again on the same data folder.
    void KillAndRelaunch(PlaytestOptions options) {
        driver->Kill();
        driver.reset();
        Start(std::move(options));
    }
    void WriteSave(const std::string& file, const std::string& text) const {
        const auto folder = Options().DataFolder / "SaveableInformation/SerializedFiles";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << text;
    }
    std::string ReadSave(const std::string& file) const {
        std::ifstream in(Options().DataFolder / "SaveableInformation/SerializedFiles" / file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static nlohmann::json Level(const nlohmann::json& state) { return state["level"]; }
    // Every event of these answers with that name.
    static std::vector<nlohmann::json> Events(const std::vector<nlohmann::json>& answers, const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const auto& answer : answers)
            for (const auto& event : answer["events"])
                if (event["name"] == name) found.push_back(event["params"]);
        return found;
    }
    // A greedy move: the first hand pile onto a free cell beside a top of its colour, else onto any free cell.
    static std::string GreedyDrop(const nlohmann::json& level) {
        const auto& board = level["board"];
        const auto top = [](const nlohmann::json& pile) { return pile.empty() ? -1 : pile.back()[0].get<int>(); };
        const auto free = [](const nlohmann::json& cell) { return !cell.contains("lock") && cell["pile"].empty(); };
        const auto near = [](const nlohmann::json& a, const nlohmann::json& b) {
            const int dc = a["col"].get<int>() - b["col"].get<int>();
            const int dr = a["row"].get<int>() - b["row"].get<int>();
            return std::abs(dc) <= 1 && std::abs(dr) <= 1 && !(dc == 0 && dr == 0);
        };
        for (const auto& item : level["hand"]) {
            if (item["pile"].empty()) continue;
            for (const auto& cell : board) {
                if (!free(cell)) continue;
                for (const auto& other : board)
                    if (near(cell, other) && top(other["pile"]) == top(item["pile"]))
                        return "drop " + std::to_string(item["slot"].get<int>()) + " " +
                               std::to_string(cell["col"].get<int>()) + " " + std::to_string(cell["row"].get<int>());
            }
        }
        for (const auto& item : level["hand"])
            for (const auto& cell : board)
                if (!item["pile"].empty() && free(cell))
                    return "drop " + std::to_string(item["slot"].get<int>()) + " " +
                           std::to_string(cell["col"].get<int>()) + " " + std::to_string(cell["row"].get<int>());
        return {};
    }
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
    EXPECT_EQ(level["objectives"], nlohmann::json::parse(R"([{"type": "Score", "amount": 20}])"));
    EXPECT_EQ(level["hand"].size(), 3u) << level.dump();
    EXPECT_TRUE(state["windows"].empty()) << "the first level finishes the loading-progress window";
    const auto started = Events({first, rest, state}, "level_start");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], nlohmann::json::parse(R"({"level_number": "1", "is_firststart": "True"})"));
    EXPECT_EQ(Events({first, rest, state}, "loading_end").size(), 1u);
    EXPECT_TRUE(state["errors"].empty()) << state.dump();
}

// Every settled move writes the board, the hand, the statistics and the coins; a process killed after it comes
// back to the same level exactly, and its start reports a resumed board.
TEST_F(LevelPlayTest, AGameKilledAfterASettledMoveResumesTheSameBoardHandAndProgress) {
    ASSERT_TRUE(Send("rest")["ok"]);
    for (const auto* move : {"drop 0 0 0", "drop 1 1 0", "drop 2 0 1"}) {
        ASSERT_TRUE(Send(move)["ok"]) << move;
        ASSERT_TRUE(Send("rest")["ok"]) << move;
    }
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
    for (int move = 0; move < 80; ++move) {
        answers.push_back(Send("rest"));
        ASSERT_TRUE(answers.back()["ok"]) << answers.back().dump();
        const auto level = Level(Send("state"));
        if (!level["playing"]) break;
        const auto drop = GreedyDrop(level);
        ASSERT_FALSE(drop.empty()) << level.dump();
        answers.push_back(Send(drop));
    }
    answers.push_back(Send("wait 1"));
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
    EXPECT_TRUE(state["windows"].empty()) << state.dump();
    EXPECT_TRUE(state["level"].is_null());
}

}  // namespace
}  // namespace plumerin
