/*
 * Keeps one view handle per id and turns a play request into a call on the view found there. Each
 * started flight is wrapped in a coroutine that shares the flight counter, so the count stays
 * valid without the provider.
 */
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

namespace {

Task<void> Counted(Task<void> flight, std::shared_ptr<int> flights) {
    ++*flights;
    // The destructor lowers the count whether the flight ends normally or throws.
    struct Landed {
        int& Count;
        ~Landed() { --Count; }
    } landed{*flights};
    co_await std::move(flight);
}

}  // namespace

Task<void> UIEffectsProvider::PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) {
    const auto found = _observers.find(viewId);
    if (found == _observers.end() || !found->second) return CompletedTask();
    return Counted(found->second->PlayCollectEffect(std::move(viewId), std::move(options)), _flights);
}

}  // namespace plumerin
