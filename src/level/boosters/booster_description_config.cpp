/*
 * Looks up a booster's description by linear search.
 */
#include "level/boosters/booster_description_config.h"

#include <algorithm>

namespace plumerin {

const BoosterInfoData* BoosterDescriptionConfig::GetBoosterInfoData(plumerin::BoosterType boosterType) const {
    const auto found = std::ranges::find(BoosterInfoDataList, boosterType, &BoosterInfoData::BoosterType);
    // The pointer refers into the list, so changing the list may invalidate it.
    return found == BoosterInfoDataList.end() ? nullptr : &*found;
}

}  // namespace plumerin
