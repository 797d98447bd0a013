#include "app/playtest/window_openers.h"

#include "home/loading/loading_progress_window.h"

namespace plumerin {

std::vector<WindowOpenerEntry> GameWindowOpeners() {
    return {
        OpenerOf<LoadingProgressWindow>(UpdateLoadingProgressRequest{.Progress = 0}),
    };
}

}  // namespace plumerin
