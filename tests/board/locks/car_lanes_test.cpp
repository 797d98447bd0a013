/*
 * Tests the lane rules for cars on board snapshots. CacheCurrentCars builds a fleet whose cars
 * hold their cell's index and the indices of the cells ahead, PlanCarMove turns a car and the
 * cells into a move, and ApplyCarMove writes that move to the fleet alone. The tests change the
 * board cells themselves, so fleet and board agree only as far as a test updates both. Indices are
 * positions in board.Cells, so once a fleet is cached the cells are replaced in place and never
 * inserted or erased.
 */
#include "board/locks/car_lanes.h"
#include "board/support/snapshot_board.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

using hex::Offset;
using testing::CarCell;
using testing::EmptyCell;
using testing::LockedCell;
using testing::PileCell;
using testing::SnapshotBoard;
using Dir = CarDriveDirections;

const hex::HexagonalGrid Layout(hex::HexagonalGridType::FlatOdd, 0.975f);

// The offsets `count` steps ahead of `from`, nearest first.
std::vector<Offset> Ahead(Offset from, Dir direction, int count) {
    std::vector<Offset> cells;
    auto at = Layout.ToCubic(from);
    // The step is read without a check, so the direction must be one that CarStep knows. Walking
    // in cube form keeps the step the same from every column, which offset steps are not.
    for (int i = 0; i < count; ++i) cells.push_back(Layout.ToOffset(at = at + *CarStep(direction)));
    return cells;
}

TEST(CarLanes, EachDirectionStepsToOneNeighbourAndAnUnknownOneToNone) {
    struct Row {
        Dir Direction;
        int Neighbour;
        float Angle;
    };
    // The angle grows by 60 degrees a direction, starting from Up at neighbour 5, so Angle =
    // (Neighbour + 1) % 6 * 60: UpLeft gives 5 * 60 = 300.
    const Row rows[] = {{Dir::Up, 5, 0.0f},     {Dir::UpRight, 0, 60.0f},   {Dir::DownRight, 1, 120.0f},
                        {Dir::Down, 2, 180.0f}, {Dir::DownLeft, 3, 240.0f}, {Dir::UpLeft, 4, 300.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.Direction));
        ASSERT_TRUE(CarStep(row.Direction));
        EXPECT_TRUE(CarStep(row.Direction)->IsValid());
        EXPECT_EQ(CarInitialAngle(row.Direction), row.Angle);
        // The three starts lie in an even, an odd and a negative odd column, as the offset of a
        // neighbour depends on the column's parity.
        for (const Offset from : {Offset{0, 0}, Offset{1, 0}, Offset{-3, 2}})
            EXPECT_EQ(Ahead(from, row.Direction, 1)[0], Layout.GetNeighbor(from, row.Neighbour));
    }
    for (const int unknown : {0, 7, -1}) {
        EXPECT_EQ(CarStep(static_cast<Dir>(unknown)), std::nullopt);
        EXPECT_EQ(CarInitialAngle(static_cast<Dir>(unknown)), std::nullopt);
    }
}

TEST(CarLanes, ALaneRunsStraightUntilTheFirstOffsetWithoutACell) {
    const auto ahead = Ahead({0, 0}, Dir::UpRight, 4);
    // The lane cells are stored out of order, next to one that is off the lane, so the path has to
    // come from coordinates and not from the order in Cells.
    SnapshotBoard board({CarCell({0, 0}, Dir::UpRight), EmptyCell(ahead[2]), EmptyCell(ahead[0]), EmptyCell(ahead[1]),
                         EmptyCell({0, 1})});
    // The path is worked out anew at each call, since the erase below shifts the indices of the
    // cells behind it.
    const auto path = [&] {
        return board.OffsetsOf(GetPathForCarWithDirection(board.Cells, board.Grid, {0, 0}, *CarStep(Dir::UpRight)));
    };
    EXPECT_EQ(path(), (std::vector<Offset>{ahead[0], ahead[1], ahead[2]}));
    // The fourth cell alone would lengthen the lane; with the second one gone, neither the third
    // nor the fourth is reached.
    board.Cells.push_back(EmptyCell(ahead[3]));
    board.Cells.erase(board.Cells.begin() + static_cast<std::ptrdiff_t>(board.At(ahead[1])));
    EXPECT_EQ(path(), std::vector<Offset>{ahead[0]}) << "a hole ends the lane";
    // A zero step would never leave the start cell, and (1, 1, 1) is no valid cube step because
    // its sum is not zero; both must give an empty path.
    EXPECT_TRUE(GetPathForCarWithDirection(board.Cells, board.Grid, {0, 0}, hex::Cubic()).empty());
    EXPECT_TRUE(GetPathForCarWithDirection(board.Cells, board.Grid, {0, 0}, hex::Cubic(1, 1, 1)).empty());
    EXPECT_TRUE(GetPathForCarWithDirection(board.Cells, board.Grid, {0, 0}, *CarStep(Dir::DownLeft)).empty());
}

