// Turn the platform's focus and pause reports into signals; every report fires one, changed or not.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace plumerin {

class ApplicationState;
class SignalBus;

class ApplicationFocusStateInformer final : public Component {
public:
    void Construct(SignalBus& bus, ApplicationState& application);
    void OnApplicationFocus(bool hasFocus);

private:
    SignalBus* _bus = nullptr;
    ScopedConnection _connection;
};

class ApplicationPauseStateInformer final : public Component {
public:
    void Construct(SignalBus& bus, ApplicationState& application);
    void OnApplicationPause(bool paused);

private:
    SignalBus* _bus = nullptr;
    ScopedConnection _connection;
};

}  // namespace plumerin
