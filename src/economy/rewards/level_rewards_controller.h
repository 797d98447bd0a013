// The fixed reward of a completed level: coins, and piggy-bank coins at a multiple of them, paid on every call.
#pragma once

#include "economy/inventory/inventory_data.h"
#include "engine/base/record.h"
#include "engine/di/signal_bus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class IInventoryController;
class IUIEffectsProvider;
class UIEffectsHolder;

struct LevelRewardsConfig {
    std::int32_t Coins = 0;
    // Piggy-bank coins paid per coin.
    std::int32_t PigCoinsMultiplier = 0;
    PLUMERIN_RECORD(LevelRewardsConfig, Coins, PigCoinsMultiplier)
};

struct LevelReward {
    std::int32_t Coins = 0;
    std::int32_t PiggyBankCoins = 0;
};

struct LevelRewardsInfo {
    InventoryType Type = InventoryType::Coins;
    std::int32_t Count = 0;
};

// The coins entry first, the piggy-bank coins second.
struct LevelRewardsGivenSignal : Signal {
    std::vector<LevelRewardsInfo> LevelRewardsInfos;
};

class ILevelRewardsController {
public:
    virtual ~ILevelRewardsController() = default;
    // The last reward paid in this run; none before the first.
    virtual const std::optional<::plumerin::LevelReward>& LevelReward() const = 0;
    // Pays again on every call: the doubling for an ad is a second call.
    virtual void SetupAndGiveRewards() = 0;
};

class LevelRewardsController final : public ILevelRewardsController {
public:
    // The effects holder sits on the interface's canvas, whose screen gives the centre the coins fly from.
    LevelRewardsController(SignalBus& signalBus, IUIEffectsProvider& effects,
                           std::shared_ptr<LevelRewardsConfig> config, IInventoryController& inventory,
                           UIEffectsHolder& canvasPart)
        : _signalBus(signalBus),
          _effects(effects),
          _config(std::move(config)),
          _inventory(inventory),
          _canvasPart(canvasPart) {}

    const std::optional<::plumerin::LevelReward>& LevelReward() const override { return _levelReward; }
    void SetupAndGiveRewards() override;

private:
    SignalBus& _signalBus;
    IUIEffectsProvider& _effects;
    std::shared_ptr<LevelRewardsConfig> _config;
    IInventoryController& _inventory;
    UIEffectsHolder& _canvasPart;
    std::optional<::plumerin::LevelReward> _levelReward;
};

}  // namespace plumerin
