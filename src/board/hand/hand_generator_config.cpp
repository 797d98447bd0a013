/*
 * Derives a preset's colour demand from its group counts per pile.
 */
#include "board/hand/hand_generator_config.h"

#include <algorithm>
#include <numeric>

namespace plumerin {

void HandGeneratorConfig::Preset::GetColorosCount(int& min, int& max) const {
    // Counts of 1, 2 and 3 give 3 and 6; none give 0.
    min = ColorsCount.empty() ? 0 : std::ranges::max(ColorsCount);
    max = std::accumulate(ColorsCount.begin(), ColorsCount.end(), 0);
}

}  // namespace plumerin
