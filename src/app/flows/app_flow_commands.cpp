/*
 * Runs start-up steps that read live state, such as an open window, the lives or the saved level
 * index, and then update, wait, fire the signal for the next run or cancel what is left of their
 * own.
 */
#include "app/flows/app_flow_commands.h"

#include "contracts/level/level_flow.h"
#include "contracts/level/saved_level_index.h"
#include "economy/lives/lives_data_handler.h"
#include "home/lives/lives_window.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

Task<void> UpdateLoadingProgressCommand::Execute() {
    std::shared_ptr<LoadingProgressWindow> window;
    if (_windows.WindowExists(window)) window->UpdateLoading(_request.Progress);
    return CompletedTask();
}

Task<void> AwaitUntilLoadingProgressWindowFinishesCommand::Execute() {
    std::shared_ptr<LoadingProgressWindow> window;
    if (_windows->WindowExists(window)) co_await window->IsActive();
}

Task<void> CheckLivesCommand::Execute() {
    if (_lives.HasLife()) return CompletedTask();
    Detach(_windows.CreateWindow<LivesWindow>());
    CancelNextCommandsExecution();
    return CompletedTask();
}

Task<void> TryStartFirstLevelCommand::Execute() {
    // Index 1 with a life takes the first-level branch; index 2, or index 1 with no life, fires
    // StartUsualGameSignal and the run continues.
    if (_levels.SavedLevelIndex() < 2 && _lives.HasLife()) {
        _bus.Fire(StartCustomGameSignal{});
        _bus.Fire(PlayFirstLevelSignal{});
        CancelNextCommandsExecution();
    } else {
        _bus.Fire(StartUsualGameSignal{});
    }
    return CompletedTask();
}

}  // namespace plumerin
