// The shop's free item: one at a time, claimed for a rewarded ad, from a rotation taken from the remote shop
// configuration; after a claim the next item of the rotation waits for a countdown.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/inventory/inventory_data.h"
#include "economy/shop/shop_elements_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"
#include "engine/di/container.h"
#include "engine/di/lifecycle.h"
#include "engine/di/signal_bus.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class IInventoryController;
class INoInternetNotifier;
class IRealTimeProvider;
class IRemoteConfigsLoader;
class IRewardedAdsHandler;
class IShopAnalyticsService;
class IUIEffectsProvider;
class Random;
class UIEffectsHolder;
struct GeneralRewardsSettings;

// Fired when a countdown has run out and the next item can be claimed.
struct FreeShopItemUpdatedSignal : Signal {};

struct ShopFreeItemSavedInfo {
    InventoryType Type = InventoryType::Coins;
    PLUMERIN_RECORD(ShopFreeItemSavedInfo, Type)
    PLUMERIN_RECORD_CONVERTER(Type, InventoryTypeJson)
};

struct FreeShopItemsSavedInfo {
    // Real time; the minimum date lets the first item be claimed at once.
    DateTime LastClaimTime;
    // The current item's place in Items.
    std::int32_t LastWatchIndex = 0;
    // The rotation as saved: one copy of the configured rotation more at each pass.
    std::vector<ShopFreeItemSavedInfo> Items;
    PLUMERIN_RECORD(FreeShopItemsSavedInfo, LastClaimTime, LastWatchIndex, Items)
};

// What the free item's button shows.
struct CurrentFreeShopItemInfo {
    std::string CountCaption;
    std::string ActiveSprite;
    std::string InactiveSprite;
};

class IFreeShopItemsHandler {
public:
    virtual ~IFreeShopItemsHandler() = default;
    // Negative once the countdown has run out.
    virtual TimeSpan RemainingTimeToClaim() = 0;
    virtual bool IsClaimAvailable() = 0;
    // None when there is no current item or the settings lack its kind.
    virtual std::optional<CurrentFreeShopItemInfo> GetCurrentFreeShopItemInfo() = 0;
    // Reads the settings and builds the rotation when it runs out; throws when "ShopElementsConfig" is blank.
    virtual Task<void> MakePreparationsIfNecessary() = 0;
    // True when the ad was watched to its end and the item was paid.
    virtual Task<bool> TryClaimFreeShopItem() = 0;
};

class FreeShopItemsHandler final : public InitializableSaveWrapper<FreeShopItemsSavedInfo>,
                                   public IFreeShopItemsHandler,
                                   public IDisposable {
public:
    FreeShopItemsHandler(SignalBus& signalBus, IUIEffectsProvider& effects, Lazy<UIEffectsHolder> canvasPart,
                         IRealTimeProvider& realTime, IRewardedAdsHandler& ads, IRemoteConfigsLoader& remote,
                         std::shared_ptr<GeneralRewardsSettings> rewards, IShopAnalyticsService& analytics,
                         INoInternetNotifier& noInternet, IInventoryController& inventory, FrameScheduler& scheduler,
                         std::shared_ptr<Random> random);
    ~FreeShopItemsHandler() override { Dispose(); }

    TimeSpan RemainingTimeToClaim() override;
    bool IsClaimAvailable() override { return RemainingTimeToClaim() <= TimeSpan::Zero(); }
    std::optional<CurrentFreeShopItemInfo> GetCurrentFreeShopItemInfo() override;
    Task<void> MakePreparationsIfNecessary() override;
    Task<bool> TryClaimFreeShopItem() override;
    void Dispose() override;

    const FreeShopItemsSavedInfo& SavedInfo() const { return _saved; }

protected:
    FreeShopItemsSavedInfo Serialize() override { return _saved; }
    void OnDeserialize(FreeShopItemsSavedInfo record) override { _saved = std::move(record); }

private:
    Task<void> ReadSettings();
    // Drops saved entries whose kind the settings no longer list; the current item stays current when it is kept.
    void DropUnconfiguredItems(const ShopFreeItemsSettings& settings);
    void PrepareList(const ShopFreeItemsSettings& settings);
    bool IsCurrentItemLast() const;
    const ShopFreeItemSavedInfo* CurrentItem() const;
    void PayOutCurrentItem(const ShopFreeItemsSettings& settings);
    void StartCountdownWait();
    Task<void> AwaitCountdown(CancellationToken wait, CancellationToken lifetime);
    void StartSave() { CommitSave().Detach(); }

    SignalBus& _signalBus;
    IUIEffectsProvider& _effects;
    Lazy<UIEffectsHolder> _canvasPart;
    IRealTimeProvider& _realTime;
    IRewardedAdsHandler& _ads;
    IRemoteConfigsLoader& _remote;
    std::shared_ptr<GeneralRewardsSettings> _rewards;
    IShopAnalyticsService& _analytics;
    INoInternetNotifier& _noInternet;
    IInventoryController& _inventory;
    FrameScheduler& _scheduler;
    std::shared_ptr<Random> _random;
    FreeShopItemsSavedInfo _saved;
    std::optional<ShopFreeItemsSettings> _settings;
    // A newer wait takes the place of the older one without cancelling it; the lifetime ends them all.
    CancellationSource _countdownWait;
    CancellationSource _lifetime;
};

}  // namespace plumerin
