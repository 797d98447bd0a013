/*
 * Chooses greedy moves from the board that the driver reports as JSON and plays them in a loop.
 * Each turn sends rest, reads the state, asks for a drop and sends it, until the level stops
 * playing, no drop is found or the moves run out.
 */
#include "scenarios/playtest_fixture.h"

#include <cstdlib>

namespace plumerin {
namespace {

std::string DropLine(const nlohmann::json& item, const nlohmann::json& cell) {
    return "drop " + std::to_string(item["slot"].get<int>()) + " " + std::to_string(cell["col"].get<int>()) + " " +
           std::to_string(cell["row"].get<int>());
}

}  // namespace

std::string PlaytestTest::GreedyDrop(const nlohmann::json& level) {
    const auto& board = level["board"];
    const auto top = [](const nlohmann::json& pile) { return pile.empty() ? -1 : pile.back()[0].get<int>(); };
    const auto free = [](const nlohmann::json& cell) { return !cell.contains("lock") && cell["pile"].empty(); };
    // The eight surrounding cells count: column 2, row 2 is near column 3, row 1, but a cell is
    // not near itself.
    const auto near = [](const nlohmann::json& a, const nlohmann::json& b) {
        const int dc = a["col"].get<int>() - b["col"].get<int>();
        const int dr = a["row"].get<int>() - b["row"].get<int>();
        return std::abs(dc) <= 1 && std::abs(dr) <= 1 && !(dc == 0 && dr == 0);
    };
    for (const auto& item : level["hand"]) {
        // An empty pile's top is -1, so without this skip it would match empty neighbours.
        if (item["pile"].empty()) continue;
        for (const auto& cell : board) {
            if (!free(cell)) continue;
            for (const auto& other : board)
                if (near(cell, other) && top(other["pile"]) == top(item["pile"])) return DropLine(item, cell);
        }
    }
    for (const auto& item : level["hand"])
        for (const auto& cell : board)
            if (!item["pile"].empty() && free(cell)) return DropLine(item, cell);
    return {};
}

std::vector<nlohmann::ordered_json> PlaytestTest::PlayUntilTheLevelEnds(int maxMoves) {
    std::vector<nlohmann::ordered_json> answers;
    for (int move = 0; move < maxMoves; ++move) {
        answers.push_back(SendInOrder("rest"));
        EXPECT_TRUE(answers.back()["ok"]) << answers.back().dump();
        answers.push_back(SendInOrder("state"));
        // The round trip through text turns ordered_json into the plain json that GreedyDrop
        // takes. At home the level is null, which ends the loop.
        const auto level = nlohmann::json::parse(answers.back()["level"].dump());
        if (!level.is_object() || !level["playing"]) break;
        const auto drop = GreedyDrop(level);
        EXPECT_FALSE(drop.empty()) << level.dump();
        if (drop.empty()) break;
        answers.push_back(SendInOrder(drop));
    }
    return answers;
}

}  // namespace plumerin
