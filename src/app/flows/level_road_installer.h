// The level sequences that reach the start-up's and the home screen's windows: a new player's first level, playing
// from home, the level's set-up under the loading window, its start, and the way home.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LevelRoadInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
