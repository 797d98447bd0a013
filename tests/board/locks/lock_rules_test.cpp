/*
 * Pins down how locks react to hits, clears, coins and rewarded ads, using plain cell snapshots.
 * HitStartsUnlock judges a hit against the current cell, CountHit lowers the lock's score, and a
 * LockAction keeps whether the hit started an unlock. UnlocksToReport later compares those actions
 * with the cells to tell which locks really opened. The order matters: the judgement needs the
 * state before the hit, the report the state after the unlock has finished.
 */
#include "board/locks/lock_rules.h"
#include "board/locks/lock_kinds.h"
#include "board/support/snapshot_board.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using hex::Offset;
using testing::EmptyCell;
using testing::LockedCell;
using testing::PileCell;
using testing::SnapshotBoard;
using Kind = LockedTileType;

TEST(LockKinds, ClearsHitExactlyTheHitKindsAndOpeningsCountTheirObjectives) {
    struct Row {
        Kind Type;
        bool NearMerge;
        LockOpening Opening;
        std::optional<ObjectiveType> Objective;
    };
    const Row rows[] = {
        {Kind::AdLocked, false, LockOpening::RewardedAdOrPile, std::nullopt},
        {Kind::ScoreLocked, false, LockOpening::LocationCoins, std::nullopt},
        {Kind::StackLocked, true, LockOpening::Hits, ObjectiveType::StackBlockers},
        {Kind::IceShardLocked, true, LockOpening::Hits, ObjectiveType::IceShard},
        {Kind::CameraTile, true, LockOpening::Hits, ObjectiveType::PolaroidPhoto},
        {Kind::GrassTile, false, LockOpening::ClearOfOwnPile, ObjectiveType::Grass},
        {Kind::RocketTile, true, LockOpening::Hits, std::nullopt},
        {Kind::CarTile, false, LockOpening::DrivingAway, ObjectiveType::Car},
        {Kind::GemBasketTile, true, LockOpening::Hits, std::nullopt},
        {Kind::GemTile, true, LockOpening::Hits, ObjectiveType::Gem},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.Type));
        EXPECT_EQ(RuleOf(row.Type).Type, row.Type);
        EXPECT_EQ(IsHitByNearMerge(row.Type), row.NearMerge);
        EXPECT_EQ(RuleOf(row.Type).Opening, row.Opening);
        EXPECT_EQ(ToObjective(row.Type), row.Objective);
    }
    // Numbers outside the enum must get a harmless answer, with no hits, no opening and no
    // objective, rather than some other kind's rule.
    for (const auto unknown : {-1, 10}) {
        const auto type = static_cast<Kind>(unknown);
        EXPECT_FALSE(IsHitByNearMerge(type));
        EXPECT_EQ(RuleOf(type).Opening, LockOpening::Never);
        EXPECT_EQ(ToObjective(type), std::nullopt);
    }
}

TEST(LockRules, AClearHitsTheHitKindsAroundItInNeighbourOrder) {
    auto opened = LockedCell({}, Kind::StackLocked);
    opened.IsLocked = false;  // keeps its record after opening
    const auto board = testing::Flower(
        PileCell({}, {{1, 10}}),
        {LockedCell({}, Kind::GrassTile), LockedCell({}, Kind::RocketTile), LockedCell({}, Kind::CarTile), opened,
         LockedCell({}, Kind::StackLocked, 2), LockedCell({}, Kind::ScoreLocked, 3)});
    // The ring has indices 1 to 6. Grass (1), the car (3), the opened barrel (4) and the coin lock
    // (6) are passed over, leaving the rocket pad at 2 and the barrel at 5.
    EXPECT_EQ(NearMergeTargets(board.Cells, 0), (std::vector<std::size_t>{2, 5}));
    EXPECT_TRUE(NearMergeTargets(board.Cells, 2).empty()) << "a rocket pad's own neighbours hold nothing to hit";
}

