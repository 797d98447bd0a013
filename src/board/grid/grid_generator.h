// Builds the board from a level record: a cell from the pool for every item, placed at the offset its position
// falls in, given its pile and lock, and linked to its neighbours in the grid's neighbour order.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "board/records/grid_data.h"
#include "board/tiles/scene_pool.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plumerin {

class GroundTile;
class IGroundTile;
class TemplateAttributes;

struct GridGenerationConfig;

// Where a point of the level's plane (x along its columns, y along its rows) stands under the tiles holder. The
// game camera looks from -z, so +z runs up the screen and +x to its left: x is mirrored, so that a level's columns
// grow to the right on screen and its rows upwards, as its author laid them out.
inline glm::vec3 BoardPointToLocal(glm::vec2 point) { return {-point.x, 0.0f, point.y}; }

class GridGenerator final : public Component {
public:
    // spawnPoint="path from the parent"
    void Load(const TemplateAttributes& attributes);
    void Construct(ScenePool<GroundTile>& cells, std::shared_ptr<GridGenerationConfig> config);

    void GenerateGridFromData(std::shared_ptr<GridData> record);
    void ClearGrid();
    // A rectangular test board of offsets, with no record.
    void GenerateGrid(int gridWidth, int gridHeight);

    // In grid order: the order of the record's cells.
    const std::vector<std::shared_ptr<GroundTile>>& GroundTiles() const { return _order; }
    GroundTile* FindCell(hex::Offset offset) const;
    const hex::HexagonalGrid& HexagonalGrid() const { return _grid; }
    const std::shared_ptr<GridData>& Data() const { return _gridData; }
    SceneObject& TilesHolder() const { return *_tilesHolder; }
    // The world position of the cell at the tile's coordinate, or the origin when the board has none there.
    glm::vec3 GetTileWorldPosition(const IGroundTile& tile) const;
    // Raised after every build, so the tray can take the board's shape.
    Event<>& GridBuilt() { return _gridBuilt; }

protected:
    void OnCreated() override;

private:
    void SetUpCell(const std::shared_ptr<GroundTile>& cell, hex::Offset offset);
    void LinkNeighbours();
    void MoveToSpawnPoint();

    std::string _spawnPointPath;
    ScenePool<GroundTile>* _cells = nullptr;
    std::shared_ptr<GridGenerationConfig> _config;
    // Made again from the settings in Construct.
    hex::HexagonalGrid _grid{hex::HexagonalGridType::FlatOdd, 0.975f};
    std::shared_ptr<SceneObject> _tilesHolder;
    std::unordered_map<hex::Offset, std::shared_ptr<GroundTile>> _cellsByOffset;
    // The map's insertion order; a second cell at one offset takes the first one's place.
    std::vector<std::shared_ptr<GroundTile>> _order;
    std::shared_ptr<GridData> _gridData;
    Event<> _gridBuilt;
};

}  // namespace plumerin
