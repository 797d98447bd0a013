/*
 * Scans the configured lists on each call and caches nothing, so a changed entry counts from the
 * next lookup. The per-type getters share Find and differ in how they answer for a type without an
 * entry.
 */
#include "level/boosters/boosters_config.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

const BoosterSettingsByType* BoostersConfig::Find(BoosterType type) const {
    // The bare name here is the vector; before `::` only types are considered, so the projection
    // reads the struct's field.
    const auto found = std::ranges::find(BoosterSettingsByType, type, &BoosterSettingsByType::BoosterType);
    return found == BoosterSettingsByType.end() ? nullptr : &*found;
}

int BoostersConfig::GetUnlockLevel(BoosterType type) const {
    const auto* entry = Find(type);
    return entry ? entry->UnlockLevel : -1;
}

int BoostersConfig::GetCost(BoosterType type) const {
    const auto* entry = Find(type);
    return entry ? entry->Cost : -1;
}

InventoryType BoostersConfig::GetInventoryType(BoosterType type) const {
    const auto* entry = Find(type);
    if (!entry) {
        throw std::invalid_argument(
            "BoosterConfig does not contain inventory type for booster. Please configure boosters properly.");
    }
    return entry->BoosterInventoryType;
}

// A type missing from the exception list enters booster mode.
bool BoostersConfig::EntersBoosterMode(BoosterType type) const {
    return std::ranges::find(ExceptionBoostersToNotEnterBoosterMode, type) ==
           ExceptionBoostersToNotEnterBoosterMode.end();
}

}  // namespace plumerin
