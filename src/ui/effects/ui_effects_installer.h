// Binds the reward-flight provider for the whole run.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class UIEffectsInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Highest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
