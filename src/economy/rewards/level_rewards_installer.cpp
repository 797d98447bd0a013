/*
 * Binds one level rewards controller under both its interface and its class, after declaring on
 * the bus the signal it fires.
 */
#include "economy/rewards/level_rewards_installer.h"

#include "economy/rewards/level_rewards_controller.h"
#include "engine/di/container.h"

namespace plumerin {

void LevelRewardsInstaller::InstallBindings(Container& container) {
    container.Resolve<SignalBus>().Declare<LevelRewardsGivenSignal>();
    container.Bind<ILevelRewardsController, LevelRewardsController>().To<LevelRewardsController>().AsSingle();
}

}  // namespace plumerin
