// Binds skipping a level for a rewarded ad.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class SkipLevelInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
