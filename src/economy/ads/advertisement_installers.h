// Advertising's two installers: the ad module (mediation start-up, handlers, signals, the ad start-up sequence)
// and the game's wiring of it (which provider decides each ad type, the ad sequences on the game's signals).
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class AdvertisementDependenciesInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Highest; }
    void InstallBindings(Container& container) override;
};

class AdvertisementFlowInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::High; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
