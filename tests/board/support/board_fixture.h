// A level played headless on the real board inside the whole game, with hands whose tiles are counted, and the
// checks that tell a board at rest shows exactly what its records say.
#pragma once

#include "app/board_preview/board_preview.h"
#include "app/board_preview/preview_services.h"
#include "board/grid/grid_generation_config.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/hand/hand_holder.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "board/movement/stack_movement_controller.h"
#include "board/records/grid_data.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/ready_to_check.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/scene_pool.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "engine/base/random.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumerin::testing {

struct CellSpec {
    hex::Offset At;
    std::vector<StackData> Pile;
    std::shared_ptr<LockedTileData> Lock;
};

// A board of every cell within `radius` of the centre, placed as level files place them.
inline std::shared_ptr<GridData> FlowerLevel(int radius, const std::vector<CellSpec>& specs = {}) {
    const auto grid = GridGenerationConfig{}.MakeGrid();
    auto level = std::make_shared<GridData>();
    for (int column = -radius; column <= radius; ++column) {
        for (int row = -radius - 1; row <= radius + 1; ++row) {
            const auto cube = grid.ToCubic(hex::Offset{column, row});
            if (std::max({std::abs(cube.X), std::abs(cube.Y), std::abs(cube.Z)}) > radius) continue;
            GridItem item;
            const auto point = grid.ToPoint2(hex::Offset{column, row});
            item.Position = {point.x, point.y};
            item.TileStackData = std::make_shared<TileStackData>();
            for (const auto& spec : specs) {
                if (!(spec.At == hex::Offset{column, row})) continue;
                item.TileStackData->StackDataList = spec.Pile;
                item.LockedTileData = spec.Lock;
            }
            level->GridItemList.push_back(item);
        }
    }
    level->Objectives.push_back(std::make_shared<ObjectiveItem>(ObjectiveItem{ObjectiveType::Score, 0, 100}));
    return level;
}

// The offsets of such a flower, in its grid order.
inline std::vector<hex::Offset> FlowerCells(int radius) {
    const auto grid = GridGenerationConfig{}.MakeGrid();
    std::vector<hex::Offset> cells;
    const auto level = FlowerLevel(radius);
    for (const auto& item : level->GridItemList) cells.push_back(grid.ToOffset(item.Position.X, item.Position.Y));
    return cells;
}

inline std::shared_ptr<LockedTileData> Lock(LockedTileType type, int score = 1, bool unlockable = true,
                                            bool placing = false) {
    auto lock = std::make_shared<LockedTileData>();
    lock->LockedTileType = type;
    lock->UnlockScore = score;
    lock->IsUnlockable = unlockable;
    lock->IsPlacingAllowed = placing;
    return lock;
}

// The centre's neighbours, where locks stand to be hit by a clear on the centre.
inline hex::Offset Beside(int index) { return GridGenerationConfig{}.MakeGrid().GetNeighbor({0, 0}, index); }

