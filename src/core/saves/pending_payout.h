// A prize promised in its owner's own record. The owner writes its change (a claim, a gift's date) together with
// the payout, pays it, then clears it and writes again; a start that finds a payout left over pays it then. The
// receipt makes the inventory turn a second payment away, so a kill between any two writes pays exactly once.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plumerin {

struct PayoutItem {
    InventoryType Type = InventoryType::Coins;
    // Minutes for InfinityLives.
    std::int32_t Amount = 0;
    PLUMERIN_RECORD(PayoutItem, Type, Amount)
};

struct PendingPayout {
    // Unique over the owner's whole history: the owner's name and something that never repeats in its record.
    std::string Receipt;
    std::vector<PayoutItem> Items;
    PLUMERIN_RECORD(PendingPayout, Receipt, Items)
};

}  // namespace plumerin