TEST(CarLanes, CachingStopsAtALaneThatIsEmptyAndSkipsACarWithoutDirection) {
    const auto up = Ahead({0, 0}, Dir::Up, 2);
    // By index, cars 0 and 4 face each other across cell 1, cars 2 and 3 have no usable direction,
    // car 5 has no cell ahead, and car 6 has cell 5 ahead of it.
    const SnapshotBoard board({CarCell({0, 0}, Dir::Up), EmptyCell(up[0]), CarCell({5, 5}, std::nullopt),
                               CarCell({6, 6}, static_cast<Dir>(0)), CarCell(up[1], Dir::Down),
                               CarCell({9, 9}, Dir::Up), CarCell(Ahead({9, 9}, Dir::Down, 1)[0], Dir::Up)});
    const auto cached = CacheCurrentCars(board.Cells, board.Grid);
    ASSERT_EQ(cached.Fleet.Cars.size(), 2u);
    EXPECT_EQ(cached.Fleet.Cars[0].Cell, 0u);
    EXPECT_EQ(board.OffsetsOf(cached.Fleet.Cars[0].PathTiles), up);
    // Id counts cached cars, not cells: the car on cell 4 is the second one and gets 1. Its lane
    // runs through cell 1 and on to the cell where the other car stands.
    EXPECT_EQ(cached.Fleet.Cars[1].Id, 1u);
    EXPECT_EQ(cached.Fleet.Cars[1].PathTiles, (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(cached.WithoutDirection, (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(cached.EmptyPathAt, 5u) << "the car facing the edge, and the one after it, never drive";
}

TEST(CarLanes, ALeavingCarDrivesPastTheLastCellAwayFromItsStart) {
    // The way from start to last cell is 5 long in direction (0.6, 0, 0.8), so 2.5 further adds
    // (1.5, 0, 2) to (3, 0, 4).
    const auto out = DriveOutPosition({0, 0, 0}, {3, 0, 4}, 2.5f);
    EXPECT_FLOAT_EQ(out.x, 4.5f);
    EXPECT_FLOAT_EQ(out.z, 6.0f);
    // Equal points give no direction, and normalising a zero vector would divide by zero, so the
    // position stays as it is.
    EXPECT_EQ(DriveOutPosition({1, 0, 1}, {1, 0, 1}, 2.5f), glm::vec3(1, 0, 1));
}

// A car facing up-right with three cells ahead of it, the second holding a pile.
struct BlockedLane {
    BlockedLane()
        : Lane(Ahead({0, 0}, Dir::UpRight, 3)),
          Board({CarCell({0, 0}, Dir::UpRight), EmptyCell(Lane[0]), PileCell(Lane[1], {{1, 2}}), EmptyCell(Lane[2])}) {}
    // Must stay declared before Board, whose initialiser reads it: members are initialised in
    // declaration order.
    std::vector<Offset> Lane;
    SnapshotBoard Board;
};

TEST(CarLanes, ACarDrivesUpToAnObstacleThenOffTheBoardOnceItClears) {
    BlockedLane fixture;
    auto& board = fixture.Board;
    auto fleet = CacheCurrentCars(board.Cells, board.Grid).Fleet;
    // Free cells are counted from the front up to the first obstacle: one here, as the empty cell
    // beyond the pile is out of reach.
    const auto toObstacle = PlanCarMove(fleet.Cars[0], board.Cells);
    EXPECT_EQ(toObstacle.Kind, CarMoveKind::DriveTo);
    EXPECT_EQ(toObstacle.FreeCells, 1u);
    EXPECT_EQ(toObstacle.Target, board.At(fixture.Lane[0]));
    // Applying cuts the crossed cells off the front of the path, 3 - 1 = 2 left, and the test then
    // puts the car on the board itself.
    ApplyCarMove(fleet, 0, toObstacle);
    EXPECT_EQ(fleet.Cars[0].Cell, board.At(fixture.Lane[0]));
    EXPECT_EQ(board.OffsetsOf(fleet.Cars[0].PathTiles), (std::vector<Offset>{fixture.Lane[1], fixture.Lane[2]}));
    board[fixture.Lane[0]] = CarCell(fixture.Lane[0], Dir::UpRight);
    EXPECT_EQ(PlanCarMove(fleet.Cars[0], board.Cells).Kind, CarMoveKind::Stay);

    board[fixture.Lane[1]].Groups.clear();
    // Both remaining cells are free now, and a path that is free to its end makes the move a drive
    // off the board, with no cell to park on.
    const auto off = PlanCarMove(fleet.Cars[0], board.Cells);
    EXPECT_EQ(off.Kind, CarMoveKind::DriveOff);
    EXPECT_EQ(off.FreeCells, 2u);
    ApplyCarMove(fleet, 0, off);
    EXPECT_TRUE(fleet.Cars[0].HasReachedDestination);
    EXPECT_EQ(fleet.Cars[0].Cell, std::nullopt);
    EXPECT_TRUE(fleet.Cars[0].PathTiles.empty());
    // The path is empty now, which must not be read as a free way out a second time.
    EXPECT_EQ(PlanCarMove(fleet.Cars[0], board.Cells).Kind, CarMoveKind::Stay);
}

TEST(CarLanes, TheCarWithMoreUnlockedCellsAheadMovesFirstAndTiesKeepTheirOrder) {
    const auto a = Ahead({0, 0}, Dir::Up, 2);
    const auto b = Ahead({4, 0}, Dir::Up, 3);
    const auto c = Ahead({8, 0}, Dir::Up, 2);
    SnapshotBoard board({CarCell({0, 0}, Dir::Up), EmptyCell(a[0]), EmptyCell(a[1]), CarCell({4, 0}, Dir::Up),
                         EmptyCell(b[0]), EmptyCell(b[1]), LockedCell(b[2], LockedTileType::StackLocked),
                         CarCell({8, 0}, Dir::Up), PileCell(c[0], {{1, 1}}), EmptyCell(c[1])});
    auto fleet = CacheCurrentCars(board.Cells, board.Grid).Fleet;
    const auto ids = [&] {
        std::vector<std::size_t> order;
        for (const auto& car : fleet.Cars) order.push_back(car.Id);
        return order;
    };
    SortCarsForPass(fleet, board.Cells);
    EXPECT_EQ(ids(), (std::vector<std::size_t>{0, 1, 2})) << "two unlocked cells each; a pile does not lock a cell";
    // Car 0 falls to one unlocked cell and goes behind the two cars that still have two.
    board[a[1]] = LockedCell(a[1], LockedTileType::IceShardLocked);
    SortCarsForPass(fleet, board.Cells);
    EXPECT_EQ(ids(), (std::vector<std::size_t>{1, 2, 0}));
    board[a[1]] = EmptyCell(a[1]);
    // The sort starts from the list's current order, so after a pass a position in Cars is no
    // longer the same as an Id.
    SortCarsForPass(fleet, board.Cells);
    EXPECT_EQ(ids(), (std::vector<std::size_t>{1, 2, 0})) << "equal counts keep the last pass's order";
}

TEST(CarLanes, ASaveKeepsACarOnlyWhereItStands) {
    BlockedLane fixture;
    auto& board = fixture.Board;
    auto fleet = CacheCurrentCars(board.Cells, board.Grid).Fleet;
    const auto start = board.At({0, 0});
    const auto stop = board.At(fixture.Lane[0]);
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, start));

    // The car drives off its start cell, whose unlock outlasts the drive.
    board.Cells[start].IsUnlocking = true;
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, start)) << "until it parks, the car is where it started";
    // Planned while the next cell is still empty; the board and then the fleet are brought up to
    // the move.
    const auto move = PlanCarMove(fleet.Cars[0], board.Cells);
    board.Cells[stop] = CarCell(fixture.Lane[0], Dir::UpRight);
    ApplyCarMove(fleet, 0, move);
    // The start cell still has its lock, but the fleet has the car elsewhere; keeping both locks
    // would save the car twice.
    EXPECT_TRUE(SavesAsUnlocked(fleet, board.Cells, start)) << "one car, on its new cell";
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, stop));
    // An open cell has no lock to leave out, so the answer is false again.
    board.Cells[start] = EmptyCell({0, 0});
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, start));

    // Leaving the board, the car keeps its cell until that opens and counts it.
    board[fixture.Lane[1]].Groups.clear();
    board.Cells[stop].IsUnlocking = true;
    // After this the car has no cell at all, so asking only whether a car stands here would drop
    // the lock too early; a car that left the board is told apart from one that parked elsewhere.
    ApplyCarMove(fleet, 0, PlanCarMove(fleet.Cars[0], board.Cells));
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, stop));
}

