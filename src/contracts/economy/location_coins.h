// The level's location coins as the board sees them: clears pay into them and coin locks watch them rise.
#pragma once

#include "engine/base/event.h"

#include <functional>

namespace plumerin {

class ILocationCoinsHandler {
public:
    virtual ~ILocationCoinsHandler() = default;
    virtual float LocationCoins() const = 0;
    virtual void IncreaseLocationCoins(int amount) = 0;
    // Raised after every increase, with the new amount.
    [[nodiscard]] virtual ScopedConnection LocationCoinsIncreased(std::function<void(float)> handler) = 0;
};

}  // namespace plumerin
