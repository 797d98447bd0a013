// The start-up of the game: one sequence on AppStartedSignal from the first frame to the first playable screen.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class AppFlowInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
