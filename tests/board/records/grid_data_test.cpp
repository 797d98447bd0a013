/*
 * Checks how level records and in-level saves travel through JSON, and the small queries on them,
 * such as a pile's top colour or a car's direction. Most tests read text into records, look at the
 * values and write them back, comparing whole strings, so key order and explicit nulls are part of
 * what is held fixed. The last test works on records in memory, covering when colour progress is
 * kept or started again and when a hand counts as empty.
 */
#include "board/records/grid_data.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

// One empty cell, a pile of three red on two turquoise tiles, and a barrel that takes two hits.
constexpr std::string_view MinimalLevel =
    R"({"GridItemList":[{"Position":{"X":0.0,"Y":0.0},"Coordinate":{"X":0,"Y":0},"LockedTileData":null,)"
    R"("TileStackData":{"StackDataList":[]}},{"Position":{"X":1.6887495,"Y":0.975},"Coordinate":{"X":1,"Y":0},)"
    R"("LockedTileData":null,"TileStackData":{"StackDataList":[{"ColorID":5,"StackSize":2},)"
    R"({"ColorID":2,"StackSize":3}]}},{"Position":{"X":0.0,"Y":1.95},"Coordinate":{"X":0,"Y":1},)"
    R"("LockedTileData":{"LockedTileType":2,"UnlockScore":2,"IsUnlockable":true,"IsPlacingAllowed":false,)"
    R"("OverrideData":null},"TileStackData":null}],"HandGenerationSettings":{"DrawSettings":[{"Draw":1,)"
    R"("ColorsCount":3,"AdditiveColorBlack":false,"AdditiveColorWhite":false}]},)"
    R"("Objectives":[{"Type":1,"ColorID":0,"Amount":1}]})";

TEST(GridData, TheMinimalLevelReadsAndWritesBackAsItCame) {
    const auto read = FromJson<GridData>(MinimalLevel);
    ASSERT_TRUE(read) << read.Error();
    const auto& grid = read.Get();
    ASSERT_EQ(grid.GridItemList.size(), 3u);
    EXPECT_EQ(grid.GridItemList[0].TileStackData->StackDataList.size(), 0u);
    const auto& pile = *grid.GridItemList[1].TileStackData;
    EXPECT_EQ(pile.StackDataList, (std::vector<StackData>{{5, 2}, {2, 3}}));
    // Groups run from bottom to top, so the last one, three tiles of colour 2, gives the top
    // colour, and the count is 2 + 3 = 5.
    EXPECT_EQ(pile.TopColorID(), 2);
    EXPECT_EQ(pile.TilesCount(), 5);
    EXPECT_EQ(grid.GridItemList[1].Coordinate, (hex::Offset{1, 0}));
    const auto& barrel = *grid.GridItemList[2].LockedTileData;
    EXPECT_EQ(barrel.LockedTileType, LockedTileType::StackLocked);
    EXPECT_EQ(barrel.UnlockScore, 2);
    EXPECT_EQ(grid.GridItemList[2].TileStackData, nullptr);
    EXPECT_EQ(grid.HandGenerationSettings->ForDraw(1)->ColorsCount, 3);
    // A draw without a rule of its own gives null, so callers must check before they read the
    // settings.
    EXPECT_EQ(grid.HandGenerationSettings->ForDraw(2), nullptr);
    EXPECT_EQ(grid.Objectives[0]->Type, ObjectiveType::StackBlockers);
    // 1.6887495 and 1.6887496 read as the same float; the shorter text nearest to it is written.
    auto expected = std::string(MinimalLevel);
    // Both spellings have nine characters, and only this number differs between the text read and
    // the text written.
    expected.replace(expected.find("1.6887495"), 9, "1.6887496");
    EXPECT_EQ(ToJson(grid), expected);
    EXPECT_EQ(grid.GridItemList[1].Position.X, 1.6887496f);
}

TEST(GridData, MissingKeysTakeTheirDefaultsAndNullListsReadEmpty) {
    // The cell leaves out its coordinate and most of its lock's keys, two lists are null and one
    // key is unknown. None of this may make the read fail.
    const auto read =
        FromJson<GridData>(R"({"GridItemList":[{"Position":{"X":1,"Y":2},"LockedTileData":{"LockedTileType":5},)"
                           R"("TileStackData":{"StackDataList":null}}],"Objectives":null,"Unknown":[1,2]})");
    ASSERT_TRUE(read) << read.Error();
    const auto& grid = read.Get();
    const auto& lock = *grid.GridItemList[0].LockedTileData;
    EXPECT_EQ(lock.LockedTileType, LockedTileType::GrassTile);
    // This default is true while the other flag's is false, so a lock that omits both can be
    // opened but takes no pile.
    EXPECT_TRUE(lock.IsUnlockable);
    EXPECT_FALSE(lock.IsPlacingAllowed);
    EXPECT_EQ(lock.UnlockScore, 0);
    EXPECT_FALSE(lock.CarDirection());
    EXPECT_TRUE(grid.GridItemList[0].TileStackData->StackDataList.empty());
    // An empty pile answers -1, which callers must not take for a colour.
    EXPECT_EQ(grid.GridItemList[0].TileStackData->TopColorID(), -1);
    EXPECT_TRUE(grid.Objectives.empty());
    EXPECT_FALSE(grid.HandGenerationSettings);
    // A last group of no tile shows no top colour.
    EXPECT_EQ((TileStackData{{{3, 2}, {4, 0}}}).TopColorID(), -1);
}