TEST(LockRules, AHitCountsDownAndOpensOnlyUnlockableLocksAtZeroOnce) {
    struct Row {
        const char* Case;
        int Score;
        bool Unlockable;
        bool Locked;
        bool Unlocking;
        int Amount;
        int ScoreAfter;
        // Result of CountHit: the lock is still locked, may open and has reached zero or less. An
        // unlock already running makes no difference to it.
        bool CallsUnlock;
        // Result of HitStartsUnlock: the same conditions, but false while the cell is already
        // unlocking, so a later hit cannot claim the same opening.
        bool StartsUnlock;
    };
    const Row rows[] = {
        {"a hit left", 2, true, true, false, 1, 1, false, false},
        {"the last hit", 1, true, true, false, 1, 0, true, true},
        {"past zero", 1, true, true, false, 3, -2, true, true},
        {"a camera that never opens", 1, false, true, false, 1, 0, false, false},
        {"a camera far below zero", -2, false, true, false, 1, -3, false, false},
        {"an unlock already running", 0, true, true, true, 1, -1, true, false},
        {"an opened record", 1, true, false, false, 1, 0, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        auto cell = LockedCell({}, Kind::StackLocked, row.Score);
        cell.IsUnlockable = row.Unlockable;
        cell.IsLocked = row.Locked;
        cell.IsUnlocking = row.Unlocking;
        // HitStartsUnlock has to predict from the score before the hit, while CountHit changes the
        // score itself. In the row past zero, 1 - 3 gives -2, so the score is not clamped; an
        // opened record still counts down from 1 to 0, yet asks for no unlock.
        EXPECT_EQ(HitStartsUnlock(cell, row.Amount), row.StartsUnlock);
        LockedTileData lock;
        lock.UnlockScore = row.Score;
        lock.IsUnlockable = row.Unlockable;
        EXPECT_EQ(CountHit(lock, row.Locked, row.Amount), row.CallsUnlock);
        EXPECT_EQ(lock.UnlockScore, row.ScoreAfter);
    }
}

TEST(LockRules, OnlyTheHitThatOpenedALockReportsIt) {
    // One barrel with one hit left between two piles that clear in the same pass.
    SnapshotBoard board(
        {PileCell({0, 0}, {{1, 10}}), LockedCell({0, 1}, Kind::StackLocked, 1), PileCell({0, 2}, {{2, 10}})});
    const auto barrel = board.At({0, 1});
    auto& cell = board.Cells[barrel];

    const LockAction first{barrel, HitStartsUnlock(cell, 1)};
    // These two lines apply the first hit by hand. The second hit is judged after them, so it
    // finds IsUnlocking set and gets false.
    cell.UnlockScore = 0;
    cell.IsUnlocking = first.StartedUnlock;
    const LockAction second{barrel, HitStartsUnlock(cell, 1)};
    EXPECT_TRUE(first.StartedUnlock);
    EXPECT_FALSE(second.StartedUnlock);

    EXPECT_TRUE(UnlocksToReport(std::vector{first}, board.Cells).empty()) << "still opening: nothing to report";
    cell.IsLocked = false;
    cell.IsUnlocking = false;
    EXPECT_EQ(UnlocksToReport(std::vector{first}, board.Cells), std::vector<std::size_t>{barrel});
    // The barrel is open by now, but the second action did not start the unlock, so one opening is
    // not reported twice.
    EXPECT_TRUE(UnlocksToReport(std::vector{second}, board.Cells).empty());
}

TEST(LockRules, AClearReportsItsOpenedTargetsThenItsGrassEachOnce) {
    auto grass = PileCell({0, 0}, {{1, 10}});
    grass.IsLocked = true;
    grass.LockKind = Kind::GrassTile;
    SnapshotBoard board({grass, LockedCell({0, 1}, Kind::StackLocked, 1), LockedCell({1, 0}, Kind::IceShardLocked, 2)});
    EXPECT_TRUE(ClearOpensGrass(board.Cells[0]));
    EXPECT_TRUE(ClearStartsGrassUnlock(board.Cells[0]));
    // Cell 1 appears twice and is reported once; cell 2 is dropped because its hit started
    // nothing. The result {1, 0} follows the order of the actions, not of the indices, so the
    // grass stays last.
    const std::vector<LockAction> actions{{1, true}, {2, false}, {1, true}, {0, true}};
    board.Cells[0].IsLocked = false;
    board.Cells[1].IsLocked = false;
    EXPECT_EQ(UnlocksToReport(actions, board.Cells), (std::vector<std::size_t>{1, 0}));

    board.Cells[0].IsLocked = true;
    board.Cells[0].IsUnlocking = true;
    EXPECT_FALSE(ClearStartsGrassUnlock(board.Cells[0])) << "a second clear under opening grass reports nothing";
    EXPECT_FALSE(ClearOpensGrass(LockedCell({}, Kind::StackLocked)));
}

TEST(LockRules, CoinLocksOpenInListOrderOnceTheCoinsReachThem) {
    SnapshotBoard board({LockedCell({0, 0}, Kind::ScoreLocked, 10), EmptyCell({0, 1}),
                         LockedCell({0, 2}, Kind::ScoreLocked, 5), LockedCell({0, 3}, Kind::StackLocked, 1)});
    const auto listed = CoinLockedCells(board.Cells);
    EXPECT_EQ(listed, (std::vector<std::size_t>{0, 2}));
    // The limit is inclusive: 9.5 coins open the lock of 5 but not that of 10, and exactly 10.0
    // opens both. Results are board indices, so the second listed lock comes back as 2.
    EXPECT_EQ(CoinLocksReached(board.Cells, listed, 4.5f), std::vector<std::size_t>{});
    EXPECT_EQ(CoinLocksReached(board.Cells, listed, 9.5f), std::vector<std::size_t>{2});
    EXPECT_EQ(CoinLocksReached(board.Cells, listed, 10.0f), (std::vector<std::size_t>{0, 2}));
    EXPECT_TRUE(CoinLockedCells(SnapshotBoard({EmptyCell({0, 0})}).Cells).empty());
}

TEST(LockRules, AnAdLockOpensOnAskAndARefusedAdSendsTheBoardBackToTheLoseCheck) {
    auto opened = LockedCell({}, Kind::AdLocked);
    opened.IsLocked = false;
    EXPECT_TRUE(OpensAsAdLock(LockedCell({}, Kind::AdLocked)));
    EXPECT_FALSE(OpensAsAdLock(opened));
    EXPECT_FALSE(OpensAsAdLock(LockedCell({}, Kind::ScoreLocked)));
    EXPECT_EQ(AfterRewardedAd(true), AdLockAnswer::Unlocks);
    EXPECT_EQ(AfterRewardedAd(false), AdLockAnswer::StaysLockedCheckLoss);
}

}  // namespace
}  // namespace plumerin
