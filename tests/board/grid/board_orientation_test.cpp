// How a level reads on screen: its columns grow to the right, its rows upwards, and the hand's slots run left to
// right, through the real camera of the level scene.
#include "board/support/board_fixture.h"

namespace plumerin::testing {
namespace {

class BoardOrientationTest : public BoardTest {};

TEST_F(BoardOrientationTest, ColumnsGrowToTheRightRowsUpwardsAndSlotZeroIsLeftmost) {
    Play(FlowerLevel(2));
    // Window pixels from the top left, so a cell higher on the board has a smaller y.
    const glm::vec2 centre = preview->CellPixel(0, 0);
    EXPECT_GT(preview->CellPixel(1, 0).x, centre.x) << "a higher column stands to the right";
    EXPECT_LT(preview->CellPixel(-1, 0).x, centre.x);
    EXPECT_LT(preview->CellPixel(0, 1).y, centre.y) << "a higher row stands higher";
    EXPECT_GT(preview->CellPixel(0, -1).y, centre.y);
    EXPECT_NEAR(preview->CellPixel(0, 1).x, centre.x, 0.5f);
    // An odd column is shifted half a row up, as the level positions put it.
    EXPECT_LT(preview->CellPixel(1, 0).y, centre.y);
    EXPECT_GT(preview->CellPixel(1, -1).y, centre.y);
    EXPECT_LT(preview->SlotPixel(0).x, preview->SlotPixel(1).x);
    EXPECT_LT(preview->SlotPixel(1).x, preview->SlotPixel(2).x);
    EXPECT_GT(preview->SlotPixel(1).y, preview->CellPixel(0, -2).y) << "the hand lies below the board";
}

}  // namespace
}  // namespace plumerin::testing
