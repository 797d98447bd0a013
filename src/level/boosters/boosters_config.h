// The boosters' settings: each booster's inventory entry, unlock level and price, and the boosters that run
// without booster mode.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/record.h"

#include <vector>

namespace plumerin {

struct BoosterSettingsByType {
    plumerin::BoosterType BoosterType = plumerin::BoosterType::Hammer;
    // The entry that holds the booster's units.
    InventoryType BoosterInventoryType = InventoryType::BoosterHammer;
    // The level, counted from 1, from which the booster is usable; the remote unlock levels may move it at start.
    int UnlockLevel = 1;
    // Coins for one unit.
    int Cost = 0;
    PLUMERIN_RECORD(BoosterSettingsByType, BoosterType, BoosterInventoryType, UnlockLevel, Cost)
};

struct BoostersConfig {
    // Looked up in order: the first entry of a type counts.
    std::vector<plumerin::BoosterSettingsByType> BoosterSettingsByType;
    std::vector<BoosterType> ExceptionBoostersToNotEnterBoosterMode;
    PLUMERIN_RECORD(BoostersConfig, BoosterSettingsByType, ExceptionBoostersToNotEnterBoosterMode)

    // -1 when the type has no entry, which makes it usable at any level.
    int GetUnlockLevel(BoosterType type) const;
    // -1 when the type has no entry.
    int GetCost(BoosterType type) const;
    // Throws std::invalid_argument when the type has no entry: a booster must never spend an unknown entry.
    InventoryType GetInventoryType(BoosterType type) const;
    bool EntersBoosterMode(BoosterType type) const;

private:
    const plumerin::BoosterSettingsByType* Find(BoosterType type) const;
};

}  // namespace plumerin
