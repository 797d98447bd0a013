#include "ui/effects/ui_effects_provider.h"

#include "ui/effects/ui_effects_collector_view.h"

namespace plumerin {

void UIEffectsProvider::Register(UIEffectsCollectorView& view) {
    auto& entry = _observers[view.ViewId()];
    // A view destroyed without leaving no longer holds its id.
    if (!entry) entry = Handle<UIEffectsCollectorView>(&view);
}

void UIEffectsProvider::UnRegister(UIEffectsCollectorView& view) {
    const auto found = _observers.find(view.ViewId());
    if (found != _observers.end() && found->second.Get() == &view) _observers.erase(found);
}

Task<void> UIEffectsProvider::PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) {
    const auto found = _observers.find(viewId);
    if (found == _observers.end() || !found->second) return CompletedTask();
    return found->second->PlayCollectEffect(std::move(viewId), std::move(options));
}

}  // namespace plumerin
