/*
 * Checks the counting rules as plain functions, with no board: which objective a lock's opening or
 * hit counts for, how an objective's amount goes down, and how a cleared group adds to colour
 * progress. The two helpers build the inputs. Amounts change inside the shared objective items,
 * while colour progress lives in a separate record that is seeded from the same list.
 */
#include "board/objectives/objective_counting.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using Kind = LockedTileType;

ObjectiveList Objectives(std::vector<ObjectiveItem> items) {
    ObjectiveList list;
    // Each item gets its own shared object, so a test can tell by pointer which of two equal kinds
    // was counted.
    for (auto& item : items) list.push_back(std::make_shared<ObjectiveItem>(item));
    return list;
}

LockedTileData Lock(Kind kind, bool unlockable = true) {
    LockedTileData lock;
    lock.LockedTileType = kind;
    lock.IsUnlockable = unlockable;
    return lock;
}

TEST(ObjectiveCounting, OpeningsCountTheirKindAndOnlyLocksThatNeverOpenCountHits) {
    struct Row {
        LockedTileData Lock;
        std::optional<ObjectiveType> OnUnlock;
        std::optional<ObjectiveType> OnHit;
    };
    // The camera that never opens counts on both paths, but a rocket pad with the same flag counts
    // on neither, so the flag alone does not decide.
    const Row rows[] = {
        {Lock(Kind::StackLocked), ObjectiveType::StackBlockers, std::nullopt},
        {Lock(Kind::CameraTile, false), ObjectiveType::PolaroidPhoto, ObjectiveType::PolaroidPhoto},
        {Lock(Kind::RocketTile, false), std::nullopt, std::nullopt},
        {Lock(Kind::GemBasketTile), std::nullopt, std::nullopt},
        {Lock(Kind::CarTile), ObjectiveType::Car, std::nullopt},
        {Lock(Kind::GemTile), ObjectiveType::Gem, std::nullopt},
        {Lock(Kind::AdLocked), std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.Lock.LockedTileType));
        EXPECT_EQ(ObjectiveOfUnlock(row.Lock), row.OnUnlock);
        EXPECT_EQ(ObjectiveOfHit(row.Lock), row.OnHit);
    }
}

TEST(ObjectiveCounting, TheFirstObjectiveOfTheKindCountsDownPastZero) {
    const auto objectives = Objectives(
        {{ObjectiveType::Score, 0, 50}, {ObjectiveType::PolaroidPhoto, 0, 1}, {ObjectiveType::PolaroidPhoto, 0, 4}});
    EXPECT_EQ(ReduceObjectiveAmount(objectives, ObjectiveType::PolaroidPhoto), objectives[1]);
    // The amount goes from 1 to 0 and then to -1. A finished objective keeps taking the count and
    // does not pass it on to the next of its kind.
    EXPECT_EQ(ReduceObjectiveAmount(objectives, ObjectiveType::PolaroidPhoto), objectives[1]);
    EXPECT_EQ(objectives[1]->Amount, -1);
    EXPECT_EQ(objectives[2]->Amount, 4) << "only the first of a kind counts down";
    EXPECT_EQ(ReduceObjectiveAmount(objectives, ObjectiveType::Car), nullptr);
    EXPECT_EQ(ReduceObjectiveAmount(objectives, std::nullopt), nullptr);
    EXPECT_EQ(objectives[0]->Amount, 50);
}

TEST(ObjectiveCounting, AClearedGroupCountsOncePerObjectiveOfItsColourAndAlwaysGetsAnEntry) {
    const auto objectives = Objectives({{ObjectiveType::TileColorCount, 2, 20},
                                        {ObjectiveType::Score, 2, 30},
                                        {ObjectiveType::TileColorCount, 2, 40}});
    ObjectiveProgressData progress;
    progress.Reseed(objectives);
    // Both colour goals add the group of 10 to the same entry, giving 20. The score goal also
    // carries colour 2 but adds nothing, or this would be 30.
    EXPECT_EQ(CountClearedGroup(progress, objectives, 2, 10).CurrentAmount, 20) << "two objectives of one colour";
    EXPECT_EQ(CountClearedGroup(progress, objectives, 5, 12).CurrentAmount, 0);
    // Seeding makes one entry per objective, the score included, and colour 5 appends a fourth
    // that stays at 0.
    ASSERT_EQ(progress.TileColorObjectiveProgressList.size(), 4u);
    EXPECT_EQ(progress.TileColorObjectiveProgressList[0].CurrentAmount, 20) << "the first entry of the colour";
    EXPECT_EQ(progress.TileColorObjectiveProgressList[1].CurrentAmount, 0);
    EXPECT_EQ(progress.TileColorObjectiveProgressList[3].ColorID, 5);
}

}  // namespace
}  // namespace plumerin
