// Binds the home actions' queue; each feature registers its own action with it as it is built.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class AutomaticActionsSequenceInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
