/*
 * Binds the signal bus, then lets the found installers add their bindings to the same container
 * one after another.
 */
#include "core/installers/project_context_installer.h"

#include "engine/base/log.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"

#include <stdexcept>
#include <string>

namespace plumerin {

void ProjectContextInstaller::InstallBindings(Container& container) {
    // Must precede the installers, because CoreInstaller resolves the bus while it installs.
    container.Bind<SignalBus>().ToSelf().AsSingle();
    InjectInstallers(container, _finder.FindAutoInjectInstallers());
}

void ProjectContextInstaller::InjectInstallers(Container& container,
                                               const std::vector<std::unique_ptr<IAutoInjectInstaller>>& installers) {
    for (const auto& installer : installers) {
        try {
            auto* context = installer->ContextInstaller();
            // Thrown inside the try, so a null installer is logged like a failing one and the loop
            // goes on.
            if (!context) throw std::runtime_error("Context installer in is null, not installing");
            context->InstallBindings(container);
        } catch (const std::exception& error) {
            LogError(std::string("Error injecting installer. Exception details:\r\n") + error.what());
        }
    }
}

}  // namespace plumerin
