// What the game tells the player about each booster: its title, its description and its icon, and the inventory
// entry it spends.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

// The members carry their types' names, as the settings file does; the types are named in full below them.
struct BoosterInfoData {
    plumerin::BoosterType BoosterType = plumerin::BoosterType::Hammer;
    plumerin::InventoryType InventoryType = plumerin::InventoryType::BoosterHammer;
    std::string Title;
    std::string Description;
    // A sprite name of the atlas.
    std::string Icon;
    PLUMERIN_RECORD(BoosterInfoData, BoosterType, InventoryType, Title, Description, Icon)
};

struct BoosterDescriptionConfig {
    std::vector<BoosterInfoData> BoosterInfoDataList;
    PLUMERIN_RECORD(BoosterDescriptionConfig, BoosterInfoDataList)

    // The first entry of that booster, none when the settings lack it.
    const BoosterInfoData* GetBoosterInfoData(plumerin::BoosterType boosterType) const;
};

}  // namespace plumerin
