#include "app/playtest/window_openers.h"

#include "home/loading/loading_progress_window.h"
#include "home/loading/loading_window.h"
#include "level/ui/level_end/level_end_windows.h"
#include "level/ui/level_end/revive_window.h"
#include "ui/windows/no_internet_window.h"

namespace plumerin {

std::vector<WindowOpenerEntry> GameWindowOpeners() {
    return {
        OpenerOf<LoadingProgressWindow>(UpdateLoadingProgressRequest{.Progress = 0}),
        OpenerOf<LoadingWindow>(LoadingWindowOptions{}),
        OpenerOf<NoInternetWindow>(),
        OpenerOf<ReviveWindow>(ReviveWindowParameters{.Objectives = {ObjectiveItem{ObjectiveType::Score, 0, 180},
                                                                     ObjectiveItem{ObjectiveType::StackBlockers, 0, 2}},
                                                      .CanReviveForAds = true,
                                                      .ReviveForCoinsCost = 100}),
        OpenerOf<RestartWindow>(),
        OpenerOf<LevelCompletedWindow>(),
        OpenerOf<LevelFailedWindow>(),
    };
}

}  // namespace plumerin
