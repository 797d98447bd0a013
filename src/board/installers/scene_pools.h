// The pieces a board scene builds from (pools of cells, tiles and piles, blocker views, the clear animation),
// bound in the scene's container.
#pragma once

#include "board/tiles/scene_pool.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>

namespace plumerin {

// Idle objects wait under `holder`; `prewarm` of them are made at once.
template <class T>
void BindScenePool(Container& container, SceneObject& holder, const std::string& address, std::size_t prewarm = 0) {
    auto pool =
        std::make_shared<ScenePool<T>>(container.Resolve<TemplateLibrary>(), container.Resolve<ComponentRegistry>(),
                                       std::static_pointer_cast<SceneObject>(holder.shared_from_this()), address);
    pool->Prewarm(prewarm);
    container.Bind<ScenePool<T>>().FromInstance(pool);
}

// The templates of a board scene's pieces, from its installer's attributes `groundTile`, `tile` and `tileStack`.
struct BoardPieceTemplates {
    std::string GroundTile = "Board/GroundTile";
    std::string Tile = "Board/Tile";
    std::string TileStack = "Board/TileStack";

    void Load(const TemplateAttributes& attributes);
};

// What every board scene builds from: the pools, idle under a "Pools" object below `root`, with `prewarmedTiles`
// tiles made at once; the blocker views' factory; and the animation of a cleared pile.
void BindBoardPieces(Container& container, SceneObject& root, const BoardPieceTemplates& templates,
                     std::size_t prewarmedTiles = 0);

}  // namespace plumerin
