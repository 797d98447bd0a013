#include "board/installers/broad_generation_scene_installer.h"

#include "board/grid/grid_generator.h"
#include "board/grid/grid_loader.h"
#include "board/grid/ground_tile.h"
#include "board/installers/scene_pools.h"
#include "board/locks/locked_view.h"
#include "board/stacking/dummy_stacking_controller.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "board/tiles/tile_stack_disappear.h"

#include <stdexcept>

namespace plumerin {

void BroadGenerationSceneInstaller::Load(const TemplateAttributes& attributes) {
    _groundTilePrefab = attributes.String("groundTile", _groundTilePrefab);
    _tilePrefab = attributes.String("tile", _tilePrefab);
    _tileStackPrefab = attributes.String("tileStack", _tileStackPrefab);
    _gridGenerator = attributes.String("gridGenerator", _gridGenerator);
}

void BroadGenerationSceneInstaller::InstallBindings(Container& container, SceneObject& root) const {
    auto* board = root.Find(_gridGenerator);
    auto* generator = board ? board->GetComponent<GridGenerator>() : nullptr;
    if (!generator) throw std::runtime_error(root.Name() + ": no grid generator at " + _gridGenerator);
    auto holder = SceneObject::Create("Pools");
    root.AddChild(holder);
    BindScenePool<GroundTile>(container, *holder, _groundTilePrefab);
    BindScenePool<Tile>(container, *holder, _tilePrefab);
    BindScenePool<TileStack>(container, *holder, _tileStackPrefab);
    container.Bind<LockedViewFactory>().ToSelf().AsSingle();
    container.Bind<ITileStackDisappearController, TileStackDisappearController>()
        .To<TileStackDisappearController>()
        .AsSingle();
    container.Bind<IStackingController, DummyStackingController>().To<DummyStackingController>().AsSingle().NonLazy();
    // Shadows the remote loader of the whole game inside this scene.
    container.Bind<IGridLoader, GridLocalLoader>().To<GridLocalLoader>().AsSingle();
    container.Bind<GridGenerator>().FromInstance(
        std::static_pointer_cast<GridGenerator>(generator->shared_from_this()));
}

}  // namespace plumerin
