// Level play's bindings in the project container.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LevelFlowInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
