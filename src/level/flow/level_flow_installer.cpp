#include "level/flow/level_flow_installer.h"

#include "engine/di/container.h"
#include "level/data/level_data_handler.h"

namespace plumerin {

void LevelFlowInstaller::InstallBindings(Container& container) {
    container.Bind<ILevelDataHandler, LevelDataHandler>().To<LevelDataHandler>().AsSingle();
}

}  // namespace plumerin
