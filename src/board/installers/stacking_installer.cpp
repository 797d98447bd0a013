/*
 * Fills the run-long container in three steps: settings assets, then signal declarations, then the
 * board's services. Most services are bound lazily; the car handler and the objectives handler are
 * built at once, which makes the order of the statements matter. Level scenes add their own
 * bindings separately.
 */
#include "board/installers/stacking_installer.h"

#include "board/grid/board_grid_controller.h"
#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generation_config.h"
#include "board/grid/grid_loader.h"
#include "board/grid/ground_tile.h"
#include "board/grid/layers_config.h"
#include "board/hand/hand_generator_config.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/car_blockers.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_tiles_config.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/merging/stack_merging_config.h"
#include "board/movement/stack_movement_controller.h"
#include "board/objectives/objectives_config.h"
#include "board/objectives/objectives_handler.h"
#include "board/stacking/board_signals.h"
#include "board/stacking/ready_to_check.h"
#include "board/tiles/tile_color_config.h"
#include "board/tiles/tile_interaction.h"
#include "core/configs/settings_asset.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"

namespace plumerin {

// Each asset name equals its config type's name. StackingInstaller calls this directly, so the
// settings land in the same container as the services.
void GameplayScriptableInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<TileColorConfig>(container, "TileColorConfig");
    BindSettingsAsset<HandGeneratorConfig>(container, "HandGeneratorConfig");
    BindSettingsAsset<LayersConfig>(container, "LayersConfig");
    BindSettingsAsset<StackMovementConfig>(container, "StackMovementConfig");
    BindSettingsAsset<StackMergingConfig>(container, "StackMergingConfig");
    BindSettingsAsset<GridGenerationConfig>(container, "GridGenerationConfig");
    BindSettingsAsset<ObjectivesConfig>(container, "ObjectivesConfig");
    BindSettingsAsset<LockedTilesConfig>(container, "LockedTilesConfig");
}

void StackingInstaller::InstallBindings(Container& container) {
    GameplayScriptableInstaller().InstallBindings(container);
    // Resolved on the spot, so the signal bus has to be bound before this installer runs.
    auto& bus = container.Resolve<SignalBus>();
    // The declarations come before the service bindings, so the bus already knows these signals
    // when the first NonLazy service is constructed.
    bus.Declare<TopStackRemovedSignal>();
    bus.Declare<AllStacksRemovedSignal>();
    bus.Declare<StacksMergedSignal>();
    bus.Declare<StackingFinishedSignal>();
    bus.Declare<LockedStateClearedSignal>();
    bus.Declare<NoMoreTargetsForRocketsAvailableSignal>();
    bus.Declare<AdLockRefusedSignal>();
    bus.Declare<SwapPilesBoosterUsedSignal>();
    container.Bind<ILevelViewProvider, LevelViewProvider>().To<LevelViewProvider>().AsSingle();
    // The default source of grids; BroadGenerationSceneInstaller binds IGridLoader again in its
    // scene to replace it there.
    container.Bind<IGridLoader, GridRemoteLoader>().To<GridRemoteLoader>().AsSingle();
    container.Bind<ReadyToCheckFlag>().ToSelf().AsSingle();
    container.Bind<BoardRaycaster>().ToSelf().AsSingle();
    // Four types lead to one instance, so taps reported through either observer interface reach
    // the same object that users of ITileTapController hold. Splitting this into separate bindings
    // would split its state.
    container.Bind<ITileTapController, IGroundTileTapObserver, ITileStackTapObserver, TileTapController>()
        .To<TileTapController>()
        .AsSingle();
    container.Bind<IGridController, GridController>().To<GridController>().AsSingle();
    container.Bind<ILockedTilesController, LockedTilesController>().To<LockedTilesController>().AsSingle();
    container.Bind<IRocketTilesHandler, RocketTilesHandler>().To<RocketTilesHandler>().AsSingle();
    // NonLazy here puts the car handler's construction ahead of the objectives handler's, so
    // moving either binding changes which exists first.
    container.Bind<ICarTilesHandler, CarTilesHandler>().To<CarTilesHandler>().AsSingle().NonLazy();
    // Built at once, right after the locks: an opened lock must be counted before the win check (bound later by
    // level play) reads the objectives, and before the settle loop of the level scene moves on.
    container.Bind<IObjectivesHandler, IRequireUpdateToCurrentLevel, ObjectivesHandler>()
        .To<ObjectivesHandler>()
        .AsSingle()
        .NonLazy();
    container.Bind<StackPlacementHighlighter>().ToSelf().AsSingle();
    // Move observers and users of the controller share this single instance as well.
    container.Bind<IStackMovementController, IMoveObserver, StackMovementController>()
        .To<StackMovementController>()
        .AsSingle();
}

}  // namespace plumerin
