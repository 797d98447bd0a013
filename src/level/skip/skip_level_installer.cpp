/*
 * Registers a single shared skip controller that can be resolved by its interface or its concrete
 * type.
 */
#include "level/skip/skip_level_installer.h"

#include "engine/di/container.h"
#include "level/skip/skip_level_for_ads_controller.h"

namespace plumerin {

void SkipLevelInstaller::InstallBindings(Container& container) {
    container.Bind<ISkipLevelForAdsController, SkipLevelForAdsController>().To<SkipLevelForAdsController>().AsSingle();
}

}  // namespace plumerin
