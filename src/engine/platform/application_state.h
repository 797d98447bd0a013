// What the platform tells the game about the application, and the few settings the game gives back.
#pragma once

#include "engine/base/event.h"

namespace plumerin {

class ApplicationState {
public:
    Event<bool> FocusChanged;  // true: gained
    Event<bool> PauseChanged;  // true: sent to the background

    int TargetFrameRate = 60;
    // Keep ticking while unfocused (desktop notifications and timers go on).
    bool RunInBackground = true;
    bool QuitRequested = false;
};

}  // namespace plumerin
