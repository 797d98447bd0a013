/*
 * Checks that level validation accepts a small sound record and reports each kind of damage with
 * an exact message. Every case starts from a new sound record, breaks one thing and looks for its
 * message among the faults returned. The layout and colours come from the packed settings, because
 * positions are judged against the real grid and colours against the real palette. A last test
 * bounds how many faults a badly damaged board may produce.
 */
#include "board/records/grid_validation.h"

#include "board/grid/grid_generation_config.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <limits>

namespace plumerin {
namespace {

// Loaded once per test and shared by its cases, which only change the grid data.
struct Packed {
    TileColorConfig Colors = testing::ReadPacked<TileColorConfig>("Settings/TileColorConfig.json");
    hex::HexagonalGrid Layout =
        testing::ReadPacked<GridGenerationConfig>("Settings/GridGenerationConfig.json").MakeGrid();
};

// Two free cells side by side and a score goal: the smallest record that passes.
GridData Healthy() {
    GridData grid;
    // Both cells leave their coordinate at the default and still pass, so duplicates are found
    // from the position, not from the stored coordinate.
    grid.GridItemList.push_back({{0.0f, 0.0f}, {}, nullptr, nullptr});
    // An empty pile here, against a null one in the first cell, shows that both are accepted. The
    // pile cases also write through this pointer, so it must not be null.
    grid.GridItemList.push_back({{1.68875f, 0.975f}, {}, nullptr, std::make_shared<TileStackData>()});
    grid.Objectives.push_back(std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::Score, 0, 20}));
    return grid;
}

// The override is raw JSON text. The default, the word null, gives a car no direction, which is
// just what the case without a direction needs.
std::shared_ptr<LockedTileData> Lock(LockedTileType type, std::string overrideData = "null") {
    auto lock = std::make_shared<LockedTileData>();
    lock->LockedTileType = type;
    lock->UnlockScore = 1;
    lock->OverrideData.Text = std::move(overrideData);
    return lock;
}

TEST(GridValidation, RefusesEveryMalformedRecordNamingTheCell) {
    const Packed packed;
    // Without this check a fault already in the base record could be mistaken for the result of a
    // case.
    ASSERT_TRUE(ValidateGridData(Healthy(), packed.Layout, packed.Colors).empty());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        std::function<void(GridData&)> Break;
        // The full message is compared, so the wording, the number format and the zero-based cell
        // and group indices are all fixed here.
        std::string Fault;
    };
    // Most cases sit just past a rule: 401 cells against a limit of 400, or 60 + 60 = 120 tiles
    // against 100. The duplicate at (0.3, -0.2) is not equal to (0, 0) but still falls within the
    // same hexagon.
    const Case cases[] = {
        {"unknown colour", [](GridData& g) { g.GridItemList[1].TileStackData->StackDataList = {{0, 2}, {42, 3}}; },
         "cell 1 at (1.68875, 0.975): group 1 has the unknown colour 42"},
        {"empty group", [](GridData& g) { g.GridItemList[1].TileStackData->StackDataList = {{0, 0}}; },
         "cell 1 at (1.68875, 0.975): group 0 has 0 tiles"},
        {"unknown lock kind", [](GridData& g) { g.GridItemList[0].LockedTileData = Lock(LockedTileType{12}); },
         "cell 0 at (0, 0): unknown lock kind 12"},
        {"car without direction", [](GridData& g) { g.GridItemList[0].LockedTileData = Lock(LockedTileType::CarTile); },
         "cell 0 at (0, 0): a car without a drive direction"},
        {"car direction zero",
         [](GridData& g) {
             // The direction is present and readable here, so it gets a different message from a
             // missing one.
             g.GridItemList[0].LockedTileData = Lock(LockedTileType::CarTile, R"({"DriveDirection":0})");
         },
         "cell 0 at (0, 0): unknown car drive direction 0"},
        {"duplicate cell", [](GridData& g) { g.GridItemList[1].Position = {0.3f, -0.2f}; },
         "cell 1 at (0.3, -0.2): falls on O-[0:0], the cell of cell 0 at (0, 0)"},
        {"not finite", [nan](GridData& g) { g.GridItemList[1].Position.Y = nan; },
         "cell 1 at (1.68875, NaN): the position is not a finite number"},
        {"far away", [](GridData& g) { g.GridItemList[0].Position.X = 1e9f; },
         "cell 0 at (1E+09, 0): the position is more than 500 from the origin"},
        {"huge pile", [](GridData& g) { g.GridItemList[1].TileStackData->StackDataList = {{0, 60}, {1, 60}}; },
         "cell 1 at (1.68875, 0.975): the pile has 120 tiles, more than 100"},
        {"absurd unlock score",
         [](GridData& g) {
             // The first cell has no lock in the base record, so one must be set before its score
             // can be changed.
             g.GridItemList[0].LockedTileData = Lock(LockedTileType::StackLocked);
             g.GridItemList[0].LockedTileData->UnlockScore = 1 << 30;
         },
         "cell 0 at (0, 0): the unlock score 1073741824 is out of range"},
        {"no cells", [](GridData& g) { g.GridItemList.clear(); }, "the board has no cells"},
        {"too many cells", [](GridData& g) { g.GridItemList.resize(401, g.GridItemList[0]); },
         "the board has 401 cells, more than 400"},
        {"no objectives", [](GridData& g) { g.Objectives.clear(); }, "the level has no objectives"},
        {"null objective", [](GridData& g) { g.Objectives.push_back(nullptr); }, "objective 1 is null"},
        {"unknown objective", [](GridData& g) { g.Objectives[0]->Type = ObjectiveType{9}; },
         "objective 0: unknown kind 9"},
        {"colour goal of no colour", [](GridData& g) { *g.Objectives[0] = {ObjectiveType::TileColorCount, 11, 5}; },
         "objective 0: unknown colour 11"},
        {"absurd draw rule",
         [](GridData& g) { g.HandGenerationSettings = HandGenerationSettings{{{1, -3, false, false}}}; },
         "draw rule 0: -3 colours"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since a copy would share its piles and objectives through
        // pointers and carry the damage into later cases.
        auto grid = Healthy();
        c.Break(grid);
        const auto faults = ValidateGridData(grid, packed.Layout, packed.Colors);
        // Looks for the message anywhere in the list, because one change can raise several faults:
        // 401 copies of one cell are also duplicates.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.Fault), faults.end())
            << c.Name << ": got " << (faults.empty() ? std::string("no fault") : faults.front());
    }
}

TEST(GridValidation, ADamagedBoardReportsAHandfulOfFaultsNotOnePerCell) {
    const Packed packed;
    auto grid = Healthy();
    // 300 cells stay under the limit of 400, so the faults come from the infinite positions and
    // not from the size of the board.
    grid.GridItemList.assign(300, {{std::numeric_limits<float>::infinity(), 0.0f}, {}, nullptr, nullptr});
    const auto faults = ValidateGridData(grid, packed.Layout, packed.Colors);
    // The lower bound shows that checking goes on past the first fault; the upper one shows that
    // the list is cut well short of one per cell.
    EXPECT_GE(faults.size(), 10u);
    EXPECT_LE(faults.size(), 60u);
}

}  // namespace
}  // namespace plumerin
