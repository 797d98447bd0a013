/*
 * Finds a state's window settings by linear search; the returned pointer refers into Parameters
 * and lasts only while that vector is unchanged.
 */
#include "economy/lives/lives_window_config.h"

#include <algorithm>

namespace plumerin {

const LivesWindowParameter* LivesWindowConfig::GetLivesWindowParameter(LivesWindowViewType viewType) const {
    const auto found = std::ranges::find(Parameters, viewType, &LivesWindowParameter::ViewType);
    return found == Parameters.end() ? nullptr : &*found;
}

}  // namespace plumerin
