/*
 * Runs a saved rotation of free items: a watched ad pays the current entry, moves the index on and
 * starts a countdown whose end is announced by a signal. MakePreparationsIfNecessary has to run
 * first, because it loads the settings; until then claims return false and no item info is given.
 * Preparing, claiming and showing share the saved list and index, and paying the last entry
 * rebuilds the list and returns the index to 0. The countdown task only announces: whether an item
 * is due is computed from LastClaimTime and the real clock.
 */
#include "economy/shop/free_shop_items_handler.h"

#include "contracts/ads/ad_handlers.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/time/real_time_provider.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/rewards/general_rewards_settings.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plumerin {

FreeShopItemsHandler::FreeShopItemsHandler(SignalBus& signalBus, IUIEffectsProvider& effects,
                                           Lazy<UIEffectsHolder> canvasPart, IRealTimeProvider& realTime,
                                           IRewardedAdsHandler& ads, IRemoteConfigsLoader& remote,
                                           std::shared_ptr<GeneralRewardsSettings> rewards,
                                           IShopAnalyticsService& analytics, INoInternetNotifier& noInternet,
                                           IInventoryController& inventory, FrameScheduler& scheduler,
                                           std::shared_ptr<Random> random)
    : _signalBus(signalBus),
      _effects(effects),
      _canvasPart(std::move(canvasPart)),
      _realTime(realTime),
      _ads(ads),
      _remote(remote),
      _rewards(std::move(rewards)),
      _analytics(analytics),
      _noInternet(noInternet),
      _inventory(inventory),
      _scheduler(scheduler),
      _random(std::move(random)) {}

void FreeShopItemsHandler::Dispose() {
    // Cancelling _countdownWait reaches the newest wait only; the lifetime token is what keeps
    // replaced ones from firing their signal. The destructor calls this too, so it has to bear a
    // second call.
    _countdownWait.Cancel();
    _lifetime.Cancel();
}

TimeSpan FreeShopItemsHandler::RemainingTimeToClaim() {
    // Without settings the countdown is zero. With a claim at 12:00 and a Countdown of 30, a call
    // at 12:10 gives 20 minutes and one at 12:40 gives minus 10.
    const double minutes = _settings ? _settings->Countdown : 0.0;
    return _saved.LastClaimTime.AddMinutes(minutes) - _realTime.GetRealDateTime();
}

const ShopFreeItemSavedInfo* FreeShopItemsHandler::CurrentItem() const {
    const auto index = _saved.LastWatchIndex;
    // The index comes from the save, so both ends are checked, and the negative test precedes the
    // cast, which would turn -1 into a huge number. An empty list gives null for any index.
    if (index < 0 || static_cast<std::size_t>(index) >= _saved.Items.size()) return nullptr;
    return &_saved.Items[static_cast<std::size_t>(index)];
}

bool FreeShopItemsHandler::IsCurrentItemLast() const {
    // With 3 items, index 2 is the last because 3 <= 3. An empty list or an index past the end
    // counts as last too. The 64-bit casts keep the + 1 from overflowing.
    return static_cast<std::int64_t>(_saved.Items.size()) <= static_cast<std::int64_t>(_saved.LastWatchIndex) + 1;
}

std::optional<CurrentFreeShopItemInfo> FreeShopItemsHandler::GetCurrentFreeShopItemInfo() {
    // Nothing is offered before the shop's start-up step has read the settings.
    const auto* current = CurrentItem();
    if (!current || !_settings) return std::nullopt;
    // Two sources are joined here: the sprites and caption format come from the general reward
    // settings, the count from the shop's own. If either lacks the kind, nothing is offered.
    const auto* reward = _rewards->Find(current->Type);
    if (!reward) {
        LogError("GeneralRewardsSettings item is null: " + EnumName(current->Type));
        return std::nullopt;
    }
    const auto* item = _settings->Find(current->Type);
    if (!item) {
        LogError("ShopFreeItemsSettings item is null: " + EnumName(current->Type));
        return std::nullopt;
    }
    return CurrentFreeShopItemInfo{.CountCaption = Format(reward->CaptionFormat, item->Count),
                                   .ActiveSprite = reward->Icon,
                                   .InactiveSprite = reward->InactiveIcon};
}

Task<void> FreeShopItemsHandler::ReadSettings() {
    try {
        auto config = co_await _remote.GetConfigByBuildConfiguration<ShopElementsConfig>("ShopElementsConfig");
        if (!config) throw std::runtime_error("ShopElementsConfig is null");
        auto& settings = config->FreeShopSettings;
        // Waits below nothing or past a year are damage, not design: they are held to that range.
        constexpr float YearOfMinutes = 365.0f * 24.0f * 60.0f;
        // Written as a negated in-range test because NaN fails every comparison and so lands here
        // as well. Clamping would not cure NaN, hence the separate isnan checks. A Countdown of -5
        // becomes 0 and one of 600000 becomes 525600.
        if (!(settings.Countdown >= 0.0f && settings.Countdown <= YearOfMinutes) ||
            !(settings.AdAwaitTime >= 0.0f && settings.AdAwaitTime <= YearOfMinutes * 60.0f)) {
            LogError("ShopElementsConfig: the free item's countdown (" + FloatText(settings.Countdown) +
                     " minutes) or ad wait (" + FloatText(settings.AdAwaitTime) + " seconds) is out of range");
            settings.Countdown =
                std::isnan(settings.Countdown) ? 0.0f : std::clamp(settings.Countdown, 0.0f, YearOfMinutes);
            settings.AdAwaitTime =
                std::isnan(settings.AdAwaitTime) ? 0.0f : std::clamp(settings.AdAwaitTime, 0.0f, YearOfMinutes * 60.0f);
        }
        // Set only once the values are in range. After a failure _settings stays empty, so the
        // next preparation reads the configuration again.
        _settings = std::move(settings);
    } catch (const std::exception& fault) {
        LogError(std::string("Failed to load ShopElementsConfig: ") + fault.what());
        throw;
    }
}

