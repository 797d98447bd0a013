// Binds the packed and remote configuration services and fills the auto-loadable configuration containers.
#pragma once

#include "core/configs/config_filler.h"
#include "core/installers/auto_inject_installer.h"

#include <vector>

namespace plumerin {

class ConfigsInstaller final : public AutoInjectInstaller {
public:
    // The containers to fill, in the order the application lists them.
    explicit ConfigsInstaller(std::vector<AutoLoadableConfigEntry> autoLoadable = {})
        : _autoLoadable(std::move(autoLoadable)) {}
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::High; }
    void InstallBindings(Container& container) override;

private:
    void InstallLocalConfigs(Container& container);
    static void InstallRemoteConfigs(Container& container);

    std::vector<AutoLoadableConfigEntry> _autoLoadable;
};

}  // namespace plumerin
