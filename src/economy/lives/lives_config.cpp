/*
 * Checks the lives settings in order and throws at the first broken rule, so one message names one
 * fault.
 */
#include "economy/lives/lives_config.h"

#include <stdexcept>
#include <string>

namespace plumerin {
namespace {

[[noreturn]] void Refuse(const std::string& fault) {
    throw std::runtime_error("Settings asset Settings/LivesConfig.json: " + fault);
}

}  // namespace

void ValidateLivesConfig(const LivesConfig& config) {
    // Must come first, because the next check reads index 1; a list of one entry stops here.
    if (config.MaxLivesSets.size() < 2)
        Refuse("MaxLivesSets needs at least two entries, since the maximum of lives is its entry at index 1");
    if (config.MaxLivesSets[1] < 1) Refuse("the maximum of lives (MaxLivesSets[1]) must be at least 1");
    if (config.LifeRefillTimeSeconds < 1) Refuse("LifeRefillTimeSeconds must be at least 1");
    if (config.LivesCost < 0) Refuse("LivesCost must not be negative");
}

}  // namespace plumerin