TEST(CarLanes, ACarParkingWhereAnotherLeftOwnsThatCellsLock) {
    // Car 0 leaves its start for the next cell; car 1, from the side, later parks on car 0's start and leaves it.
    const auto lane = Ahead({0, 0}, Dir::Up, 2);
    const auto side = Ahead({0, 0}, Dir::Down, 1)[0];
    SnapshotBoard board({CarCell({0, 0}, Dir::Up), EmptyCell(lane[0]), LockedCell(lane[1], LockedTileType::GemTile),
                         CarCell(side, Dir::Up)});
    auto fleet = CacheCurrentCars(board.Cells, board.Grid).Fleet;
    const auto start = board.At({0, 0});
    board.Cells[start].IsUnlocking = true;
    board[lane[0]] = CarCell(lane[0], Dir::Up);
    ApplyCarMove(fleet, 0, PlanCarMove(fleet.Cars[0], board.Cells));
    board.Cells[start] = EmptyCell({0, 0});

    board[side].IsUnlocking = true;
    // This move is written out by hand: kind, cells crossed and target index. It makes the start
    // cell car 1's own.
    ApplyCarMove(fleet, 1, {CarMoveKind::DriveTo, 1, start});
    board.Cells[start] = CarCell({0, 0}, Dir::Up);
    board.Cells[start].IsUnlocking = true;  // car 1 drives on from it
    // Unlocking alone does not decide the answer: car 1 stands on the start cell, so that lock is
    // saved, while the lock on the side cell it came from is left out.
    EXPECT_FALSE(SavesAsUnlocked(fleet, board.Cells, start));
    EXPECT_TRUE(SavesAsUnlocked(fleet, board.Cells, board.At(side)));
}

