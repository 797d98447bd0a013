// Binds the level rewards and declares the signal that announces each payment.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LevelRewardsInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
