// Where the lesson's arrow points: the nearest ring around the centre that holds a free cell, and in it the cell
// with the most occupied neighbours.
#include "board/support/board_fixture.h"
#include "home/tutorials/gameplay_tutorial_windows.h"

namespace plumerin::testing {
namespace {

class LessonTargetTest : public BoardTest {};

TEST_F(LessonTargetTest, TakesTheNearestFreeCellWithTheMostOccupiedNeighbours) {
    const auto hexes = GridGenerationConfig{}.MakeGrid();
    // A pile in the middle and one on the corner two steps out to one side: of the six cells around the middle,
    // only the one between them touches two piles.
    const hex::Offset corner = hexes.GetNeighbor(Beside(3), 3);
    Play(FlowerLevel(2, {{{0, 0}, {{1, 3}}, nullptr}, {corner, {{2, 3}}, nullptr}}));

    EXPECT_EQ(GetGroundTile(Grid(), Beside(1)), &Cell(Beside(1))) << "a free centre is its own target";
    EXPECT_EQ(GetGroundTile(Grid(), {0, 0}), &Cell(Beside(3)));
    // A centre far off the board is searched ring by ring until the board's nearest edge.
    const auto* far = GetGroundTile(Grid(), {30, 0});
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->Coordinate().X, 2);
}

TEST_F(LessonTargetTest, AFullBoardHasNoTarget) {
    std::vector<CellSpec> piles;
    for (const auto at : FlowerCells(1)) piles.push_back({at, {{1, 2}}, nullptr});
    Play(FlowerLevel(1, piles));
    EXPECT_EQ(GetGroundTile(Grid(), {0, 0}), nullptr);
}

}  // namespace
}  // namespace plumerin::testing
