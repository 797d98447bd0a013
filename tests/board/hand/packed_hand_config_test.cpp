/*
 * Loads the packed hand and tile colour settings, checks their limits and presets, then collects
 * the draw rules from the cooked grid files and runs one hand generator through 400 seeded rounds.
 * The board stub is shared with the generator, so a round rewrites its fields, calls Setup with
 * one rule and then asks for three piles. It passes only if all three piles hold at least one
 * tile.
 */
#include "board/hand/hand_generator.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plumerin {
namespace {

class RandomBoard final : public IGridController {
public:
    bool CheckGroundTilesAllOccupied() override { return Status.Free == 0; }
    std::vector<int> GetGridColors() override { return Colors; }
    BoardStatus GetBoardStatus() override { return Status; }

    std::vector<int> Colors;
    BoardStatus Status;
};

// The shipped tuning deals a full hand of liftable piles on any board, for every draw rule the levels hold.
TEST(PackedHandConfig, KeepsTheRulesThatMakeEveryHandPlayable) {
    const auto config = testing::ReadPackedShared<HandGeneratorConfig>("Settings/HandGeneratorConfig.json");
    const auto colors = testing::ReadPackedShared<TileColorConfig>("Settings/TileColorConfig.json");
    EXPECT_GE(config->MaxStackSize, config->MinStackSize + 2);
    // With a largest pile of 6 the total must be at least 13: two full piles take 12 and one tile
    // is left for the third.
    EXPECT_GT(config->MaxTotalTilesCount, 2 * config->MaxStackSize) << "the third pile would be left empty";
    bool simplestFromTheStart = false;
    for (const auto& preset : config->Presets) {
        EXPECT_EQ(preset.ColorsCount.size(), 3u);
        EXPECT_FALSE(preset.NormalizedWeight.Empty());
        EXPECT_FALSE(preset.WeightPerFreeCells.Empty());
        simplestFromTheStart |= preset.AvailableFromDrawNumber <= 1 && preset.ColorsCount == std::vector<int>{1, 1, 1};
    }
    EXPECT_TRUE(simplestFromTheStart);

    // The levels are packed by the build from their texts, so the rules are read from the cooked folder.
    std::vector<DrawSettings> rules;
    const std::filesystem::path cooked = PLUMERIN_COOKED_ASSETS_DIR;
    // A missing folder throws here; a folder without rules leaves the list empty, and the rounds
    // then use a default DrawSettings.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cooked / "Configs/Remote/GridData")) {
        if (entry.path().extension() != ".json") continue;
        const auto grid = testing::ReadRecord<GridData>(entry.path());
        if (grid.HandGenerationSettings)
            for (const auto& rule : grid.HandGenerationSettings->DrawSettings) {
                EXPECT_LE(rule.ColorsCount, config->MaxColorDrawCount) << entry.path();
                rules.push_back(rule);
            }
    }

    auto board = std::make_shared<RandomBoard>();
    auto random = std::make_shared<Random>(2024);
    // Scenarios draw from their own source, so however many numbers the hand generator takes, a
    // given round sets up the same board.
    Random scenario(7);
    SpecialHandGenerator generator(colors, config, board, random);
    for (int round = 0; round < 400; ++round) {
        board->Status.Count = static_cast<unsigned>(scenario.NextInt(7, 40));
        // At least one cell is free, so the stub never reports a full board.
        board->Status.Free = static_cast<unsigned>(scenario.NextInt(1, static_cast<int>(board->Status.Count) + 1));
        board->Colors.clear();
        for (int i = scenario.NextInt(0, 4); i > 0; --i) board->Colors.push_back(scenario.NextInt(0, 9));
        // Rules are taken in turn: with 5 of them, round 12 uses index 2. The conditional yields a
        // temporary copy, which the const reference keeps alive for the round.
        const auto& rule = rules.empty() ? DrawSettings{} : rules[static_cast<std::size_t>(round) % rules.size()];
        generator.Setup(HandGenerationSettings{{rule}});
        const int draw = round % 3 == 0 ? rule.Draw : scenario.NextInt(1, 40);
        const auto hand = generator.GenerateHand(3, draw, scenario.NextInt(0, 120), round % 7 == 0);
        ASSERT_TRUE(hand) << "round " << round;
        ASSERT_EQ(hand->size(), 3u);
        for (const auto& pile : *hand) EXPECT_GT(pile->TilesCount(), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace plumerin
