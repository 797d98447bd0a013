/*
 * Locks the run, then ties one release to two signals, the window's finished event and its
 * destruction, so that whichever comes first lets the run go on.
 */
#include "home/loading/loading_window_commands.h"

#include "home/loading/loading_window.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<void> AwaitUntilLoadingWindowFinishesCommand::Execute() {
    std::shared_ptr<LoadingWindow> window;
    if (!_windows->WindowExists(window) || window->IsFinished()) return CompletedTask();
    LockExecution();
    const auto release = Unlocker();
    _finished = window->ProgressFinished.Connect(release);
    _destroyed = window->DestroyToken().Register(release);
    return CompletedTask();
}

}  // namespace plumerin
