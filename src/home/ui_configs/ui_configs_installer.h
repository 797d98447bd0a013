// Binds the settings of the interface's windows and panels, each read once from its packed settings file.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class UIConfigsInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
