// Location colouring: its settings and services, its signals, and the sequences that build the colouring scene
// after start-up and after every level, show the current location behind the home window and close the scene
// before a level.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LocationColoringFlowInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }

private:
    static void InstallEditionBindings(Container& container);
    static void InstallExplorationBindings(Container& container);
};

}  // namespace plumerin
