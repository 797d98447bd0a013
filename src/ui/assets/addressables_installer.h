// Binds the asset layer: its settings, the start-up service, the loader, the registry of operations and the
// scene loader.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class AddressablesInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Highest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
