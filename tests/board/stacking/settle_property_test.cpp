// Random boards played by random drops, many of them while the board is still merging and clearing: no tile is
// made or lost, the board always comes to rest, and at rest every pile shows exactly its record.
#include "board/movement/stack_movement_controller.h"
#include "board/support/board_fixture.h"
#include "board/tiles/scene_pool.h"
#include "board/tiles/tile.h"
#include "contracts/economy/location_coins.h"

namespace plumerin::testing {
namespace {

class SettleProperty : public BoardTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    SettleProperty() : BoardTest(GetParam()) {}
};

// A flower of radius 2 or 3 with piles of one to three groups on about half its cells, and a few barrels.
std::shared_ptr<GridData> RandomLevel(Random& random) {
    const int radius = random.NextInt(2, 4);
    std::vector<CellSpec> specs;
    for (int column = -radius; column <= radius; ++column) {
        for (int row = -radius - 1; row <= radius + 1; ++row) {
            const int roll = random.NextInt(0, 10);
            if (roll < 5) {
                CellSpec spec{{column, row}, {}, nullptr};
                int last = -1;
                for (int g = random.NextInt(1, 4); g > 0; --g) {
                    int color = random.NextInt(0, 4);
                    if (color == last) color = (color + 1) % 4;
                    spec.Pile.push_back({color, random.NextInt(1, 5)});
                    last = color;
                }
                specs.push_back(spec);
            } else if (roll == 9) {
                auto lock = std::make_shared<LockedTileData>();
                lock->LockedTileType = LockedTileType::StackLocked;
                lock->UnlockScore = random.NextInt(1, 3);
                specs.push_back({{column, row}, {}, lock});
            }
        }
    }
    return FlowerLevel(radius, specs);
}

TEST_P(SettleProperty, TilesAreKeptTheBoardRestsAndShowsItsRecords) {
    Random random(GetParam() * 7919);
    Play(RandomLevel(random));
    const auto cells = Grid().GroundTiles();
    for (int drop = 0; drop < 60; ++drop) {
        const int slots = static_cast<int>(Hand().Slots().size());
        const int slot = random.NextInt(0, slots);
        // Mostly onto a cell that takes piles, sometimes onto any cell (refused, or taken meanwhile).
        std::vector<std::shared_ptr<GroundTile>> targets;
        for (const auto& candidate : cells)
            if (candidate->StackPlacingAllowed()) targets.push_back(candidate);
        if (targets.empty() || random.NextInt(0, 5) == 0) targets = cells;
        const auto& cell = targets[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(targets.size())))];
        const bool hasPile =
            std::any_of(Hand().TileStackList().begin(), Hand().TileStackList().end(), [&](const auto& pile) {
                return pile->CurrentHandHolder() == Hand().Slots()[static_cast<std::size_t>(slot)].Get();
            });
        if (hasPile) preview->Drag(slot, cell->Coordinate().X, cell->Coordinate().Y);
        // Often the next drop comes while piles still jump and clear.
        preview->Advance(random.NextInt(0, 8) * 0.1);
        // A group that has shrunk away is counted once its clear reports, a moment later: none is ever made.
        ASSERT_LE(BoardTiles() + cleared, initialTiles + placedTiles) << "after drop " << drop;
    }
    ASSERT_TRUE(WaitForRest()) << "the board never came to rest";
    EXPECT_EQ(BoardTiles() + cleared, initialTiles + placedTiles);
    EXPECT_EQ(preview->Level().SceneContainer().Resolve<ScenePool<Tile>>().ActiveCount(),
              static_cast<std::size_t>(BoardTiles() + HandTiles()))
        << "tiles left out of every pile";
    ExpectBoardShowsRecords();
    EXPECT_TRUE(Resolve<ReadyToCheckFlag>().Get());
    EXPECT_EQ(Resolve<ILocationCoinsHandler>().LocationCoins(), static_cast<float>(cleared));
    // The random play really played: piles landed and merged. How often they merged depends on the draws of the
    // whole game, which any new feature may shift, so one merge is enough here.
    EXPECT_GE(placed, 10);
    EXPECT_GE(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.starts_with("merged"); }), 1);
    EXPECT_GT(restCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SettleProperty, ::testing::Values(1, 2, 3, 4, 5, 6));

}  // namespace
}  // namespace plumerin::testing
