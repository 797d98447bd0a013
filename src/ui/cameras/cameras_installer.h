// Binds the camera rig for the whole run, with its defaults, and the board fitting beside it.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class CamerasInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::High; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
