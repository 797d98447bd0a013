// Level play's bindings in the project container: its services, and every sequence of a level's life.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LevelFlowInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    static void InstallLevelFlowSignals(Container& container);
    static void InstallLevelFlowLogic(Container& container);
    static void InstallLevelState(Container& container);
    static void InstallLevelFlow(Container& container);
    static void InstallLevelEnd(Container& container);
    static void InstallOtherFlow(Container& container);
};

}  // namespace plumerin
