// The application core's own bindings: its signals and the services every feature relies on.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class CoreInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Highest; }
    void InstallBindings(Container& container) override;

private:
    static void BindSounds(Container& container);
    static void BindHaptics(Container& container);
    static void BindNotifications(Container& container);
};

}  // namespace plumerin
