// The composition root: installs the signal bus, then every feature installer, each failure isolated.
#pragma once

#include "core/installers/auto_inject_installers_finder.h"

namespace plumerin {

class ProjectContextInstaller final : public Installer {
public:
    explicit ProjectContextInstaller(std::vector<InstallerEntry> entries) : _finder(std::move(entries)) {}
    void InstallBindings(Container& container) override;

    // Runs each installer; an installer that fails is logged and skipped, keeping the bindings it made.
    static void InjectInstallers(Container& container,
                                 const std::vector<std::unique_ptr<IAutoInjectInstaller>>& installers);

private:
    AutoInjectInstallersFinder _finder;
};

}  // namespace plumerin
