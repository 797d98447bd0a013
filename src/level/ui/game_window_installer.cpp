/*
 * Connects the in-level window's code to the rest of the game in two independent steps: container
 * bindings for its services, and registry names through which templates create its components.
 */
#include "level/ui/game_window_installer.h"

#include "board/grid/board_raycaster.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "level/ui/game_window.h"
#include "level/ui/objective_views.h"
#include "level/ui/pause_window.h"
#include "level/ui/settings_in_game_view.h"
#include "level/ui/skip_level_for_ads_view.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

// Each binding is a single shared instance. That suits GameWindowFreeField, which holds no window
// but looks for the open one at each query, so the same object serves one level window after
// another.
void GameWindowInstaller::InstallBindings(Container& container) {
    container.Bind<IObjectiveViewFactory>().To<ObjectiveViewFactory>().AsSingle();
    container.Bind<IInLevelFreeField>().To<GameWindowFreeField>().AsSingle();
}

// The strings are the keys templates refer to, so renaming a class leaves them alone, while
// changing a string means changing the templates that use it.
void RegisterGameWindowComponents(ComponentRegistry& registry) {
    registry.Register<GameWindow>("GameWindow");
    registry.Register<GameWindowOpenAnimator>("GameWindowOpenAnimator");
    registry.Register<GameWindowObjectivesHider>("GameWindowObjectivesHider");
    registry.Register<ObjectivesView>("ObjectivesView");
    registry.Register<AnnounceObjectiveView>("AnnounceObjectiveView");
    registry.Register<BlockerObjectiveView>("BlockerObjectiveView");
    registry.Register<ScoreObjectiveView>("ScoreObjectiveView");
    registry.Register<TileCountObjectiveView>("TileCountObjectiveView");
    registry.Register<SkipLevelForAdsView>("SkipLevelForAdsView");
    registry.Register<SettingsInGameView>("SettingsInGameView");
    registry.Register<SettingsInGameOpenAnimator>("SettingsInGameOpenAnimator");
    registry.Register<SettingsInGameCloseAnimator>("SettingsInGameCloseAnimator");
    registry.Register<PauseWindow>("PauseWindow");
}

}  // namespace plumerin
