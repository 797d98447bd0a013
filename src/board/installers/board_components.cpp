/*
 * Ties the board's component classes to the names that templates use for them, in one pass over
 * the registry it is given. The list covers the two scene installers, the level view, the grid,
 * the tiles, the blocker views and the hand. It keeps nothing of its own.
 */
#include "board/installers/board_components.h"

#include "board/grid/board_tray.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/hand/hand_holder.h"
#include "board/installers/broad_generation_scene_installer.h"
#include "board/installers/gameplay_scene_installer.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/blocker_views.h"
#include "board/locks/car_blockers.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_view.h"
#include "board/tiles/tile.h"
#include "board/tiles/tile_stack.h"
#include "board/tiles/tile_stack_disappear.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

// Each string repeats its class name letter for letter. Renaming a class leaves the string as it
// was, and changing a string also means changing the templates that use it.
void RegisterBoardComponents(ComponentRegistry& registry) {
    // The scene installers are components too, so their template addresses come from attributes
    // passed to Load, like the settings of other components.
    registry.Register<GameplaySceneMonoInstaller>("GameplaySceneMonoInstaller");
    registry.Register<BroadGenerationSceneInstaller>("BroadGenerationSceneInstaller");
    registry.Register<TemplateGameLevelView>("TemplateGameLevelView");
    registry.Register<GridGenerator>("GridGenerator");
    registry.Register<BoardTray>("BoardTray");
    // GroundTile, Tile and TileStack are also the types BindBoardPieces makes pools for, and those
    // pools are handed a ComponentRegistry from the container.
    registry.Register<GroundTile>("GroundTile");
    registry.Register<Tile>("Tile");
    registry.Register<TileStack>("TileStack");
    registry.Register<LockedView>("LockedView");
    registry.Register<PadlockLockedView>("PadlockLockedView");
    registry.Register<AdLockedView>("AdLockedView");
    registry.Register<ScoreLockedView>("ScoreLockedView");
    registry.Register<StackLockedView>("StackLockedView");
    registry.Register<IceLockedView>("IceLockedView");
    registry.Register<CameraTileLockedView>("CameraTileLockedView");
    registry.Register<GrassTileLockedView>("GrassTileLockedView");
    registry.Register<GrassTileTopObjectView>("GrassTileTopObjectView");
    registry.Register<RocketTileView>("RocketTileView");
    registry.Register<FlyingRocketView>("FlyingRocketView");
    registry.Register<GemBasketTileView>("GemBasketTileView");
    registry.Register<GemTileView>("GemTileView");
    registry.Register<GemView>("GemView");
    registry.Register<CarTileView>("CarTileView");
    registry.Register<CarView>("CarView");
    registry.Register<OneShotBurstEffect>("OneShotBurstEffect");
    registry.Register<HandController>("HandController");
    // A holder whose template gives no id keeps 0.
    registry.Register<HandHolder>("HandHolder");
    registry.Register<TileStackDisappearEffect>("TileStackDisappearEffect");
}

}  // namespace plumerin
