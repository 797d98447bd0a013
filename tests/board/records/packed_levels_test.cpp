#include "board/grid/grid_generation_config.h"
#include "board/merging/stack_merging_config.h"
#include "board/records/grid_validation.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

namespace plumerin {
namespace {

using testing::PackedRoot;
using testing::ReadPacked;

std::vector<std::filesystem::path> PackedGrids() {
    std::vector<std::filesystem::path> grids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PackedRoot / "Configs/Remote/GridData"))
        if (entry.path().extension() == ".json") grids.push_back(entry.path());
    std::ranges::sort(grids);
    return grids;
}

// The rules every shipped level keeps, beyond what the loader refuses: cells on the level spacing, a board at
// rest (no full group, no pair of equal tops next to each other), room to play and goals that can be met.
class PackedLevel {
public:
    explicit PackedLevel(const std::filesystem::path& path)
        : _name(path.filename().string()), _grid(testing::ReadRecord<GridData>(path)) {
        for (std::size_t i = 0; i < _grid.GridItemList.size(); ++i) {
            const auto& position = _grid.GridItemList[i].Position;
            _cells.emplace(_layout.ToOffset(position.X, position.Y), i);
        }
    }

    void CheckStructure() const {
        for (const auto& fault : ValidateGridData(_grid, _layout, _colors)) ADD_FAILURE() << _name << ": " << fault;
    }

    void CheckSpacing() const {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const auto& [offset, index] : _cells) {
            const auto& item = _grid.GridItemList[index];
            const float x = 1.68875f * static_cast<float>(offset.X);
            const float y = 1.95f * static_cast<float>(offset.Y) + ((offset.X & 1) != 0 ? 0.975f : 0.0f);
            EXPECT_NEAR(item.Position.X, x, 1e-4f) << _name << " " << ToText(offset);
            EXPECT_NEAR(item.Position.Y, y, 1e-4f) << _name << " " << ToText(offset);
            EXPECT_EQ(item.Coordinate, offset) << _name;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        EXPECT_LE(std::fabs(minX + maxX) / 2, 1.7f) << _name << " is not centred on the origin";
        EXPECT_LE(std::fabs(minY + maxY) / 2, 1.0f) << _name << " is not centred on the origin";
    }

    void CheckAtRest(int clearThreshold) const {
        for (const auto& [offset, index] : _cells) {
            const auto& pile = Pile(index);
            for (std::size_t g = 1; g < pile.size(); ++g)
                EXPECT_NE(pile[g].ColorID, pile[g - 1].ColorID) << _name << " " << ToText(offset) << " equal groups";
            if (pile.empty()) continue;
            EXPECT_LT(pile.back().StackSize, clearThreshold) << _name << " " << ToText(offset) << " would clear";
            for (const auto neighbour : _layout.GetNeighbors(offset)) {
                const auto found = _cells.find(neighbour);
                if (found == _cells.end() || Pile(found->second).empty()) continue;
                EXPECT_NE(Pile(found->second).back().ColorID, pile.back().ColorID)
                    << _name << " " << ToText(offset) << " and " << ToText(neighbour) << " would merge";
            }
        }
    }

    void CheckPlayable() const {
        const auto freeCells = std::ranges::count_if(_grid.GridItemList, [](const GridItem& item) {
            return !item.LockedTileData && (!item.TileStackData || item.TileStackData->StackDataList.empty());
        });
        EXPECT_GT(freeCells, 0) << _name << " has no free cell";
        for (const auto& objective : _grid.Objectives)
            if (objective) EXPECT_GT(objective->Amount, 0) << _name;
    }

    // The first level teaches on an empty flower around the centre; the fixed first hand clears 11 tiles, so the
    // score goal lies beyond it and a win never cuts the lesson short.
    void CheckFirstLevel() const {
        for (const auto cell : {hex::Offset{0, 0}, hex::Offset{1, 0}, hex::Offset{1, -1}, hex::Offset{0, -1},
                                hex::Offset{-1, -1}, hex::Offset{-1, 0}, hex::Offset{0, 1}}) {
            const auto found = _cells.find(cell);
            ASSERT_NE(found, _cells.end()) << _name << " lacks " << ToText(cell);
            const auto& item = _grid.GridItemList[found->second];
            EXPECT_FALSE(item.LockedTileData) << _name << " " << ToText(cell);
            EXPECT_TRUE(Pile(found->second).empty()) << _name << " " << ToText(cell);
        }
        const auto score =
            std::ranges::find_if(_grid.Objectives, [](const auto& o) { return o->Type == ObjectiveType::Score; });
        ASSERT_NE(score, _grid.Objectives.end());
        EXPECT_GE((*score)->Amount, 20);
    }

    bool IsFirstLevel() const { return _name.starts_with("Level_1_"); }

private:
    const std::vector<StackData>& Pile(std::size_t index) const {
        static const std::vector<StackData> none;
        const auto& data = _grid.GridItemList[index].TileStackData;
        return data ? data->StackDataList : none;
    }

    std::string _name;
    GridData _grid;
    TileColorConfig _colors = ReadPacked<TileColorConfig>("Settings/TileColorConfig.json");
    hex::HexagonalGrid _layout = ReadPacked<GridGenerationConfig>("Settings/GridGenerationConfig.json").MakeGrid();
    std::unordered_map<hex::Offset, std::size_t> _cells;
};

TEST(PackedLevels, EveryShippedGridLoadsAndKeepsTheLevelRules) {
    const auto threshold = ReadPacked<StackMergingConfig>("Settings/StackMergingConfig.json").MinStackSizeToMerge;
    const auto grids = PackedGrids();
    ASSERT_FALSE(grids.empty());
    for (const auto& path : grids) {
        const PackedLevel level(path);
        level.CheckStructure();
        level.CheckSpacing();
        level.CheckAtRest(threshold);
        level.CheckPlayable();
        if (level.IsFirstLevel()) level.CheckFirstLevel();
    }
}

}  // namespace
}  // namespace plumerin
