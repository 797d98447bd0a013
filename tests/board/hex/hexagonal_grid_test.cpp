/*
 * Checks the hex grid's coordinate maths against fixed numbers and by round trips, from cell
 * centres and cube rounding to neighbours, rings, text forms and the errors for an unknown layout.
 * The fixed cell numbers use the FlatOdd grid with inscribed radius 0.975, while the round trips
 * and neighbour steps run over all four layouts. Rings are lazy ranges, so their tests look at
 * what happens during the walk and not only at the call that makes the range.
 */
#include "board/hex/hexagonal_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace plumerin::hex {
namespace {

constexpr HexagonalGridType AllTypes[] = {HexagonalGridType::PointyOdd, HexagonalGridType::PointyEven,
                                          HexagonalGridType::FlatOdd, HexagonalGridType::FlatEven};

HexagonalGrid BoardGrid() { return {HexagonalGridType::FlatOdd, 0.975f}; }

template <class Range>
std::vector<Offset> Collect(const Range& range) {
    std::vector<Offset> cells;
    for (const auto& cell : range) cells.push_back(cell);
    return cells;
}

TEST(HexagonalGrid, TheBoardCellPlacesCentresOnTheLevelSpacing) {
    const auto grid = BoardGrid();
    // The described radius is 2 / sqrt(3) times the inscribed one: 0.975 * 1.154701 = 1.12583.
    EXPECT_NEAR(grid.DescribedRadius, 1.12583f, 1e-5f);
    EXPECT_EQ(grid.Side(), grid.DescribedRadius);
    struct Case {
        Offset Cell;
        float X, Y;
    };
    // Columns stand 1.5 described radii apart (1.68875) and rows two inscribed radii (1.95); odd
    // columns, negative ones included, are shifted by half a row. Cell (3, 2) is therefore at x =
    // 3 * 1.68875 = 5.06625 and y = 2 * 1.95 + 0.975 = 4.875.
    const Case cases[] = {{{0, 0}, 0, 0},
                          {{1, 0}, 1.68875f, 0.975f},
                          {{0, 1}, 0, 1.95f},
                          {{1, 1}, 1.68875f, 2.925f},
                          {{2, 0}, 3.3775f, 0},
                          {{-1, 0}, -1.68875f, 0.975f},
                          {{-1, -1}, -1.68875f, -0.975f},
                          {{3, 2}, 5.06625f, 4.875f}};
    for (const auto& c : cases) {
        const auto point = grid.ToPoint2(c.Cell);
        EXPECT_NEAR(point.x, c.X, 1e-5f) << ToText(c.Cell);
        EXPECT_NEAR(point.y, c.Y, 1e-5f) << ToText(c.Cell);
    }
    // In this layout Z = row - (col - (col & 1)) / 2: here 2 - (3 - 1) / 2 = 1, and Y = -X - Z =
    // -4. Column -1 gives 0 - (-1 - 1) / 2 = 1, which holds only if a negative odd column counts
    // as odd.
    EXPECT_EQ(grid.ToCubic(Offset{3, 2}), (Cubic{3, -4, 1}));
    EXPECT_EQ(grid.ToAxial(Offset{3, 2}), (Axial{3, 1}));
    EXPECT_EQ(grid.ToCubic(Offset{-1, 0}), (Cubic{-1, 0, 1}));
}

TEST(HexagonalGrid, EveryLayoutRoundTripsOffsetsCubesAndCentres) {
    for (const auto type : AllTypes) {
        const HexagonalGrid grid(type, 0.975f);
        // The range crosses zero to cover negative odd rows and columns, where the C++ remainder
        // by 2 is -1 and not 1.
        for (int col = -30; col <= 30; ++col) {
            for (int row = -30; row <= 30; ++row) {
                const Offset cell{col, row};
                const auto cube = grid.ToCubic(cell);
                ASSERT_TRUE(cube.IsValid());
                ASSERT_EQ(grid.ToOffset(cube), cell) << EnumName(type) << " " << ToText(cell);
                ASSERT_EQ(grid.ToCubic(grid.ToOffset(cube)), cube);
                const auto centre = grid.ToPoint2(cell);
                ASSERT_EQ(grid.ToOffset(centre.x, centre.y), cell) << EnumName(type) << " " << ToText(cell);
            }
        }
    }
}

TEST(HexagonalGrid, CubeRoundingGoesHalfToEvenAndRecomputesTheWorstComponent) {
    struct Case {
        float X, Y, Z;
        Cubic Expected;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2; rounding away from zero would
    // turn 2.5 into 3.
    const Case cases[] = {
        {0.5f, -0.5f, 0, {0, 0, 0}},
        {1.5f, -1.5f, 0, {2, -2, 0}},
        {2.5f, -2.5f, 0, {2, -2, 0}},
        {-1.5f, 1.5f, 0, {-2, 2, 0}},
        // Rounded to (0, 0, -1) with errors 0.4, 0.4, 0.2: X is not worse than Y, so Y is recomputed.
        {0.4f, 0.4f, -0.8f, {0, 1, -1}},
        {0.1f, 0.1f, -0.2f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Cubic rounded(c.X, c.Y, c.Z);
        EXPECT_EQ(rounded, c.Expected) << c.X << " " << c.Y << " " << c.Z;
        EXPECT_TRUE(rounded.IsValid());
    }
    // No value is pinned for NaN or huge input, only that the result is still a valid cube.
    EXPECT_TRUE(Cubic(std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f).IsValid());
}

TEST(HexagonalGrid, NeighboursFollowTheSharedDirectionOrder) {
    const auto grid = BoardGrid();
    using List = std::vector<Offset>;
    const auto neighbours = [&](Offset cell) {
        const auto array = grid.GetNeighbors(cell);
        return List(array.begin(), array.end());
    };
    EXPECT_EQ(neighbours({0, 0}), (List{{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}}));
    EXPECT_EQ(neighbours({1, 0}), (List{{2, 1}, {2, 0}, {1, -1}, {0, 0}, {0, 1}, {1, 1}}));
    // Column -1 must use the same steps as column 1: for both, direction 0 adds (1, 1), while from
    // the even column 0 it adds (1, 0).
    EXPECT_EQ(neighbours({-1, 0}), (List{{0, 1}, {0, 0}, {-1, -1}, {-2, 0}, {-2, 1}, {-1, 1}}));
    EXPECT_EQ(grid.GetNeighbor({4, 7}, 6), grid.GetNeighbor({4, 7}, 0));
    EXPECT_EQ(grid.GetNeighbor({4, 7}, -1), grid.GetNeighbor({4, 7}, 5));
    // In C++ -7 % 6 is -1, so a plain remainder would point before the first direction; wrapped,
    // it is 5.
    EXPECT_EQ(HexagonalGrid::NormalizeIndex(-7), 5);
    // The table is shared, not copied.
    EXPECT_EQ(&grid.GetNeighborsOffsets({0, 0}), &grid.GetNeighborsOffsets({2, 5}));

    // In every layout each direction is the same axial step, so the neighbours are at distance one.
    const Axial steps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    for (const auto type : AllTypes) {
        const HexagonalGrid layout(type, 1.0f);
        // These four cells pair even and odd columns with even and odd rows in all four ways, so
        // flat and pointy layouts both meet both parities.
        for (const Offset cell : {Offset{0, 0}, Offset{1, 1}, Offset{-3, 2}, Offset{2, -5}}) {
            const auto from = layout.ToAxial(cell);
            for (int i = 0; i < 6; ++i) {
                const auto to = layout.ToAxial(layout.GetNeighbor(cell, i));
                EXPECT_EQ((Axial{to.Q - from.Q, to.R - from.R}), steps[i]) << EnumName(type) << " " << i;
            }
        }
    }
}

TEST(HexagonalGrid, RingsWalkTheSidesFromDirectionFour) {
    const auto grid = BoardGrid();
    using List = std::vector<Offset>;
    EXPECT_EQ(Collect(grid.GetNeighborsRing({3, 3}, 0)), (List{{3, 3}}));
    EXPECT_TRUE(Collect(grid.GetNeighborsRing({0, 0}, -1)).empty());
    EXPECT_EQ(Collect(grid.GetNeighborsRing({0, 0}, 1)), (List{{-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}));
    // The walk starts radius steps from the centre in direction 4, then follows directions 0 to 5
    // for radius steps each. For radius 2 it starts at (-2, 1), direction 0 leads to (-1, 1) and
    // (0, 2), and direction 1 turns to (1, 1).
    const auto ring = grid.GetNeighborsRing({0, 0}, 2);
    const List expected{{-2, 1}, {-1, 1}, {0, 2},  {1, 1},   {2, 1},   {2, 0},
                        {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}};
    EXPECT_EQ(Collect(ring), expected);
    // A second pass starts again from the beginning.
    EXPECT_EQ(Collect(ring), expected);

    int steps = 0;
    const auto counted = GetNeighborsRing(Axial{0, 0}, 3, [&steps](Axial cell, int index) {
        ++steps;
        const Axial deltas[] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};
        return Axial{cell.Q + deltas[index].Q, cell.R + deltas[index].R};
    });
    // Making the range takes no step; the callback runs only while the range is walked.
    EXPECT_EQ(steps, 0);
    int count = 0;
    for (const auto& cell : counted) {
        // The third cube component is -(Q + R), so its size counts towards the distance too. A
        // ring of radius 3 has 6 * 3 = 18 cells.
        EXPECT_EQ(std::max({std::abs(cell.Q), std::abs(cell.R), std::abs(cell.Q + cell.R)}), 3);
        ++count;
    }
    EXPECT_EQ(count, 18);
}

TEST(HexagonalGrid, CoordinatesPrintTheirForms) {
    // Whole-number components are kept as given, without the repair made for floats, so a sum of 3
    // stays invalid.
    EXPECT_EQ(ToText(Cubic{1, 1, 1}), "C-[Invalid]");
    EXPECT_FALSE((Cubic{1, 1, 1}).IsValid());
    EXPECT_EQ(ToText(Cubic{1, -1, 0}), "C-[1:-1:0]");
    EXPECT_EQ(ToText(Offset{-2, 3}), "O-[-2:3]");
    EXPECT_EQ(ToText(Axial{4, -1}), "A-[4:-1]");
    EXPECT_EQ(Offset(1, 2) + Offset(3, -4), Offset(4, -2));
    EXPECT_EQ(std::hash<Offset>{}({1, 2}), std::hash<Offset>{}({1, 2}));
    EXPECT_NE(std::hash<Offset>{}({1, 2}), std::hash<Offset>{}({2, 1}));
}

TEST(HexagonalGrid, AnUnknownLayoutFailsNamingTheOperationAndTheGrid) {
    // Construction accepts the unknown layout; the failure comes from the first operation that has
    // to choose by it.
    const HexagonalGrid grid(static_cast<HexagonalGridType>(7), 0.975f);
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const HexagonalException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The cube conversion runs first for an offset.
    EXPECT_EQ(message([&] { (void)grid.ToPoint2(Offset{1, 2}); }),
              "ToCubic failed with unexpected Type\nType=7; InscribedRadius=0.975; DescribedRadius=1.125833; "
              "coord=O-[1:2]; ");
    // An axial input needs no cube conversion, so the message names ToPoint2 itself.
    EXPECT_EQ(message([&] { (void)grid.ToPoint2(Axial{1, 2}); }).substr(0, 36), "ToPoint2 failed with unexpected Type");
    EXPECT_NE(message([&] { (void)grid.ToOffset(1.5f, 2.0f); }).find("x=1.5; y=2; "), std::string::npos);
    EXPECT_NE(message([&] { (void)grid.ToOffset(Cubic{1, -1, 0}); }).find("coord=C-[1:-1:0]; "), std::string::npos);
    EXPECT_NE(message([&] { (void)grid.GetNeighbor({0, 0}, 1); }).find("GetNeighborsOffsets failed"),
              std::string::npos);
    // Getting the ring sits outside the check because it must not throw; the neighbour lookup
    // fails during the walk.
    const auto ring = grid.GetNeighborsRing({0, 0}, 1);
    EXPECT_THROW(for (const auto& cell : ring)(void) cell, HexagonalException);
}

}  // namespace
}  // namespace plumerin::hex
