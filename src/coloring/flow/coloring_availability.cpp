#include "coloring/flow/coloring_availability.h"

#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/spending/coins_spending.h"
#include "level/state/last_level_state.h"

namespace plumerin {

bool LocationColoringAvailabilityProvider::IsFunctionalityAvailable() const {
    return !_blocked && _completion.IncompleteLocationsExist() && _spending.AvailableCoinsCount() != 0.0f &&
           _lastLevel.LastLevelStateSavedInfo().LevelStateInfo == LevelStateInfo::Victory;
}

void StartLocationColoringActionByPriority::Initialize() {
    _finished = _bus.Subscribe<CurrentColorableLocationEditionFinishedSignal>([this](const auto&) {
        if (_completion) _completion->TrySetResult();
    });
}

// A visit still open when the game shuts down ends the wait of its pop-up, whose frame holds the source and would
// otherwise keep itself alive.
void StartLocationColoringActionByPriority::Dispose() {
    _finished = {};
    if (_completion) _completion->TrySetCanceled();
}

Task<void> StartLocationColoringActionByPriority::TriggerAction(bool /*isFirstStart*/) {
    _completion.emplace();
    const auto done = *_completion;
    _bus.Fire<StartCurrentColorableLocationEditionSignal>();
    co_await done.Wait();
}

}  // namespace plumerin
