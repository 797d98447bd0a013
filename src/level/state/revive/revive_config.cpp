/*
 * Checks the revive settings field by field and throws std::invalid_argument at the first one out
 * of range.
 */
#include "level/state/revive/revive_config.h"

#include <stdexcept>

namespace plumerin {

void ReviveConfig::Initialize() const {
    if (TileStackCountToRemove < 1)
        throw std::invalid_argument("TileStackCountToRemove must be at least 1, or a revive frees no cell");
    if (ReviveForAdsCount < 0) throw std::invalid_argument("ReviveForAdsCount must not be negative");
    if (ReviveForCoinsCost < 0 || ReviveForCoinsIncrement < 0)
        throw std::invalid_argument("ReviveForCoinsCost and ReviveForCoinsIncrement must not be negative");
    // The negated comparison also rejects NaN, for which a plain `< 0` test would be false.
    if (!(ReviveDuration >= 0.0f)) throw std::invalid_argument("ReviveDuration must be a number of seconds >= 0");
}

}  // namespace plumerin
