/*
 * Turns level data, or a plain width and height, into pooled cells under one holder object. Each
 * build clears the old board, spawns and places the cells, moves the holder to the spawn point and
 * raises the built event last. Cells are kept twice, in a map for lookup by offset and in a list
 * for grid order, and both must change together. Construct and OnCreated must have run before a
 * build, since they supply the pool and the holder.
 */
#include "board/grid/grid_generator.h"

#include "board/grid/grid_generation_config.h"
#include "board/grid/ground_tile.h"
#include "board/tiles/tile_stack.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void GridGenerator::Load(const TemplateAttributes& attributes) { _spawnPointPath = attributes.String("spawnPoint"); }

void GridGenerator::Construct(ScenePool<GroundTile>& cells, std::shared_ptr<GridGenerationConfig> config) {
    _cells = &cells;
    _config = std::move(config);
    // The layout is computed once here, so a later change to the config does not reach it.
    _grid = _config->MakeGrid();
}

void GridGenerator::OnCreated() {
    _tilesHolder = SceneObject::Create("TilesHolder");
    Object().AddChild(_tilesHolder);
}

void GridGenerator::GenerateGridFromData(std::shared_ptr<GridData> record) {
    ClearGrid();
    LogInfo("Generating Grid from Data");
    _gridData = std::move(record);
    for (auto& item : _gridData->GridItemList) {
        auto cell = _cells->Spawn();
        auto& pile = cell->Stack();
        if (item.TileStackData) {
            pile.Insert(item.TileStackData);
        } else if (!pile.CurrentTileStackData()) {
            // A pile without a record gets an empty one, so that the item has a record to share
            // below.
            pile.CreateStack(std::make_shared<TileStackData>());
        }
        // The item names the cell's own record from now on, so a save writes what the pile holds.
        item.TileStackData = pile.CurrentTileStackData();
        // The lock record is shared with the item, not copied, so hits on the cell also count down
        // in the loaded level data.
        if (item.LockedTileData) cell->Lock(item.LockedTileData);
        SetUpCell(cell, _grid.ToOffset(item.Position.X, item.Position.Y));
    }
    // Linking waits until all cells are placed, because a cell's neighbour may come later in the
    // list.
    LinkNeighbours();
    MoveToSpawnPoint();
    // Raised after the move, so listeners see the cells at their final positions.
    _gridBuilt.Raise();
}

void GridGenerator::SetUpCell(const std::shared_ptr<GroundTile>& cell, hex::Offset offset) {
    if (const auto found = _cellsByOffset.find(offset); found != _cellsByOffset.end()) {
        std::replace(_order.begin(), _order.end(), found->second, cell);
        found->second = cell;
    } else {
        _cellsByOffset.emplace(offset, cell);
        _order.push_back(cell);
    }
    cell->SetCoordinate(offset);
    cell->Object().SetName(Format("Tile_{0}_{1}", offset.X, offset.Y));
    _tilesHolder->AddChild(cell->Object().shared_from_this());
    cell->GetTransform().SetLocalPosition(BoardPointToLocal(_grid.ToPoint2(offset)));
}

void GridGenerator::LinkNeighbours() {
    for (const auto& cell : _order) {
        std::vector<Handle<GroundTile>> neighbours;
        for (const auto offset : _grid.GetNeighbors(cell->Coordinate())) {
            // Offsets beyond the board's edge have no cell and are skipped, so an edge cell gets a
            // shorter list.
            if (const auto found = _cellsByOffset.find(offset); found != _cellsByOffset.end())
                neighbours.emplace_back(found->second);
        }
        cell->SetNeighbours(std::move(neighbours));
    }
}

void GridGenerator::MoveToSpawnPoint() {
    auto* parent = Object().Parent();
    auto* spawn = parent && !_spawnPointPath.empty() ? parent->Find(_spawnPointPath) : nullptr;
    // Without a parent, a path or a matching object, the holder stays where it is.
    if (spawn) _tilesHolder->GetTransform().SetPosition(spawn->GetTransform().Position());
}

void GridGenerator::ClearGrid() {
    // Cells leave the map only all at once, so the grid order is never disturbed.
    const auto cells = _order;
    // Both containers are emptied before the first cell goes back, so nothing that runs during a
    // despawn can find a half-cleared board in them.
    _cellsByOffset.clear();
    _order.clear();
    for (const auto& cell : cells) _cells->Despawn(cell);
}

void GridGenerator::GenerateGrid(int gridWidth, int gridHeight) {
    ClearGrid();
    LogInfo("Generating Grid");
    // Halves and rounds down, also below zero, where plain division would round towards zero.
    // Sizes 4 and 5 both give 2, so the loop runs from -2 to 2; a negative size gives a backwards
    // range and no cells.
    const auto floorHalf = [](int size) { return size >= 0 ? size / 2 : -((-size + 1) / 2); };
    for (int i = -floorHalf(gridWidth); i <= floorHalf(gridWidth); ++i) {
        for (int j = -floorHalf(gridHeight); j <= floorHalf(gridHeight); ++j) {
            LogInfo(Format("Generating Tile at {0}, {1}", i, j));
            SetUpCell(_cells->Spawn(), {i, j});
        }
    }
    MoveToSpawnPoint();
    _gridBuilt.Raise();
}

GroundTile* GridGenerator::FindCell(hex::Offset offset) const {
    const auto found = _cellsByOffset.find(offset);
    return found == _cellsByOffset.end() ? nullptr : found->second.get();
}

glm::vec3 GridGenerator::GetTileWorldPosition(const IGroundTile& tile) const {
    const auto* cell = FindCell(tile.Coordinate());
    return cell ? cell->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace plumerin
