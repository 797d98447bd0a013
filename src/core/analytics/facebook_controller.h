// Starts the social network's app events once and reports the app as active.
#pragma once

#include "engine/di/lifecycle.h"

namespace plumerin {

class IAppEventsProvider;

class FacebookController final : public IInitializable {
public:
    explicit FacebookController(IAppEventsProvider& appEvents) : _appEvents(appEvents) {}
    void Initialize() override;

private:
    IAppEventsProvider& _appEvents;
};

}  // namespace plumerin