Task<void> FreeShopItemsHandler::MakePreparationsIfNecessary() {
    if (!_settings) co_await ReadSettings();
    if (!_settings) co_return;
    const auto& settings = *_settings;
    // Dropping comes before the rebuild test because it can empty the list or leave the current
    // entry last, and either one calls for a new list.
    DropUnconfiguredItems(settings);
    if (_saved.Items.empty() || IsCurrentItemLast()) PrepareList(settings);
    StartCountdownWait();
}

void FreeShopItemsHandler::DropUnconfiguredItems(const ShopFreeItemsSettings& settings) {
    auto& items = _saved.Items;
    std::int32_t index = _saved.LastWatchIndex;
    std::int32_t kept = 0;
    std::int32_t keptIndex = 0;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(items.size()); ++i) {
        // The number of entries kept so far is the current entry's place after the erase. With A,
        // B, C, D, index 2 and B unlisted, kept is 1 when i reaches 2, so C stays current at index
        // 1. If the current entry itself is dropped, the same number points at the next kept one,
        // and the clamp below holds it inside the list.
        if (i == index) keptIndex = kept;
        if (settings.Find(items[static_cast<std::size_t>(i)].Type)) ++kept;
    }
    if (kept == static_cast<std::int32_t>(items.size())) return;
    std::erase_if(items, [&settings](const ShopFreeItemSavedInfo& item) { return !settings.Find(item.Type); });
    _saved.LastWatchIndex = std::clamp(keptIndex, 0, std::max(0, kept - 1));
    StartSave();
}

void FreeShopItemsHandler::PrepareList(const ShopFreeItemsSettings& settings) {
    auto& items = _saved.Items;
    // Read before the append, while back() is still the end of the old list.
    const std::optional<InventoryType> previousLast =
        items.empty() ? std::nullopt : std::optional<InventoryType>(items.back().Type);
    for (const auto& item : settings.Items) items.push_back({.Type = item.Type});
    if (previousLast) {
        const auto other = [&](const ShopFreeItemSavedInfo& item) { return item.Type != *previousLast; };
        // Reshuffles until the front differs from the kind that ended the old list, so that kind
        // does not come twice in a row. The any_of test is what lets the loop end: a list of a
        // single kind could never meet the condition. A first list has no previous end and keeps
        // the settings order.
        if (std::any_of(items.begin(), items.end(), other))
            while (items.front().Type == *previousLast) _random->Shuffle(items);
    }
    _saved.LastWatchIndex = 0;
    StartSave();
}

void FreeShopItemsHandler::StartCountdownWait() {
    if (IsClaimAvailable()) return;
    LogInfo("==========Awaiting free shop item update");
    if (RemainingTimeToClaim() <= TimeSpan::Zero()) return;
    _countdownWait = CancellationSource();
    Detach(AwaitCountdown(_countdownWait.Token(), _lifetime.Token()));
}

// The delay counts game time, so it sleeps through a pause; the real clock decides when it has run out.
Task<void> FreeShopItemsHandler::AwaitCountdown(CancellationToken wait, CancellationToken lifetime) {
    co_await _scheduler.Delay(RemainingTimeToClaim().TotalSeconds(), wait);
    // The lifetime token is the coroutine's own parameter and is tested first, so once it is
    // cancelled no member of the handler is touched.
    while (!lifetime.IsCancelled() && RemainingTimeToClaim().TotalMilliseconds() > 0.0)
        co_await _scheduler.NextFrame(wait);
    if (lifetime.IsCancelled()) co_return;
    _signalBus.Fire(FreeShopItemUpdatedSignal{});
    LogInfo("==========Free shop item updated");
}

Task<bool> FreeShopItemsHandler::TryClaimFreeShopItem() {
    if (!_settings || !CurrentItem()) co_return false;
    if (!co_await _ads.ShowRewardedAd(_settings->AdAwaitTime)) {
        Detach(_noInternet.ShowNoInternetWindowIfNecessary());
        co_return false;
    }
    // The rotation may have been rebuilt while the ad played; pay what is current now.
    if (!_settings || !CurrentItem()) co_return false;
    const auto& settings = *_settings;
    // Set before either branch below starts a save and before the new countdown, which is measured
    // from it. The payout must also precede the index change, since it reads the current item.
    _saved.LastClaimTime = _realTime.GetRealDateTime();
    PayOutCurrentItem(settings);
    if (IsCurrentItemLast()) {
        PrepareList(settings);
    } else {
        ++_saved.LastWatchIndex;
        StartSave();
    }
    StartCountdownWait();
    co_return true;
}

void FreeShopItemsHandler::PayOutCurrentItem(const ShopFreeItemsSettings& settings) {
    // Requires a current item: the result is used without a null test, so callers check first.
    const auto type = CurrentItem()->Type;
    const auto* item = settings.Find(type);
    // A kind the settings do not list is paid as a count of 0.
    _inventory.IncreaseInventoryMember(type, item ? item->Count : 0);
    _analytics.PushRewardCollect(type);
    _effects.PlayEffect(EnumName(type), std::make_shared<ParticleViewOptions>(ScreenCentre(_canvasPart.Get())))
        .Detach();
}

}  // namespace plumerin
