// The remote value "ShopElementsConfig": when a promotion may open on the home screen, the offers' order and
// forced levels, and the free item's rotation.
#pragma once

#include "economy/inventory/inventory_data.h"
#include "engine/base/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

struct ShopFreeItemInfo {
    InventoryType Type = InventoryType::Coins;
    // The amount paid; minutes for InfinityLives.
    std::int32_t Count = 0;
    PLUMERIN_RECORD(ShopFreeItemInfo, Type, Count)
    PLUMERIN_RECORD_CONVERTER(Type, InventoryTypeJson)
};

struct ShopFreeItemsSettings {
    // Seconds to wait for a rewarded ad to load.
    float AdAwaitTime = 0.0f;
    // Minutes from a claim to the next item.
    float Countdown = 0.0f;
    // The rotation, in order.
    std::vector<ShopFreeItemInfo> Items;
    PLUMERIN_RECORD(ShopFreeItemsSettings, AdAwaitTime, Countdown, Items)

    // The first item of the kind.
    const ShopFreeItemInfo* Find(InventoryType type) const {
        for (const auto& item : Items)
            if (item.Type == type) return &item;
        return nullptr;
    }
};

struct ShopOfferPriorityConfigInfo {
    // Part of the promotion window's type name; it must be present.
    std::optional<std::string> WindowName;
    std::int32_t Priority = 0;
    // Level indices on which the offer is forced.
    std::vector<std::int32_t> ForceShowLevels;
    PLUMERIN_RECORD(ShopOfferPriorityConfigInfo, WindowName, Priority, ForceShowLevels)
};

struct ShopElementsConfig {
    std::int32_t StartSessionIndex = 0;
    std::int32_t StartLevelIndex = 0;
    std::int32_t BoosterUsageCountThreshold = 0;
    std::int32_t AppStartPromoLevelsToSkip = 0;
    std::int32_t OnHomecomingPromoLevelsToSkip = 0;
    // Must be present, though it may be empty.
    std::optional<std::vector<ShopOfferPriorityConfigInfo>> Priorities;
    ShopFreeItemsSettings FreeShopSettings;
    PLUMERIN_RECORD(ShopElementsConfig, StartSessionIndex, StartLevelIndex, BoosterUsageCountThreshold,
                    AppStartPromoLevelsToSkip, OnHomecomingPromoLevelsToSkip, Priorities, FreeShopSettings)
};

}  // namespace plumerin
