// How the lives window looks in each of its four states: the height of its views area and its header.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(LivesWindowViewType, int, LivesFull = 0, LivesEmpty = 1, LivesRegenerating = 2, InfiniteLivesActive = 3)

struct LivesWindowParameter {
    LivesWindowViewType ViewType = LivesWindowViewType::LivesFull;
    // Of the views area, in design pixels.
    float WindowHeight = 0.0f;
    // Empty for no header.
    std::string HeaderText;
    PLUMERIN_RECORD(LivesWindowParameter, ViewType, WindowHeight, HeaderText)
};

struct LivesWindowConfig {
    std::vector<LivesWindowParameter> Parameters;
    PLUMERIN_RECORD(LivesWindowConfig, Parameters)

    // The first entry of that state, none when the settings lack it.
    const LivesWindowParameter* GetLivesWindowParameter(LivesWindowViewType viewType) const;
};

}  // namespace plumerin
