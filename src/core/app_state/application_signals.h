// The signals of the application's own life: start, the main scene in place, focus and pause.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct AppStartedSignal : Signal {};
// Start-up has put the main scene in place of the loading scene.
struct MainSceneLoadedSignal : Signal {};
struct ApplicationFocusGainedSignal : Signal {};
struct ApplicationFocusLostSignal : Signal {};
struct ApplicationInBackgroundSignal : Signal {};
struct ApplicationInForegroundSignal : Signal {};

}  // namespace plumerin
