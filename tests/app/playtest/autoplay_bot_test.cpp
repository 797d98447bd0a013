#include "app/playtest/autoplay_bot.h"

#include <gtest/gtest.h>

#include <numeric>

namespace plumerin {
namespace {

constexpr int Threshold = 10;

// A row of cells, each the neighbour of the ones beside it.
std::vector<MergeCell> Row(std::vector<std::vector<StackData>> piles) {
    std::vector<MergeCell> cells(piles.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].Coordinate = {static_cast<int>(i), 0};
        cells[i].Groups = std::move(piles[i]);
        if (i > 0) cells[i].Neighbours.push_back(i - 1);
        if (i + 1 < cells.size()) cells[i].Neighbours.push_back(i + 1);
    }
    return cells;
}

int Tiles(const std::vector<MergeCell>& cells) {
    return std::accumulate(cells.begin(), cells.end(), 0, [](int sum, const auto& c) { return sum + c.TilesCount(); });
}

TEST(AutoplayBot, SettlingACopyMergesChainsClearsAndKeepsEveryTile) {
    // Red 4 lands between red 3 and a blue pile topped with red 3: both reds join one pile and clear at 10, which
    // bares the blue below.
    auto cells = Row({{{0, 3}}, {{2, 4}}, {{1, 2}, {2, 3}}, {{1, 5}}});
    cells[0].Groups = {{2, 3}};
    const int before = Tiles(cells);
    const auto outcome = SettleCopy(cells, 1, Threshold);
    EXPECT_EQ(outcome.ClearedTiles, 10);
    EXPECT_GE(outcome.Merges, 2);
    EXPECT_EQ(Tiles(cells) + outcome.ClearedTiles, before);
    // The bared blue meets the blue beside it and they merge; nothing else is left to do.
    EXPECT_FALSE(SettleCopy(cells, std::nullopt, Threshold).Merges);
}

TEST(AutoplayBot, TakesTheDropThatClearsAndNeverALockedOrFullCell) {
    // Cell 1 sits beside red 7; the red 3 in slot 1 clears there. Cell 3 is a barrel, cell 4 open grass.
    auto cells = Row({{{2, 7}}, {}, {{0, 2}}, {}, {}});
    cells[3].IsLocked = true;
    cells[3].LockKind = LockedTileType::StackLocked;
    const std::vector<std::vector<StackData>> hand{{{1, 2}}, {{2, 3}}, {}};
    const auto move = ChooseMove(cells, hand, Threshold);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->Slot, 1u);
    EXPECT_EQ(move->Cell, 1u);

    // With every open cell taken the only place left is the grass that lets piles on.
    cells[1].Groups = {{3, 1}};
    cells[4].IsLocked = true;
    cells[4].LockKind = LockedTileType::GrassTile;
    cells[4].PlacingAllowed = true;
    const auto onGrass = ChooseMove(cells, hand, Threshold);
    ASSERT_TRUE(onGrass.has_value());
    EXPECT_EQ(onGrass->Cell, 4u);

    cells[4].PlacingAllowed = false;
    EXPECT_FALSE(ChooseMove(cells, hand, Threshold)) << "a full board offers no move";
    EXPECT_FALSE(ChooseMove(Row({{}, {}}), std::vector<std::vector<StackData>>{{}, {}}, Threshold))
        << "an empty hand offers no move";
}

}  // namespace
}  // namespace plumerin
