// The location coins, one saved balance: clears pay into it in a level, colouring spends it between levels.
#pragma once

#include "engine/base/event.h"

#include <functional>

namespace plumerin {

class ILocationCoinsHandler {
public:
    virtual ~ILocationCoinsHandler() = default;
    virtual float LocationCoins() const = 0;
    // Any amount, unchecked; raises LocationCoinsIncreased and saves.
    virtual void IncreaseLocationCoins(float amount) = 0;
    // Never below 0; saves and raises nothing.
    virtual void SpendLocationCoins(float amount) = 0;
    // To 0, raising LocationCoinsReset even when the balance already was 0.
    virtual void ResetLocationCoins() = 0;
    // Raised after every increase, with the new balance.
    [[nodiscard]] virtual ScopedConnection LocationCoinsIncreased(std::function<void(float)> handler) = 0;
    [[nodiscard]] virtual ScopedConnection LocationCoinsReset(std::function<void()> handler) = 0;
};

}  // namespace plumerin
