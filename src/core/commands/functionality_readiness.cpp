/*
 * Holds a ready mark, a count of running preparations and a given-up flag for each kind. The
 * tracking command ties the count to the life of its run, and the awaiting command polls the mark
 * and the flag.
 */
#include "core/commands/functionality_readiness.h"

#include "engine/base/log.h"

#include <cassert>
#include <stdexcept>

namespace plumerin {

bool FunctionalityReadinessProvider::IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const {
    const auto it = _ready.find(kind);
    // Only LocationColoring starts with a mark; another kind must be set once before it is asked
    // for, whether directly, by a wait or at the last EndPreparation.
    if (it == _ready.end()) throw std::out_of_range("No readiness mark for " + EnumName(kind));
    return it->second;
}

void FunctionalityReadinessProvider::SetSceneReadinessStatus(FunctionalitiesToAwaitTypes kind, bool ready) {
    _ready[kind] = ready;
    _givenUp.erase(kind);
}

void FunctionalityReadinessProvider::BeginPreparation(FunctionalitiesToAwaitTypes kind) {
    ++_preparing[kind];
    _givenUp.erase(kind);
}

void FunctionalityReadinessProvider::EndPreparation(FunctionalitiesToAwaitTypes kind) {
    auto& preparing = _preparing[kind];
    assert(preparing > 0 && "a preparation ended that never began");
    // With two runs counted, the first end leaves 1 and returns; the second reaches 0 and gives
    // the kind up only if its mark is still false.
    if (--preparing > 0 || IsFunctionalityReady(kind)) return;
    LogWarning("The preparation of " + EnumName(kind) + " ended before it was ready; its waits go on without it");
    _givenUp.insert(kind);
}

Task<void> TrackFunctionalityPreparationCommand::Execute() {
    _readiness.BeginPreparation(_kind);
    // The provider outlives every run but those cut short by shutdown, which report no end.
    _run.OnEnded([&readiness = _readiness, kind = _kind](CommandRunEnd) { readiness.EndPreparation(kind); });
    return CompletedTask();
}

Task<void> AwaitFunctionalityReadinessCommand::Execute() {
    while (!_readiness.IsFunctionalityReady(_kind) && !_readiness.IsGivenUp(_kind)) co_await _scheduler.NextFrame();
}

}  // namespace plumerin
