// The in-level window's bindings: the objective views' factory and the camera fit that reads the window.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class ComponentRegistry;

class GameWindowInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

// The components of the in-level window's templates, by their template names.
void RegisterGameWindowComponents(ComponentRegistry& registry);

}  // namespace plumerin
