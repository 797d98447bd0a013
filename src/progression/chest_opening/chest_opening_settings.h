// How chests show their prizes: the picture of each prize type and when the prizes leave the chest.
#pragma once

#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

struct ChestRewardIconSettings {
    // The name of an inventory type, such as "Coins".
    std::string Type;
    // A sprite of the atlas.
    std::string Icon;
    PLUMERIN_RECORD(ChestRewardIconSettings, Type, Icon)
};

struct ChestOpeningSettings {
    std::vector<plumerin::ChestRewardIconSettings> ChestRewardIconSettings;
    // Seconds from the start of the opening until the prizes fly out.
    float ChestRewardsFlyOutDelay = 0.8f;
    PLUMERIN_RECORD(ChestOpeningSettings, ChestRewardIconSettings, ChestRewardsFlyOutDelay)

    // The icon of a prize type; the first entry wins when the list names a type twice, none when it names it not.
    const std::string* IconOf(std::string_view type) const;
};

}  // namespace plumerin
