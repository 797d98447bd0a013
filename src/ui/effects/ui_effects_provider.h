// Reward flights by view id: a counter registers its collector view, and features ask for flights to it.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/handle.h"

#include <map>
#include <memory>
#include <string>

namespace plumerin {

class ParticleViewOptions;
class UIEffectsCollectorView;

class IUIEffectsProvider {
public:
    virtual ~IUIEffectsProvider() = default;
    // The first view registered under an id keeps it until it leaves.
    virtual void Register(UIEffectsCollectorView& view) = 0;
    // Only the very view registered under its id is removed.
    virtual void UnRegister(UIEffectsCollectorView& view) = 0;
    // Ends after the flight's duration; at once when nothing is registered under the id.
    virtual Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) = 0;
};

class UIEffectsProvider final : public IUIEffectsProvider {
public:
    void Register(UIEffectsCollectorView& view) override;
    void UnRegister(UIEffectsCollectorView& view) override;
    Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) override;
    // Flights started and not yet ended, so a tool can tell when every reward has landed.
    int FlightsInProgress() const { return *_flights; }

private:
    std::map<std::string, Handle<UIEffectsCollectorView>, std::less<>> _observers;
    // Shared with each running flight, which may end after the provider has gone.
    std::shared_ptr<int> _flights = std::make_shared<int>(0);
};

}  // namespace plumerin
