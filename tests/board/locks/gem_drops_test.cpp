/*
 * Checks where a gem thrown from a basket may land and what lock it becomes there. The basket sits
 * at index 0 with its ring from index 1 on, and ChooseGemDropCell picks among the ring with a
 * seeded Random, so the tests try many seeds. A chosen cell has to be marked as locked before the
 * next call, because the choice is read from the cells passed in.
 */
#include "board/locks/gem_drops.h"
#include "board/support/snapshot_board.h"

#include <gtest/gtest.h>

#include <set>

namespace plumerin {
namespace {

using testing::EmptyCell;
using testing::LockedCell;
using testing::PileCell;
using testing::SnapshotBoard;
using Kind = LockedTileType;

// A basket at the centre of a flower whose cells are given in neighbour order.
SnapshotBoard Basket(std::vector<MergeCell> ring) {
    return testing::Flower(LockedCell({}, Kind::GemBasketTile, 4), std::move(ring));
}

TEST(GemDrops, AGemFallsOnlyOnAFreeNeighbourOffEveryDrivingCarsWay) {
    auto opening = EmptyCell({});
    opening.IsUnlocking = true;
    auto crossed = EmptyCell({});
    crossed.PlacementExplicitlyBlocked = true;
    auto formerBarrel = LockedCell({}, Kind::StackLocked);
    formerBarrel.IsLocked = false;
    // The pile, the locked barrel, the opening cell and the crossed cell (1 to 4) are refused.
    // That leaves the empty cell 5 and the opened barrel 6: a leftover LockKind does not block a
    // cell once IsLocked is false.
    const auto board = Basket(
        {PileCell({}, {{1, 3}}), LockedCell({}, Kind::StackLocked), opening, crossed, EmptyCell({}), formerBarrel});
    std::set<std::size_t> landed;
    for (std::uint64_t seed = 0; seed < 32; ++seed) {
        Random random(seed);
        if (const auto cell = ChooseGemDropCell(board.Cells, 0, random)) landed.insert(*cell);
    }
    EXPECT_EQ(landed, (std::set<std::size_t>{5, 6}));

    const auto surrounded = Basket({PileCell({}, {{1, 3}}), crossed, LockedCell({}, Kind::GemTile)});
    Random random(1);
    EXPECT_EQ(ChooseGemDropCell(surrounded.Cells, 0, random), std::nullopt) << "the gem counts at once instead";
}

TEST(GemDrops, TwoGemsOfOnePassLandOnTwoCells) {
    auto board = Basket({EmptyCell({}), EmptyCell({}), PileCell({}, {{2, 1}})});
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        Random random(seed);
        auto cells = board.Cells;
        const auto first = ChooseGemDropCell(cells, 0, random);
        ASSERT_TRUE(first);
        // The cell is locked before the gem flies.
        const auto gem = MakeGemLock();
        cells[*first].IsLocked = true;
        cells[*first].LockKind = gem->LockedTileType;
        // With the pile at 3 refused, cells 1 and 2 are the candidates, so locking the first
        // leaves only the other.
        const auto second = ChooseGemDropCell(cells, 0, random);
        ASSERT_TRUE(second);
        EXPECT_NE(*first, *second);
    }
    const auto gem = MakeGemLock();
    EXPECT_EQ(gem->LockedTileType, Kind::GemTile);
    EXPECT_EQ(gem->UnlockScore, 1);
    EXPECT_TRUE(gem->IsUnlockable);
    EXPECT_FALSE(gem->IsPlacingAllowed);
    EXPECT_TRUE(gem->OverrideData.Text.empty());
}

}  // namespace
}  // namespace plumerin
