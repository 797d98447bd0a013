/*
 * Builds the pools and helper bindings that both board scenes share, from template addresses read
 * out of the installer's attributes.
 */
#include "board/installers/scene_pools.h"

#include "board/grid/ground_tile.h"
#include "board/locks/locked_view.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "board/tiles/tile_stack_disappear.h"

namespace plumerin {

void BoardPieceTemplates::Load(const TemplateAttributes& attributes) {
    // The current value is the fallback, so an absent attribute keeps the default address.
    GroundTile = attributes.String("groundTile", GroundTile);
    Tile = attributes.String("tile", Tile);
    TileStack = attributes.String("tileStack", TileStack);
}

void BindBoardPieces(Container& container, SceneObject& root, const BoardPieceTemplates& templates,
                     std::size_t prewarmedTiles) {
    // The holder joins the scene before the pools are made, because prewarmed tiles are created
    // during the BindScenePool call and wait under it.
    auto holder = SceneObject::Create("Pools");
    root.AddChild(holder);
    BindScenePool<::plumerin::GroundTile>(container, *holder, templates.GroundTile);
    BindScenePool<::plumerin::Tile>(container, *holder, templates.Tile, prewarmedTiles);
    BindScenePool<::plumerin::TileStack>(container, *holder, templates.TileStack);
    container.Bind<LockedViewFactory>().ToSelf().AsSingle();
    container.Bind<ITileStackDisappearController, TileStackDisappearController>()
        .To<TileStackDisappearController>()
        .AsSingle();
}

}  // namespace plumerin
