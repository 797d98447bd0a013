// Binds the inventory and the lives it passes infinite lives to, and declares the inventory's signal.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class InventoryInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
