/*
 * Registers the revive settings and the services behind a failed level with the container, each
 * service as a single instance. The restart and revive services keep their counters in memory, so
 * callers must share one object.
 */
#include "level/state/level_end_installer.h"

#include "core/configs/settings_asset.h"
#include "engine/di/container.h"
#include "level/state/restart/level_restart_controller.h"
#include "level/state/revive/level_revival_ability_provider.h"
#include "level/state/revive/revive_config.h"
#include "level/state/revive/revive_effect.h"
#include "level/ui/level_end/level_end_windows.h"

namespace plumerin {

void LevelEndInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<ReviveConfig>(container, "ReviveConfig");
    // Both keys lead to the same object, so counts raised through the interface are those the
    // concrete type saves.
    container.Bind<ILevelRevivalAbilityProvider, LevelRevivalAbilityProvider>()
        .To<LevelRevivalAbilityProvider>()
        .AsSingle();
    container.Bind<ILevelRestartController, LevelRestartController>().To<LevelRestartController>().AsSingle();
    container.Bind<IRestartConfirmation>().To<RestartWindowConfirmation>().AsSingle();
    container.Bind<ReviveEffectPool>().ToSelf().AsSingle();
}

}  // namespace plumerin
