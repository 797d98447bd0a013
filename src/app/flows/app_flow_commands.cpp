#include "app/flows/app_flow_commands.h"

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

}  // namespace plumerin
