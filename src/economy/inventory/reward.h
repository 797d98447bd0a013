// The unit of every configured prize: a kind of inventory member, an amount and the caption shown with it.
#pragma once

#include "economy/inventory/inventory_data.h"

#include <string>

namespace plumerin {

struct Reward {
    InventoryType Type = InventoryType::Coins;
    // Minutes for InfinityLives.
    std::int32_t Amount = 0;
    // A format whose "{0}" is the amount.
    std::string Caption;
    PLUMERIN_RECORD(Reward, Type, Amount, Caption)
    PLUMERIN_RECORD_CONVERTER(Type, InventoryTypeJson)
};

}  // namespace plumerin
