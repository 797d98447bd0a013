// The lives settings: the maximum, the refill interval and the price of a missing life, checked when first read.
#pragma once

#include "engine/base/record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plumerin {

struct LivesConfig {
    // The maximum is the entry at index 1; the others are kept for sets the game does not use.
    std::vector<std::int32_t> MaxLivesSets;
    std::int32_t LifeRefillTimeSeconds = 1800;
    // Coins per missing life.
    std::int32_t LivesCost = 0;
    PLUMERIN_RECORD(LivesConfig, MaxLivesSets, LifeRefillTimeSeconds, LivesCost)
};

// Throws std::runtime_error naming the settings file and the fault: fewer than two sets, a maximum below one, a
// refill interval below one second or a negative price.
void ValidateLivesConfig(const LivesConfig& config);

class IMaxLivesProvider {
public:
    virtual ~IMaxLivesProvider() = default;
    virtual std::int32_t GetMaxLives() const = 0;
};

class MaxLivesProvider final : public IMaxLivesProvider {
public:
    explicit MaxLivesProvider(std::shared_ptr<LivesConfig> config) : _config(std::move(config)) {
        ValidateLivesConfig(*_config);
    }
    std::int32_t GetMaxLives() const override { return _config->MaxLivesSets[1]; }

private:
    std::shared_ptr<LivesConfig> _config;
};

}  // namespace plumerin
