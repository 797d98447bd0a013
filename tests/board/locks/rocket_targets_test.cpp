/*
 * Checks which cell a rocket flies at. GetTargetToHit ranks the candidates in the snapshot, breaks
 * ties with the given Random, and remembers in the RocketTargets object which locks a chosen
 * rocket will finish. The board does not change between such calls, so that memory is what keeps
 * two rockets off the same one-hit lock, until Reset clears it.
 */
#include "board/locks/rocket_targets.h"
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

// Every target the first rocket picks over many seeds, in column-then-row order.
std::vector<std::pair<int, int>> FirstTargets(const SnapshotBoard& board) {
    // The set drops repeats and sorts by X, then Y, so a row can list its expected targets in a
    // fixed order whatever the seeds produce.
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        Random random(seed);
        // A new object for each seed keeps earlier picks from ruling cells out.
        RocketTargets targets;
        if (const auto target = targets.GetTargetToHit(board.Cells, random)) {
            const auto at = board.Cells[*target].Coordinate;
            seen.insert({at.X, at.Y});
        }
    }
    return {seen.begin(), seen.end()};
}

MergeCell Unlocking(MergeCell cell) {
    cell.IsUnlocking = true;
    return cell;
}

MergeCell Busy(MergeCell cell) {
    cell.Idle = false;
    return cell;
}

TEST(RocketTargets, BarrelsAndIceOfFewestHitsComeFirstThenCamerasThenTheRichestPiles) {
    // Piles rank by distinct colours, not by groups or tiles: this one has three colours, the next
    // has three groups but only colours 1 and 2. The pile at (3, 2) ties with this one although it
    // holds 3 tiles against 5.
    const auto threeColours = PileCell({3, 0}, {{1, 2}, {2, 2}, {3, 1}});
    const auto twoColours = PileCell({3, 1}, {{1, 2}, {2, 2}, {1, 1}});
    struct Row {
        const char* Case;
        std::vector<MergeCell> Cells;
        std::vector<std::pair<int, int>> Targets;
    };
    // In the row of refused cells, the opening barrel would come before any pile and the busy pile
    // would win with two colours, so the one-colour pile at (2, 0) is reached only if both are
    // skipped.
    const std::vector<Row> rows{
        {"fewest hits among barrels and ice",
         {LockedCell({0, 0}, Kind::StackLocked, 2), LockedCell({0, 1}, Kind::StackLocked, 1),
          LockedCell({0, 2}, Kind::IceShardLocked, 1), LockedCell({1, 0}, Kind::CameraTile, 1), threeColours},
         {{0, 1}, {0, 2}}},
        {"cameras before piles, whatever their score",
         {LockedCell({1, 0}, Kind::CameraTile, -3), LockedCell({1, 1}, Kind::CameraTile, 5), threeColours},
         {{1, 0}, {1, 1}}},
        {"the piles of the most colours",
         {threeColours, twoColours, PileCell({3, 2}, {{4, 1}, {5, 1}, {6, 1}}), EmptyCell({3, 3})},
         {{3, 0}, {3, 2}}},
        {"never the other kinds, a lock that is opening, a busy pile or a spent barrel",
         {LockedCell({0, 0}, Kind::GemTile), LockedCell({0, 1}, Kind::RocketTile, 2), LockedCell({0, 2}, Kind::CarTile),
          LockedCell({0, 3}, Kind::GemBasketTile, 2), LockedCell({0, 4}, Kind::ScoreLocked, 5),
          Unlocking(LockedCell({1, 0}, Kind::StackLocked, 1)), Busy(twoColours),
          LockedCell({1, 1}, Kind::StackLocked, 0), PileCell({2, 0}, {{1, 1}})},
         {{2, 0}}},
        {"nothing left", {EmptyCell({0, 0}), LockedCell({0, 1}, Kind::AdLocked)}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        EXPECT_EQ(FirstTargets(SnapshotBoard(row.Cells)), row.Targets);
    }
}

TEST(RocketTargets, ALockOneRocketWillFinishIsNotChosenAgainUntilTheNextLevel) {
    const SnapshotBoard board({LockedCell({0, 0}, Kind::StackLocked, 2), LockedCell({0, 1}, Kind::StackLocked, 1),
                               LockedCell({0, 2}, Kind::IceShardLocked, 1)});
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        Random random(seed);
        RocketTargets targets;
        const auto first = targets.GetTargetToHit(board.Cells, random);
        const auto second = targets.GetTargetToHit(board.Cells, random);
        ASSERT_TRUE(first && second);
        EXPECT_NE(*first, *second) << "both rockets fly before either lands";
        EXPECT_EQ(std::set<std::size_t>({*first, *second}), (std::set<std::size_t>{1, 2}));
        // Cells 1 and 2 are spoken for, which leaves the barrel at 0. One rocket only brings it
        // from 2 to 1, so picking it does not rule it out for the next.
        EXPECT_EQ(targets.GetTargetToHit(board.Cells, random), 0u) << "a barrel needing two hits stays choosable";
        EXPECT_EQ(targets.GetTargetToHit(board.Cells, random), 0u);
        targets.Reset();
        EXPECT_NE(targets.GetTargetToHit(board.Cells, random), 0u);
    }
}

TEST(RocketTargets, TheSameSeedPicksTheSameTargets) {
    std::vector<MergeCell> cells;
    // Each pile holds two colours, x from 0 to 3 and y + 4 from 4 to 7, which never coincide. The
    // 16 piles therefore tie, and the seed decides.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) cells.push_back(PileCell({x, y}, {{x, 1}, {y + 4, 1}}));
    const SnapshotBoard board(cells);
    const auto play = [&](std::uint64_t seed) {
        Random random(seed);
        RocketTargets targets;
        std::vector<std::optional<std::size_t>> picks;
        for (int i = 0; i < 20; ++i) picks.push_back(targets.GetTargetToHit(board.Cells, random));
        return picks;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

}  // namespace
}  // namespace plumerin
