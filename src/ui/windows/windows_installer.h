// The window manager's own bindings: the factory that builds windows and the five window signals.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class WindowsInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Highest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
