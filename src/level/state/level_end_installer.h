// The services of a level's failing and ending: the revive counters and their settings, the restart bookkeeping
// and the revive effects' pool.
#pragma once

#include "core/installers/auto_inject_installer.h"

namespace plumerin {

class LevelEndInstaller final : public AutoInjectInstaller {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