TEST(GridData, ACarKeepsItsFreeOverrideDataAsItCame) {
    const std::string car = R"({"LockedTileType":7,"UnlockScore":1,"IsUnlockable":true,"IsPlacingAllowed":false,)"
                            R"("OverrideData":{"DriveDirection":3}})";
    const auto read = FromJson<LockedTileData>(car);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Get().CarDirection(), CarDriveDirections::DownRight);
    // The override is written back exactly as it was read, so content that this code does not
    // interpret survives a round trip.
    EXPECT_EQ(ToJson(read.Get()), car);
    // A direction of the wrong type does not fail the read; the lock loads and just has no
    // direction.
    EXPECT_FALSE(FromJson<LockedTileData>(R"({"LockedTileType":7,"OverrideData":{"DriveDirection":"up"}})")
                     .Get()
                     .CarDirection());
}

TEST(GameStateSaveData, ASavedBoardAndHandComeBackAndProgressIsNeverNull) {
    GameStateSaveData save;
    save.GridData = std::make_shared<GridData>(FromJson<GridData>(MinimalLevel).Get());
    save.HandData = std::make_shared<HandData>();
    save.HandData->TileStackDataList.push_back({2, std::make_shared<TileStackData>(TileStackData{{{0, 3}}})});
    // Seeded before writing, so the text compared below carries a progress entry as well as the
    // board and the hand.
    save.ObjectiveProgressData->Reseed(save.GridData->Objectives);
    const auto text = ToJson(save);
    const auto back = FromJson<GameStateSaveData>(text);
    ASSERT_TRUE(back) << back.Error();
    // Comparing the two texts covers every written field without needing equality on the nested
    // shared records.
    EXPECT_EQ(ToJson(back.Get()), text);
    EXPECT_EQ(back.Get().HandData->TileStackDataList[0].HandPositionID, 2);
    // The level's only objective is a blocker goal, so entries are made for every kind of
    // objective, not just for colours.
    EXPECT_EQ(back.Get().ObjectiveProgressData->TileColorObjectiveProgressList.size(), 1u);

    const auto empty = FromJson<GameStateSaveData>(R"({"GridData":null,"HandData":null,"ObjectiveProgressData":null})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.Get().GridData, nullptr);
    // An explicit null is replaced by an empty record, which lets callers use the progress without
    // a null check.
    ASSERT_NE(empty.Get().ObjectiveProgressData, nullptr);
    EXPECT_TRUE(empty.Get().ObjectiveProgressData->TileColorObjectiveProgressList.empty());
    EXPECT_EQ(ToJson(GameStateSaveData{}),
              R"({"GridData":null,"HandData":null,"ObjectiveProgressData":{"TileColorObjectiveProgressList":[]}})");
}

TEST(GameStateSaveData, ProgressReseedsFromLevelDataAndAHandWithoutTilesIsNoHand) {
    const std::vector<std::shared_ptr<ObjectiveItem>> objectives{
        std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::TileColorCount, 3, 12}),
        std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::Score, 0, 40})};
    ObjectiveProgressData progress;
    progress.TileColorObjectiveProgressList = {{3, 9}};
    // The list already holds an entry, so nothing is seeded and the 9 counted so far is kept. A
    // resumed board needs this.
    progress.SeedIfEmpty(objectives);
    EXPECT_EQ(progress.TileColorObjectiveProgressList.size(), 1u);
    // A clear that ended after the last level's reset must not leak into the next level.
    progress.Reseed(objectives);
    // Reseeding drops the old {3, 9} and makes one entry for each of the two objectives, both
    // starting at 0.
    ASSERT_EQ(progress.TileColorObjectiveProgressList.size(), 2u);
    EXPECT_EQ(progress.TileColorObjectiveProgressList[0].ColorID, 3);
    EXPECT_EQ(progress.TileColorObjectiveProgressList[0].CurrentAmount, 0);

    HandData hand;
    EXPECT_FALSE(hand.HasAnyTile());
    // Having entries is not enough: a pile without groups and a null pile both count as no tiles.
    // Only the third entry, with two real tiles, makes it a hand.
    hand.TileStackDataList.push_back({1, std::make_shared<TileStackData>()});
    hand.TileStackDataList.push_back({2, nullptr});
    EXPECT_FALSE(hand.HasAnyTile());
    hand.TileStackDataList.push_back({3, std::make_shared<TileStackData>(TileStackData{{{1, 2}}})});
    EXPECT_TRUE(hand.HasAnyTile());
}

}  // namespace
}  // namespace plumerin
