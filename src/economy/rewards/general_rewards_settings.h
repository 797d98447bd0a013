// The picture and the caption of each kind of reward, shared by every view that shows one.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "economy/inventory/inventory_data.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

struct RewardSettingsEntry {
    plumerin::InventoryType Type = plumerin::InventoryType::Coins;
    // Sprite names.
    std::string Icon;
    std::string InactiveIcon;
    // "{0}" is the amount.
    std::string CaptionFormat = "{0}";
    PLUMERIN_RECORD(RewardSettingsEntry, Type, Icon, InactiveIcon, CaptionFormat)
    PLUMERIN_RECORD_CONVERTER(Type, InventoryTypeJson)
};

struct GeneralRewardsSettings {
    std::vector<RewardSettingsEntry> RewardSettings;
    PLUMERIN_RECORD(GeneralRewardsSettings, RewardSettings)

    // The first entry of the kind; none when the settings lack it.
    const RewardSettingsEntry* Find(plumerin::InventoryType type) const {
        for (const auto& entry : RewardSettings)
            if (entry.Type == type) return &entry;
        return nullptr;
    }
    // Empty when the settings lack the kind.
    std::string IconOf(plumerin::InventoryType type) const {
        const auto* entry = Find(type);
        return entry ? entry->Icon : std::string();
    }
};

}  // namespace plumerin
