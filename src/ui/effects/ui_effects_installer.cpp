#include "ui/effects/ui_effects_installer.h"

#include "engine/di/container.h"
#include "ui/effects/ui_effects_provider.h"

namespace plumerin {

void UIEffectsInstaller::InstallBindings(Container& container) {
    container.Bind<IUIEffectsProvider, UIEffectsProvider>().To<UIEffectsProvider>().AsSingle();
}

}  // namespace plumerin
