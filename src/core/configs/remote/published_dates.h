// Dated values that the game publishes itself while it has no server, re-dated to the day they are published.
#pragma once

#include "engine/services/remote_config/embedded_remote_config_provider.h"

namespace plumerin {

// The battle pass's "ActivePeriod" becomes the current month, from its first day to its last.
std::string DateSeasonToCurrentMonth(const std::string& text, DateTime now);

// Every key the embedded provider re-dates, by base name. Each feature with dated content adds its entry here.
std::vector<RemoteConfigDateRewrite> PublishedDateRewrites();

}  // namespace plumerin
