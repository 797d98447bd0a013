// The colouring signals; none carries data.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct InitializeColoringLocationSceneSignal : Signal {};
struct StartCurrentColorableLocationViewingSignal : Signal {};
struct StartCurrentColorableLocationEditionSignal : Signal {};
struct FinishCurrentColorableLocationEditionSignal : Signal {};
struct CurrentColorableLocationEditionFinishedSignal : Signal {};
struct StartAllColorableLocationsExplorationSignal : Signal {};
struct NewExplorableLocationIndexChosenSignal : Signal {};
struct FinishColorableLocationsExplorationSignal : Signal {};
struct CloseColoringSceneSignal : Signal {};
struct CurrentColorableObjectCachedSignal : Signal {};
struct ColorableObjectCompletedSignal : Signal {};
struct ColoringLocationCompletedSignal : Signal {};
struct SwitchedToNextColoringLocationSignal : Signal {};
struct NotifyOfNoMoreLocationsAvailableSignal : Signal {};

}  // namespace plumerin
