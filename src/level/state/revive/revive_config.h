// What a revive costs and does: the allowance of ad revives, the coin price and its rise, and the piles it clears.
#pragma once

#include "engine/base/record.h"

#include <cstdint>

namespace plumerin {

struct ReviveConfig {
    // Ad revives allowed per level attempt.
    std::int32_t ReviveForAdsCount = 1;
    // The price of the first coin revive of an attempt.
    std::int32_t ReviveForCoinsCost = 100;
    // Added to the price for every coin revive already taken.
    std::int32_t ReviveForCoinsIncrement = 50;
    // Piles a revive takes off the board; at least one, or a revive would leave the board full.
    std::int32_t TileStackCountToRemove = 3;
    // Seconds the revive effect plays before the piles go.
    float ReviveDuration = 0.9f;
    PLUMERIN_RECORD(ReviveConfig, ReviveForAdsCount, ReviveForCoinsCost, ReviveForCoinsIncrement,
                    TileStackCountToRemove, ReviveDuration)

    // Throws naming the fault; the settings loader adds the file.
    void Initialize() const;
};

}  // namespace plumerin
