/*
 * Finds a prize type's icon by linear search; the returned pointer holds only while the list is
 * left unchanged.
 */
#include "progression/chest_opening/chest_opening_settings.h"

#include <algorithm>

namespace plumerin {

const std::string* ChestOpeningSettings::IconOf(std::string_view type) const {
    const auto found = std::ranges::find(ChestRewardIconSettings, type, &plumerin::ChestRewardIconSettings::Type);
    return found == ChestRewardIconSettings.end() ? nullptr : &found->Icon;
}

}  // namespace plumerin
