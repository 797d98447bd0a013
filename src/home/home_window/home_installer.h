// Binds the home screen's pop-up actions: the welcome-back gift and the shop's promotion first, the daily rewards,
// the booster unlock and, last of all, the lives window.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class ComponentRegistry;

// The home window, its user block, side bars, animators and event buttons, by their template names.
void RegisterHomeWindowComponents(ComponentRegistry& registry);

class HomeInstaller final : public AutoInjectInstaller {
public:
    // After level play, whose boosters the unlock action needs.
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Low; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
