// The hand: the next hand after the last placement, a saved hand restored or refused, and the refresh.
#include "board/movement/stack_movement_controller.h"
#include "board/support/board_fixture.h"
#include "contracts/level/game_stats.h"

namespace plumerin::testing {
namespace {

class HandControllerTest : public BoardTest {
protected:
    // The level is already in play when a test body starts, so each test first replaces the hand
    // it finds.
    HandControllerTest() { Play(FlowerLevel(2)); }

    int PilesInHand() const { return static_cast<int>(Hand().TileStackList().size()); }
    int DrawCount() const { return Resolve<IGameStatsProvider>().Stats().DrawCount; }
};

TEST_F(HandControllerTest, PlacingTheLastPileCountsADrawAndDealsTheNextHand) {
    // Three different colours, so the placed piles cannot merge with one another and disturb the
    // counts.
    DealHand({{{0, 2}}, {{1, 2}}, {{2, 2}}});
    const int draws = DrawCount();
    // The arguments are the slot, then the column and row of the target cell.
    preview->Drag(0, 0, 1);
    preview->Drag(1, 2, 0);
    EXPECT_EQ(PilesInHand(), 1);
    EXPECT_EQ(Hand().Data()->TileStackDataList.size(), 1u) << "the saved hand lists only the piles left";
    preview->Drag(2, -2, 0);
    preview->Advance(0.8);
    EXPECT_EQ(DrawCount(), draws + 1);
    EXPECT_EQ(PilesInHand(), 3);
    EXPECT_EQ(Hand().Data()->TileStackDataList.size(), 3u);
    ExpectBoardShowsRecords();
}

TEST_F(HandControllerTest, ARestoredHandFillsItsOwnSlotsAndAnEmptyOneIsDealtAfresh) {
    auto saved = std::make_shared<HandData>();
    // One pile of four tiles of colour 3 for slot 2; slots 0 and 1 have no entry and must stay
    // empty.
    saved->TileStackDataList.push_back({2, std::make_shared<TileStackData>(TileStackData{{{3, 4}}})});
    // Empties the hand in play first, so the single pile counted below can only be the restored
    // one.
    for (const auto& pile : Hand().TileStackList()) pile->ClearAllElements();
    Hand().GenerateHandFromData(saved);
    preview->Advance(0.6);
    ASSERT_EQ(PilesInHand(), 1);
    EXPECT_EQ(Hand().TileStackList().front()->CurrentHandHolder(), Hand().Slots()[2].Get());
    EXPECT_EQ(Hand().Data(), saved) << "the restored record is the one the hand keeps";

    // A hand whose piles were all placed before the save: nothing to resume, so a new hand is dealt.
    auto emptied = std::make_shared<HandData>();
    // The entry exists but its pile has no groups, so the length of the list alone does not tell
    // that a hand is spent.
    emptied->TileStackDataList.push_back({0, std::make_shared<TileStackData>()});
    for (const auto& pile : Hand().TileStackList()) pile->ClearAllElements();
    Hand().GenerateHandFromData(emptied);
    preview->Advance(0.6);
    EXPECT_GT(PilesInHand(), 0);
    EXPECT_NE(Hand().Data(), emptied);
    ExpectBoardShowsRecords();
}

TEST_F(HandControllerTest, ARefreshWhileAPileIsHeldTakesItBackFirst) {
    DealHand({{{0, 2}}, {{1, 2}}, {{2, 2}}});
    auto& movement = Resolve<StackMovementController>();
    // With the extra 0.6f the pile is still held when the call returns; Release ends the drag
    // further down.
    preview->Drag(0, 0, 1, 0.6f);
    ASSERT_TRUE(movement.AnyStackMoving());
    const int draws = DrawCount();
    // The refresh is not waited for, so the next check sees the state right after the call, before
    // a frame has advanced.
    Detach(Hand().RefreshHand(true));
    EXPECT_FALSE(movement.AnyStackMoving()) << "the held pile is let go before the hand is pooled";
    preview->Release();
    preview->Advance(2.0);
    EXPECT_TRUE(Cell(0, 1).Stack().TilesList().empty()) << "the release after the refresh drops nothing";
    EXPECT_EQ(DrawCount(), draws) << "a refresh is no new draw";
    ASSERT_EQ(PilesInHand(), 3);
    for (const auto& pile : Hand().TileStackList()) EXPECT_EQ(pile->GroupCount(), 1) << "simplified piles";
    ExpectBoardShowsRecords();
}

}  // namespace
}  // namespace plumerin::testing