class BoardTest : public ::testing::Test {
protected:
    // `standIns` binds the services of level play a test stands in for; `ads` starts the game's ads.
    explicit BoardTest(std::uint64_t seed = 1, std::function<void(Container&)> standIns = {},
                       std::optional<HouseAdsSettings::Mode> ads = std::nullopt) {
        _data = std::filesystem::temp_directory_path() /
                ("plumerin-board-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        BoardPreviewOptions options;
        options.DataFolder = _data;
        options.PackedAssets = PLUMERIN_COOKED_ASSETS_DIR;
        options.Seed = seed;
        options.ExtraBindings = std::move(standIns);
        options.Ads = ads;
        preview = std::make_unique<BoardPreview>(options, nullptr);
        auto& bus = preview->Project().Resolve<SignalBus>();
        _signals.Add(bus.Subscribe<TopStackRemovedSignal>([this](const TopStackRemovedSignal& s) {
            cleared += s.StackSize;
            events.push_back("cleared " + std::to_string(s.StackSize));
        }));
        _signals.Add(bus.Subscribe<StacksMergedSignal>(
            [this](const StacksMergedSignal& s) { events.push_back("merged " + std::to_string(s.MergeSize)); }));
        _signals.Add(bus.Subscribe<StackingFinishedSignal>([this](const StackingFinishedSignal&) {
            ++restCount;
            events.push_back("rest");
        }));
    }
    ~BoardTest() override {
        _signals.Clear();
        _moves.Disconnect();
        preview.reset();
        std::filesystem::remove_all(_data);
    }

    void Play(std::shared_ptr<GridData> level) {
        preview->Play(level);
        for (const auto& item : level->GridItemList) initialTiles += item.TileStackData->TilesCount();
        // A cell takes a pile only while empty, so what it holds right after the drop is what was placed.
        _moves = Resolve<IMoveObserver>().Moved().Connect([this](GroundTile& cell) {
            ++placed;
            placedTiles += static_cast<int>(cell.Stack().TilesList().size());
        });
    }
    // Restores a hand of these piles (groups bottom first), one per slot from slot 0.
    void DealHand(const std::vector<std::vector<StackData>>& piles) {
        auto hand = std::make_shared<HandData>();
        for (std::size_t i = 0; i < piles.size(); ++i)
            hand->TileStackDataList.push_back(
                {static_cast<int>(i), std::make_shared<TileStackData>(TileStackData{piles[i]})});
        for (const auto& pile : Hand().TileStackList()) pile->ClearAllElements();
        Hand().GenerateHandFromData(hand);
        preview->Advance(0.6);
    }

    // A lone group of ten dropped on a free cell clears there at once and hits the locks around it.
    void ClearOn(hex::Offset cell, int color = 3) {
        DealHand({{{color, 10}}, {{1, 1}}, {{2, 1}}});
        preview->Drag(0, cell.X, cell.Y);
        ASSERT_TRUE(WaitForRest());
    }

    GridGenerator& Grid() const { return preview->View().Grid(); }
    HandController& Hand() const { return preview->View().Hand(); }
    GroundTile& Cell(hex::Offset at) const { return Cell(at.X, at.Y); }
    GroundTile& Cell(int column, int row) const {
        auto* cell = Grid().FindCell({column, row});
        EXPECT_NE(cell, nullptr) << column << " " << row;
        return *cell;
    }
    StackingController& Stacking() const { return preview->Level().SceneContainer().Resolve<StackingController>(); }
    template <class T>
    T& Resolve() const {
        return preview->Project().Resolve<T>();
    }

    bool AllIdle() const {
        for (const auto& cell : Grid().GroundTiles())
            if (cell->Stack().CurrentStackState() != StackState::Idle || !cell->StackSortingAllowed()) return false;
        for (const auto& pile : Hand().TileStackList())
            if (pile->CurrentStackState() != StackState::Idle) return false;
        return true;
    }
    // Until nothing settles or moves for a second; false when that never happens within the limit.
    bool WaitForRest(double limit = 60.0) {
        double quiet = 0.0;
        for (double waited = 0.0; waited < limit; waited += 0.1) {
            preview->Advance(0.1);
            quiet = !Stacking().IsSettling() && AllIdle() ? quiet + 0.1 : 0.0;
            if (quiet >= 1.0) return true;
        }
        return false;
    }

    int BoardTiles() const {
        int tiles = 0;
        for (const auto& cell : Grid().GroundTiles()) tiles += static_cast<int>(cell->Stack().TilesList().size());
        return tiles;
    }
    int HandTiles() const {
        int tiles = 0;
        for (const auto& pile : Hand().TileStackList()) tiles += static_cast<int>(pile->TilesList().size());
        return tiles;
    }

    // A pile at rest shows its record: tile i of the group colours, on its own pile, upright at its height.
    static void ExpectShowsRecord(const TileStack& pile, const std::string& where) {
        const auto& record = pile.CurrentTileStackData();
        ASSERT_TRUE(record) << where;
        std::vector<int> colors;
        for (const auto& group : record->StackDataList) colors.insert(colors.end(), group.StackSize, group.ColorID);
        ASSERT_EQ(pile.TileColorList(), colors) << where;
        ASSERT_EQ(pile.TilesList().size(), colors.size()) << where;
        EXPECT_EQ(pile.TopColorID(), record->TopColorID()) << where;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const auto& tile = *pile.TilesList()[i];
            EXPECT_EQ(tile.ColorId(), colors[i]) << where << " tile " << i;
            EXPECT_EQ(tile.Object().Parent(), &pile.Object()) << where << " tile " << i;
            EXPECT_TRUE(tile.Object().IsActiveSelf()) << where << " tile " << i;
            const glm::vec3 at = tile.GetTransform().LocalPosition();
            EXPECT_NEAR(at.y, pile.LocalSpacingY() * static_cast<float>(i + 1), 1e-3f) << where << " tile " << i;
            EXPECT_NEAR(at.x, 0.0f, 1e-3f) << where;
            EXPECT_NEAR(at.z, 0.0f, 1e-3f) << where;
            EXPECT_NEAR(tile.GetTransform().LocalScale().x, 1.0f, 1e-4f) << where << " tile " << i;
        }
    }

    void ExpectBoardShowsRecords() const {
        for (const auto& cell : Grid().GroundTiles()) ExpectShowsRecord(cell->Stack(), cell->Object().Name());
        for (const auto& pile : Hand().TileStackList()) ExpectShowsRecord(*pile, "hand pile");
    }

    std::unique_ptr<BoardPreview> preview;
    std::vector<std::string> events;
    int cleared = 0;
    int restCount = 0;
    int initialTiles = 0;
    int placed = 0;
    int placedTiles = 0;

private:
    std::filesystem::path _data;
    ConnectionGroup _signals;
    ScopedConnection _moves;
};

}  // namespace plumerin::testing
