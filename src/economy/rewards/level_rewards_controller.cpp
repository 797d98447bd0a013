/*
 * Works out a level's payment from the settings, credits both currencies to the inventory, starts
 * the coin effect and then fires the signal. The result stays in _levelReward until the next call
 * replaces it.
 */
#include "economy/rewards/level_rewards_controller.h"

#include "economy/inventory/inventory_controller.h"
#include "engine/scene/scene_object.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <algorithm>
#include <limits>

namespace plumerin {
namespace {

std::int32_t ClampedProduct(std::int32_t a, std::int32_t b) {
    // Widened before multiplying, since the 32-bit product could overflow: 100000 times 30000 is
    // 3000000000, which comes back as 2147483647.
    const auto product = static_cast<std::int64_t>(a) * b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void LevelRewardsController::SetupAndGiveRewards() {
    const auto coins = _config->Coins;
    _levelReward =
        ::plumerin::LevelReward{.Coins = coins, .PiggyBankCoins = ClampedProduct(coins, _config->PigCoinsMultiplier)};
    // One list feeds both the inventory and the signal, so listeners are told the same clamped
    // amounts that were credited.
    const std::vector<LevelRewardsInfo> infos{{InventoryType::Coins, _levelReward->Coins},
                                              {InventoryType::PiggyBankCoins, _levelReward->PiggyBankCoins}};
    for (const auto& info : infos) _inventory.IncreaseInventoryMember(info.Type, info.Count);
    // The flight only shows the payment, which has already been made.
    _effects
        .PlayEffect(EnumName(InventoryType::Coins), std::make_shared<ParticleViewOptions>(ScreenCentre(_canvasPart)))
        .Detach();
    _signalBus.Fire(LevelRewardsGivenSignal{.LevelRewardsInfos = infos});
}

}  // namespace plumerin
