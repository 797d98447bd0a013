// The step that holds a run until the loading window has finished its progress.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/base/event.h"
#include "engine/di/command.h"

namespace plumerin {

class UIHandler;

// With an open, unfinished loading window, holds its run until the window finishes, or goes away first (a run
// cut short raises no finish, and the run must not hang on it); otherwise ends at once. The window may finish
// again later: what this step left behind ends with it, and the release it hands out is weak.
class AwaitUntilLoadingWindowFinishesCommand final : public Command {
public:
    void Construct(UIHandler& windows) { _windows = &windows; }

protected:
    Task<void> Execute() override;

private:
    UIHandler* _windows = nullptr;
    ScopedConnection _finished;
    CancellationRegistration _destroyed;
};

}  // namespace plumerin
