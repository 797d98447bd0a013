/*
 * Tests what a level reward pays: coins, a multiple of them for the piggy bank, one signal naming
 * both amounts and one coin effect in the middle of the screen. Rewards connects the controller to
 * a bus, an inventory and an effects provider that just records. SetupAndGiveRewards does the
 * paying, and the tests then compare the inventory, the recorded effects and the announced lists.
 */
#include "economy/rewards/level_rewards_controller.h"

#include "economy/economy_fixture.h"
#include "engine/gui/canvas.h"
#include "engine/scene/scene_object.h"
#include "support/packed_records.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plumerin {
namespace {

class RecordingEffects final : public IUIEffectsProvider {
public:
    void Register(UIEffectsCollectorView&) override {}
    void UnRegister(UIEffectsCollectorView&) override {}
    // Notes the request and finishes without awaiting anything, so no test depends on an
    // animation. The options must not be null, because their position is read.
    Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) override {
        Played.emplace_back(std::move(viewId), options->Position);
        co_return;
    }
    std::vector<std::pair<std::string, glm::vec3>> Played;
};

using Paid = std::vector<std::pair<InventoryType, std::int32_t>>;

struct Rewards {
    explicit Rewards(LevelRewardsConfig config) {
        wallet.Bus.Declare<LevelRewardsGivenSignal>();
        wallet.Inventory->Initialize({});
        // A 1080 x 2040 window shows 540 x 1020 design pixels, whose middle is (270, 510).
        canvasObject->AddComponent<Canvas>().SetScreen({1080.0f, 2040.0f});
        controller =
            std::make_unique<LevelRewardsController>(wallet.Bus, effects, std::make_shared<LevelRewardsConfig>(config),
                                                     *wallet.Inventory, canvasObject->AddComponent<UIEffectsHolder>());
        // The callback holds this, so a Rewards object must stay where it was built. One list is
        // added per signal, which lets a test check both the number of payouts and the order of
        // their entries.
        heard = wallet.Bus.Subscribe<LevelRewardsGivenSignal>([this](const LevelRewardsGivenSignal& signal) {
            Paid entries;
            for (const auto& info : signal.LevelRewardsInfos) entries.emplace_back(info.Type, info.Count);
            announced.push_back(entries);
        });
    }
    std::int32_t Count(InventoryType type) const { return wallet.Inventory->GetInventoryMemberCount(type); }

    // Members are destroyed in reverse order: the subscription goes first, before the list it
    // fills, and the controller goes before the canvas object, effects and wallet it was given.
    testing::Wallet wallet;
    RecordingEffects effects;
    std::shared_ptr<SceneObject> canvasObject = SceneObject::Create("UICanvas");
    std::unique_ptr<LevelRewardsController> controller;
    std::vector<Paid> announced;
    ScopedConnection heard;
};

TEST(LevelRewards, EachCallPaysCoinsAndTheirPiggyBankMultipleAndAnnouncesThem) {
    Rewards rewards({.Coins = 20, .PigCoinsMultiplier = 3});
    EXPECT_FALSE(rewards.controller->LevelReward());
    rewards.controller->SetupAndGiveRewards();
    EXPECT_EQ(rewards.Count(InventoryType::Coins), 20);
    EXPECT_EQ(rewards.Count(InventoryType::PiggyBankCoins), 60);
    ASSERT_TRUE(rewards.controller->LevelReward());
    EXPECT_EQ(rewards.controller->LevelReward()->Coins, 20);
    EXPECT_EQ(rewards.controller->LevelReward()->PiggyBankCoins, 60);
    const Paid once{{InventoryType::Coins, 20}, {InventoryType::PiggyBankCoins, 60}};
    EXPECT_EQ(rewards.announced, std::vector<Paid>{once});
    // The piggy bank coins have no effect of their own, so one is played for the two payments.
    ASSERT_EQ(rewards.effects.Played.size(), 1u);
    EXPECT_EQ(rewards.effects.Played[0].first, "Coins");
    EXPECT_EQ(rewards.effects.Played[0].second, glm::vec3(270.0f, 510.0f, 0.0f));

    // The doubling for an ad pays the same again.
    rewards.controller->SetupAndGiveRewards();
    EXPECT_EQ(rewards.Count(InventoryType::Coins), 40);
    EXPECT_EQ(rewards.Count(InventoryType::PiggyBankCoins), 120);
    EXPECT_EQ(rewards.announced, (std::vector<Paid>{once, once}));
}

TEST(LevelRewards, AZeroMultiplierStillAnnouncesItsPiggyBankEntry) {
    // 15 x 0 = 0 adds nothing to the piggy bank, but listeners still receive two entries, not a
    // shorter list.
    Rewards rewards({.Coins = 15, .PigCoinsMultiplier = 0});
    rewards.controller->SetupAndGiveRewards();
    EXPECT_EQ(rewards.Count(InventoryType::Coins), 15);
    EXPECT_EQ(rewards.announced, (std::vector<Paid>{{{InventoryType::Coins, 15}, {InventoryType::PiggyBankCoins, 0}}}));
}

TEST(LevelRewards, TheShippedRewardPaysCoinsAndPiggyBankCoins) {
    const auto shipped = testing::ReadPacked<LevelRewardsConfig>("Settings/LevelRewardsConfig.json");
    // The amounts can be tuned without touching this test, as long as neither payment drops to
    // zero.
    EXPECT_GT(shipped.Coins, 0);
    EXPECT_GT(shipped.PigCoinsMultiplier, 0);
}

}  // namespace
}  // namespace plumerin
