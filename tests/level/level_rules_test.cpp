// The level sequence's choice of level by index, and when a level's objectives are met.
#include "board/records/grid_data.h"
#include "engine/base/random.h"
#include "level/data/level_data_handler.h"
#include "level/state/game_state.h"

#include <gtest/gtest.h>

#include <set>

namespace plumerin {
namespace {

LevelsSequence Sequence(int count) {
    LevelsSequence sequence;
    for (int i = 1; i <= count; ++i) sequence.Levels.push_back({"L" + std::to_string(i), "Grid" + std::to_string(i)});
    return sequence;
}

// Entries 1 to N - 1 in order; from N on every entry may come, the last one only this way.
TEST(LevelSequenceTest, IndicesBelowTheLastPlayInOrderAndTheRestAtRandom) {
    Random random(7);
    const auto five = Sequence(5);
    for (const auto [index, grid] : {std::pair{1, "Grid1"}, {2, "Grid2"}, {4, "Grid4"}, {0, "Grid1"}, {-3, "Grid1"}})
        EXPECT_EQ(LevelConfigOfIndex(five, index, random)->GridDataConfigName, grid) << index;
    for (const int index : {5, 9}) {
        std::set<std::string> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(LevelConfigOfIndex(five, index, random)->LevelID);
        EXPECT_EQ(drawn.size(), 5u) << index;
    }
    EXPECT_EQ(LevelConfigOfIndex(Sequence(1), 1, random)->LevelID, "L1");
    EXPECT_FALSE(LevelConfigOfIndex(Sequence(0), 1, random).has_value());
}

TEST(ObjectivesMetTest, EachKindIsMetByItsOwnMeasure) {
    const auto objective = [](ObjectiveType type, int amount, int color = 0) {
        return std::make_shared<ObjectiveItem>(ObjectiveItem{type, color, amount});
    };
    GameStateSaveData save;
    save.ObjectiveProgressData->TileColorObjectiveProgressList = {{2, 9}, {4, 12}, {2, 30}};
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<ObjectiveItem>> Objectives;
        float Coins;
        bool Met;
    };
    const Case cases[] = {
        {"no objective", {}, 0.0f, true},
        {"score reached", {objective(ObjectiveType::Score, 100)}, 100.0f, true},
        {"score short", {objective(ObjectiveType::Score, 100)}, 99.9f, false},
        {"blocker counted down", {objective(ObjectiveType::StackBlockers, 0)}, 0.0f, true},
        {"blocker overcounted", {objective(ObjectiveType::Gem, -2)}, 0.0f, true},
        {"blocker left", {objective(ObjectiveType::IceShard, 1)}, 0.0f, false},
        {"colour reached", {objective(ObjectiveType::TileColorCount, 12, 4)}, 0.0f, true},
        {"colour's first entry decides", {objective(ObjectiveType::TileColorCount, 10, 2)}, 0.0f, false},
        {"colour never cleared", {objective(ObjectiveType::TileColorCount, 1, 5)}, 0.0f, false},
        {"one unmet of two", {objective(ObjectiveType::Score, 5), objective(ObjectiveType::Car, 1)}, 9.0f, false},
    };
    for (const auto& c : cases) {
        GridData level;
        level.Objectives = c.Objectives;
        EXPECT_EQ(AreObjectivesMet(level, save, c.Coins), c.Met) << c.Name;
    }
}

}  // namespace
}  // namespace plumerin
