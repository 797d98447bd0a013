// Binds the settings of the game's economy data: lives and level rewards, each read once from its packed file.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class GameDataDependenciesInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
