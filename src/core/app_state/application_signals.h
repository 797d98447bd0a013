// The signals of the application's own life: start, focus and pause.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct AppStartedSignal : Signal {};
struct ApplicationFocusGainedSignal : Signal {};
struct ApplicationFocusLostSignal : Signal {};
struct ApplicationInBackgroundSignal : Signal {};
struct ApplicationInForegroundSignal : Signal {};

}  // namespace plumerin
