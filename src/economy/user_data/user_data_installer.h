// Binds the profile: its settings, the record with the location coins, and the name, avatar and frame services.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class UserDataInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Low; }
};

}  // namespace plumerin
