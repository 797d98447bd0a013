// Every feature installer of the game, in declaration order; the composition root sorts them by priority.
#pragma once

#include "core/installers/auto_inject_installers_finder.h"

#include <vector>

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers();

}  // namespace plumerin
