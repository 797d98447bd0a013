// What the shop's tests share: real time on a clock the test moves, remote values the test writes, a rewarded ad
// whose outcome the test scripts, and the shop's schedule and free item on one data folder.
#pragma once

#include "contracts/ads/ad_handlers.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/time/real_time_provider.h"
#include "economy/economy_fixture.h"
#include "economy/rewards/general_rewards_settings.h"
#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "support/packed_records.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/effects/ui_effects_provider.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumerin::testing {

class ClockRealTime final : public IRealTimeProvider {
public:
    explicit ClockRealTime(const MovableClock& clock) : _clock(clock) {}
    const RealTimeSavedInfo& SavedInfo() const override { return _saved; }
    void EnableRealTime(bool) override {}
    DateTime GetRealDateTime() override { return _clock.UtcNow(); }

private:
    const MovableClock& _clock;
    RealTimeSavedInfo _saved;
};

// Values by key without the build suffix.
class WrittenRemoteConfigs final : public IRemoteConfigsLoader {
public:
    std::map<std::string, std::string> Values;

protected:
    std::string ValueText(const std::string& key) override {
        const auto found = Values.find(key.substr(0, key.rfind('_')));
        return found == Values.end() ? std::string() : found->second;
    }
    std::optional<std::string> PackedDefaultText(const std::string&) override { return std::nullopt; }
    std::string KeyByBuildConfiguration(const std::string& configName) override { return configName + "_RELEASE"; }
};

// Every show ends at once with the scripted outcome.
class ScriptedRewardedAds final : public IRewardedAdsHandler {
public:
    bool IsWatchingAdCurrently() const override { return false; }
    void LoadRewardedAd() override {}
    Task<bool> ShowRewardedAd(float awaitTime) override {
        Waits.push_back(awaitTime);
        co_return Watched;
    }

    bool Watched = true;
    std::vector<float> Waits;
};

class CountingNoInternet final : public INoInternetNotifier {
public:
    Task<void> ShowNoInternetWindowIfNecessary() override {
        ++Asked;
        co_return;
    }
    int Asked = 0;
};

class RecordingShopAnalytics final : public IShopAnalyticsService {
public:
    void PushRewardCollect(InventoryType type) override { Rewards.push_back(EnumName(type)); }
    std::vector<std::string> Rewards;
};

class RecordingEffects final : public IUIEffectsProvider {
public:
    void Register(UIEffectsCollectorView&) override {}
    void UnRegister(UIEffectsCollectorView&) override {}
    Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions>) override {
        Played.push_back(std::move(viewId));
        co_return;
    }
    std::vector<std::string> Played;
};

// "{...}" with the free item's rotation and countdown, and the promotion fields the test gives.
inline std::string ShopElements(const std::string& items, double countdownMinutes = 240,
                                const std::string& promotion = R"("Priorities": [])") {
    return "{" + promotion + R"(, "FreeShopSettings": {"AdAwaitTime": 7, "Countdown": )" +
           std::to_string(countdownMinutes) + R"(, "Items": [)" + items + "]}}";
}

// The schedule and the free item as the shop installer binds them, over the shipped reward pictures.
struct Shop {
    explicit Shop(DateTime now = DateTime(2026, 3, 10, 12, 0, 0))
        : Wallet({.MaxLivesSets = {3, 5}, .LifeRefillTimeSeconds = 1800, .LivesCost = 100}, now),
          RealTime(*Wallet.Clock) {
        Wallet.Inventory->Initialize({});
        Wallet.Bus.Declare<FreeShopItemUpdatedSignal>();
        Level.Saved.currentLevelIndex = 1;
    }

    // A new run on the same folder; the schedule and the free item load what the last run saved.
    void Launch() {
        Schedule = std::make_shared<ShopHandler>(Level, RealTime, Config, Scheduler, Random);
        Wallet.Folder.Attach(*Schedule);
        Schedule->Initialize();
        FreeItems = std::make_shared<FreeShopItemsHandler>(
            Wallet.Bus, Effects, Lazy<UIEffectsHolder>([this]() -> UIEffectsHolder& { return Holder; }), RealTime, Ads,
            Remote, Rewards, Analytics, NoInternet, *Wallet.Inventory, Scheduler, Random);
        Wallet.Folder.Attach(*FreeItems);
        FreeItems->Initialize();
    }
    // Game time and the clock move together, a frame at a time.
    void Pass(TimeSpan span, double frame = 1.0) {
        for (double left = span.TotalSeconds(); left > 0.0; left -= frame) {
            const double step = std::min(frame, left);
            Wallet.Clock->Advance(TimeSpan::FromSeconds(step));
            Scheduler.Tick(step);
        }
    }

    testing::Wallet Wallet;
    SettableLevel Level;
    ClockRealTime RealTime;
    FrameScheduler Scheduler;
    std::shared_ptr<Random> Random = std::make_shared<plumerin::Random>(7);
    std::shared_ptr<ShopConfig> Config = ReadPackedShared<ShopConfig>("Settings/ShopConfig.json");
    std::shared_ptr<GeneralRewardsSettings> Rewards =
        ReadPackedShared<GeneralRewardsSettings>("Settings/GeneralRewardsSettings.json");
    WrittenRemoteConfigs Remote;
    ScriptedRewardedAds Ads;
    CountingNoInternet NoInternet;
    RecordingShopAnalytics Analytics;
    RecordingEffects Effects;
    // Outside any canvas, so flights start from the middle of the design screen.
    std::shared_ptr<SceneObject> HolderObject = SceneObject::Create("Effects");
    UIEffectsHolder& Holder = HolderObject->AddComponent<UIEffectsHolder>();
    std::shared_ptr<ShopHandler> Schedule;
    std::shared_ptr<FreeShopItemsHandler> FreeItems;
};

}  // namespace plumerin::testing
