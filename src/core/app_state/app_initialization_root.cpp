/*
 * Applies the run settings, keeps its own object across scene changes and only then announces the
 * start on the bus. Construct must come before OnStart, which uses all three stored pointers.
 */
#include "core/app_state/app_initialization_root.h"

#include "core/app_state/application_signals.h"
#include "engine/platform/application_state.h"
#include "engine/scene/world.h"

namespace plumerin {

void AppInitializationRoot::Construct(SignalBus& bus, ApplicationState& application, World& world) {
    _bus = &bus;
    _application = &application;
    _world = &world;
}

void AppInitializationRoot::OnStart() {
    _application->RunInBackground = true;
    _application->TargetFrameRate = 60;
    _world->KeepAcrossScenes(Object());
    _bus->Fire(AppStartedSignal{});
}

}  // namespace plumerin
