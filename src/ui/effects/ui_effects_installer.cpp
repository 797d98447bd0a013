/*
 * Registers two singletons with the container: the provider that routes flights to views, and the
 * particle view pools, which a factory builds from the template library and component registry it
 * resolves.
 */
#include "ui/effects/ui_effects_installer.h"

#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "ui/effects/ui_effects_collector_view.h"
#include "ui/effects/ui_effects_provider.h"

namespace plumerin {

void UIEffectsInstaller::InstallBindings(Container& container) {
    container.Bind<IUIEffectsProvider, UIEffectsProvider>().To<UIEffectsProvider>().AsSingle();
    // The counters that many flights reach in a row reuse their particle views.
    container.Bind<UIEffectParticleViewPools>()
        .FromMethod([](Container& c) {
            auto pools = std::make_shared<UIEffectParticleViewPools>(c.Resolve<TemplateLibrary>(),
                                                                     c.Resolve<ComponentRegistry>());
            // The ids are added before the factory returns, so whoever resolves the pools finds
            // them in place.
            pools->Add("Score", "Board/ScoreFlight");
            pools->Add("Coins", "UI/Flights/Coins");
            pools->Add("Lives", "UI/Flights/Lives");
            return pools;
        })
        .AsSingle();
}

}  // namespace plumerin
