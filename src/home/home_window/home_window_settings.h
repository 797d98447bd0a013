// Tuning of the home window: how many side icons it shows at most.
#pragma once

#include "engine/base/record.h"

namespace plumerin {

struct HomeWindowSettings {
    int MaxSideBarIcons = 4;
    PLUMERIN_RECORD(HomeWindowSettings, MaxSideBarIcons)
};

}  // namespace plumerin
