// Binds touch input: its settings and the one input service.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class InputInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
