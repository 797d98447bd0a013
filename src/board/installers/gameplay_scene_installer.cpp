#include "board/installers/gameplay_scene_installer.h"

#include "board/grid/ground_tile.h"
#include "board/hand/hand_generator.h"
#include "board/installers/scene_pools.h"
#include "board/locks/locked_view.h"
#include "board/stacking/stack_merger.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "board/tiles/tile_stack_disappear.h"
#include "contracts/level/saved_level_index.h"
#include "engine/di/container.h"
#include "engine/scene/scene_object.h"

namespace plumerin {
namespace {

constexpr std::size_t InitialTiles = 30;

}  // namespace

void GameplaySceneMonoInstaller::Load(const TemplateAttributes& attributes) {
    _groundTilePrefab = attributes.String("groundTile", _groundTilePrefab);
    _tilePrefab = attributes.String("tile", _tilePrefab);
    _tileStackPrefab = attributes.String("tileStack", _tileStackPrefab);
}

void GameplaySceneMonoInstaller::InstallBindings(Container& container, SceneObject& root) const {
    auto holder = SceneObject::Create("Pools");
    root.AddChild(holder);
    BindScenePool<GroundTile>(container, *holder, _groundTilePrefab);
    BindScenePool<Tile>(container, *holder, _tilePrefab, InitialTiles);
    BindScenePool<TileStack>(container, *holder, _tileStackPrefab);
    container.Bind<LockedViewFactory>().ToSelf().AsSingle();
    container.Bind<ITutorialHandProvider>()
        .FromMethod([](Container& owner) {
            auto& levels = owner.Resolve<ISavedLevelIndex>();
            return std::make_shared<TutorialHandProvider>([&levels] { return levels.SavedLevelIndex(); });
        })
        .AsSingle();
    container.Bind<IHandGenerator, SpecialHandGenerator>().To<SpecialHandGenerator>().AsSingle();
    container.Bind<IStackMerger, StackMerger>().To<StackMerger>().AsSingle();
    container.Bind<IStackingController, StackingController>().To<StackingController>().AsSingle().NonLazy();
    container.Bind<ITileStackDisappearController, TileStackDisappearController>()
        .To<TileStackDisappearController>()
        .AsSingle();
}

}  // namespace plumerin
