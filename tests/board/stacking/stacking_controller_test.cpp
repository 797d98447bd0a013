// The settle loop over a real board: the order of its signals, and rest put off while a clear still runs.
#include "board/support/board_fixture.h"

namespace plumerin::testing {
namespace {

class StackingControllerTest : public BoardTest {};

bool StartsWith(const std::vector<std::string>& events, std::initializer_list<const char*> prefixes) {
    if (events.size() != prefixes.size()) return false;
    auto event = events.begin();
    for (const auto* prefix : prefixes)
        if (!(event++)->starts_with(prefix)) return false;
    return true;
}

TEST_F(StackingControllerTest, TwoMergesThenOneClearThenOneRest) {
    Play(FlowerLevel(2, {{{1, 0}, {{0, 4}}, nullptr}, {{0, 1}, {{0, 3}}, nullptr}}));
    DealHand({{{0, 3}}, {{1, 2}}, {{2, 2}}});
    events.clear();
    preview->Drag(0, 0, 0);
    ASSERT_TRUE(WaitForRest());
    // A merge tells the tiles of both piles: the second gathers all ten, though it moves only three or four.
    EXPECT_TRUE(StartsWith(events, {"merged", "merged 10", "cleared 10", "rest"})) << ::testing::PrintToString(events);
    EXPECT_EQ(BoardTiles(), 0);
    ExpectBoardShowsRecords();
}

TEST_F(StackingControllerTest, APassDuringAClearDoesNotCallTheBoardAtRest) {
    Play(FlowerLevel(2, {{{1, 0}, {{2, 9}}, nullptr}}));
    DealHand({{{2, 1}}, {{4, 2}}, {{5, 2}}});
    preview->Drag(0, 0, 0);
    // The merge ends and the clear of ten begins; a drop far away starts a pass that finds nothing.
    preview->Advance(0.55);
    ASSERT_FALSE(Resolve<ReadyToCheckFlag>().Get());
    events.clear();
    preview->Drag(1, -2, 1);
    preview->Advance(0.05);
    EXPECT_EQ(restCount, 0) << "rest while the cleared pile is still going";
    ASSERT_TRUE(WaitForRest());
    EXPECT_TRUE(StartsWith(events, {"cleared 10", "rest"})) << ::testing::PrintToString(events);
    EXPECT_TRUE(Resolve<ReadyToCheckFlag>().Get());
}

}  // namespace
}  // namespace plumerin::testing