// Random boards of cars and piles, the piles clearing one by one between passes: a car never parks on a pile or a
// lock, its lane only shortens, and the same seed plays the same drives.
TEST(CarLanes, SeededBoardsDriveTheSameWayEveryTimeAndNeverOntoATakenCell) {
    // Everything is built from the seed inside the call, so two calls share no state and can be
    // compared by their logs.
    const auto play = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<MergeCell> cells;
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y) {
                const int roll = random.NextInt(0, 10);
                // Rolls 0 and 1 make a car, 2 to 4 a pile and the rest an empty cell. A direction
                // is drawn only for a car, so the order of draws matters for repeating a board.
                if (roll < 2)
                    cells.push_back(CarCell({x, y}, static_cast<Dir>(random.NextInt(1, 7))));
                else if (roll < 5)
                    cells.push_back(PileCell({x, y}, {{roll, 1}}));
                else
                    cells.push_back(EmptyCell({x, y}));
            }
        SnapshotBoard board(cells);
        auto fleet = CacheCurrentCars(board.Cells, board.Grid).Fleet;
        std::vector<std::string> log;
        for (int pass = 0; pass < 30; ++pass) {
            SortCarsForPass(fleet, board.Cells);
            // Cars move one after another, so a plan sees the cells that earlier cars in this pass
            // have left or taken.
            for (std::size_t i = 0; i < fleet.Cars.size(); ++i) {
                const auto move = PlanCarMove(fleet.Cars[i], board.Cells);
                // This has to come before the cell is read below: a car that has left the board
                // has no cell, and its plan is to stay.
                if (move.Kind == CarMoveKind::Stay) continue;
                // The start cell, path length and crossed cells are read before ApplyCarMove,
                // which changes the car's cell and shortens its path.
                const auto from = *fleet.Cars[i].Cell;
                const auto before = fleet.Cars[i].PathTiles.size();
                for (std::size_t k = 0; k < move.FreeCells; ++k) {
                    const auto& crossed = board.Cells[fleet.Cars[i].PathTiles[k]];
                    EXPECT_TRUE(!crossed.IsLocked && crossed.Groups.empty());
                }
                ApplyCarMove(fleet, i, move);
                EXPECT_EQ(fleet.Cars[i].PathTiles.size(), before - move.FreeCells);
                // Read before the cell is emptied, because the car takes its direction along to
                // the target cell.
                const auto direction = board.Cells[from].CarDirection;
                board.Cells[from] = EmptyCell(board.Cells[from].Coordinate);
                if (move.Target) board.Cells[*move.Target] = CarCell(board.Cells[*move.Target].Coordinate, direction);
                // An entry such as 1:4>-1 says that car 1 left the board from cell 4.
                log.push_back(
                    Format("{0}:{1}>{2}", fleet.Cars[i].Id, from, move.Target ? static_cast<int>(*move.Target) : -1));
            }
            std::vector<std::size_t> piles;
            for (std::size_t c = 0; c < board.Cells.size(); ++c)
                if (!board.Cells[c].Groups.empty()) piles.push_back(c);
            // One pile clears after each pass, picked by the same seeded source, so blocked lanes
            // open in an order that repeats with the seed.
            if (!piles.empty()) board.Cells[random.Pick(piles)].Groups.clear();
        }
        return log;
    };
    std::size_t drives = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const auto log = play(seed);
        EXPECT_EQ(log, play(seed));
        drives += log.size();
    }
    // The checks inside a pass run only when a car moves, so boards on which hardly any car drives
    // would prove nothing.
    EXPECT_GT(drives, 20u);
}

}  // namespace
}  // namespace plumerin
