// The component of the first scene that starts the application once the container is ready.
#pragma once

#include "engine/scene/component.h"

namespace plumerin {

class ApplicationState;
class SignalBus;
class World;

class AppInitializationRoot final : public Component {
public:
    void Construct(SignalBus& bus, ApplicationState& application, World& world);

protected:
    // Runs once: this object survives scene changes, so it is never started again.
    void OnStart() override;

private:
    SignalBus* _bus = nullptr;
    ApplicationState* _application = nullptr;
    World* _world = nullptr;
};

}  // namespace plumerin
