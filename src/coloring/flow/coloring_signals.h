// The colouring signals; none carries data.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct InitializeColoringLocationSceneSignal : Signal {};
struct StartCurrentColorableLocationViewingSignal : Signal {};
// Sent by FireStartLocationColoringEditionSignalIfConditionsMet once the availability check has
// passed.
struct StartCurrentColorableLocationEditionSignal : Signal {};
// A request to end the visit. The end itself is reported by the next signal, which can come much
// later, after a running switch or the last exploration.
struct FinishCurrentColorableLocationEditionSignal : Signal {};
struct CurrentColorableLocationEditionFinishedSignal : Signal {};
struct StartAllColorableLocationsExplorationSignal : Signal {};
// Sent by SetMoveToIndex, but not by ExplicitlySetMoveToIndex or Reset, which change the index
// silently.
struct NewExplorableLocationIndexChosenSignal : Signal {};
struct FinishColorableLocationsExplorationSignal : Signal {};
struct CloseColoringSceneSignal : Signal {};
struct CurrentColorableObjectCachedSignal : Signal {};
struct ColorableObjectCompletedSignal : Signal {};
struct ColoringLocationCompletedSignal : Signal {};
struct SwitchedToNextColoringLocationSignal : Signal {};
struct NotifyOfNoMoreLocationsAvailableSignal : Signal {};

// Declares each signal type above on the bus, one line per type. A new signal needs its own line
// here as well as its struct, because nothing links the two lists.
inline void DeclareColoringSignals(SignalBus& bus) {
    bus.Declare<InitializeColoringLocationSceneSignal>();
    bus.Declare<StartCurrentColorableLocationViewingSignal>();
    bus.Declare<StartCurrentColorableLocationEditionSignal>();
    bus.Declare<FinishCurrentColorableLocationEditionSignal>();
    bus.Declare<CurrentColorableLocationEditionFinishedSignal>();
    bus.Declare<StartAllColorableLocationsExplorationSignal>();
    bus.Declare<NewExplorableLocationIndexChosenSignal>();
    bus.Declare<FinishColorableLocationsExplorationSignal>();
    bus.Declare<CloseColoringSceneSignal>();
    bus.Declare<CurrentColorableObjectCachedSignal>();
    bus.Declare<ColorableObjectCompletedSignal>();
    bus.Declare<ColoringLocationCompletedSignal>();
    bus.Declare<SwitchedToNextColoringLocationSignal>();
    bus.Declare<NotifyOfNoMoreLocationsAvailableSignal>();
}

}  // namespace plumerin
