/*
 * Decides which offers are on show and when each may be promoted, weighing the settings' products,
 * the player's level and the real time against the saved record. The promotion checks build on the
 * availability checks and also write: a true answer is marked in the record and saved, so asking
 * uses the promotion up. PrepareShop needs the record loaded first, because its timer runs to the
 * saved end of the starter pack.
 */
#include "economy/shop/shop_handler.h"

#include "contracts/level/level_data.h"
#include "core/time/real_time_provider.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

#include <algorithm>

namespace plumerin {
namespace {

constexpr std::string_view SpecialOfferNotFound = "Special offer not found in shop config";
const TimeSpan LastHoursOfStarterPack = TimeSpan::FromHours(12);
const TimeSpan SpecialOfferPromotionInterval = TimeSpan::FromHours(24);

}  // namespace

bool IsInsideOfferWindow(const ShopProduct& product, DateTime now) {
    const auto from = ParseOfferDate(product.AvailableFromDate);
    const auto to = ParseOfferDate(product.ExpirationDate);
    return from && to && *from < now && *to > now;
}

ShopHandler::ShopHandler(const ILevelDataHandler& levels, IRealTimeProvider& realTime,
                         std::shared_ptr<ShopConfig> config, FrameScheduler& scheduler, std::shared_ptr<Random> random)
    : _levels(levels),
      _realTime(realTime),
      _config(std::move(config)),
      _scheduler(scheduler),
      _random(std::move(random)) {}

DateTime ShopHandler::Now() const { return _realTime.GetRealDateTime(); }

int ShopHandler::CurrentLevelIndex() const {
    const auto* saved = _levels.SavedInfo();
    return saved ? saved->currentLevelIndex : 1;
}

// Without a starter pack product the settings are faulty: the record then holds a starter pack that ended before
// it began, so it never shows and the other offers keep their schedule.
ShopData ShopHandler::InitializeInfoIfEmpty() {
    ShopData data;
    // The cast checks nothing, so the draw must stay within 0 to 2, the numbers of the bundle
    // types.
    data.CurrentDailyBundle = static_cast<DailyBundleType>(_random->NextInt(0, 3));
    const auto* starterPack = _config->Find(ShopProductType::StarterPack);
    if (!starterPack) {
        LogError("The shop settings are faulty: they hold no starter pack product");
        return data;
    }
    // The hours run from the record's creation, not from the unlock level: with 72 hours, a record
    // made on the 1st at 10:00 ends the pack on the 4th at 10:00, even for a player still below
    // that level.
    data.StarterPackExpireTime = Now() + TimeSpan::FromHours(_config->StarterPackAvailableTimeInHours);
    data.StarterPackPromotionLevelInfos.push_back({.LevelIndex = starterPack->AvailableFromLevel, .Promoted = false});
    return data;
}

bool ShopHandler::IsStarterPackAvailable() {
    const auto* starterPack = _config->Find(ShopProductType::StarterPack);
    // Without the product there is no level to check and the saved end alone decides, so
    // CanStarterPackBePromoted looks for the product itself.
    if (starterPack && CurrentLevelIndex() < starterPack->AvailableFromLevel) return false;
    return Now() < _data.StarterPackExpireTime;
}

TimeSpan ShopHandler::GetStarterPackTimeLeft() { return _data.StarterPackExpireTime - Now(); }

bool ShopHandler::CanStarterPackBePromoted() {
    if (!IsStarterPackAvailable() || !_config->Find(ShopProductType::StarterPack)) return false;
    const int level = CurrentLevelIndex();
    auto& infos = _data.StarterPackPromotionLevelInfos;
    const auto due = std::find_if(infos.begin(), infos.end(), [level](const StarterPackPromotionLevelInfo& info) {
        return !info.Promoted && info.LevelIndex == level;
    });
    // The two promotions are counted apart. With 5 hours left on the unlock level, the first call
    // answers true for the level, the second true for the last hours and the third false.
    if (due != infos.end()) {
        due->Promoted = true;
        StartSave();
        return true;
    }
    if (_data.StarterPackPromotedWhenLessThan12hLeft) return false;
    // Exactly 12 hours left is still too early, and the flag stays unset until this check passes.
    if (GetStarterPackTimeLeft() >= LastHoursOfStarterPack) return false;
    _data.StarterPackPromotedWhenLessThan12hLeft = true;
    StartSave();
    return true;
}

bool ShopHandler::IsDailyBundleAvailable() {
    // Only the dates count here: an open window blocks the bundle even when the player's level is
    // too low for that offer.
    for (const auto& product : _config->ShopProducts)
        if (product.LimitedTimeOffer && IsInsideOfferWindow(product, Now())) return false;
    return !IsStarterPackAvailable();
}

TimeSpan ShopHandler::GetDailyBundleNextRefreshTime() {
    // One reading serves both terms, so they cannot fall on different days. At 21:30 the answer is
    // 2 hours 30 minutes, at midnight a full 24 hours.
    const auto now = Now();
    return now.Date().AddDays(1) - now;
}

TimeSpan ShopHandler::GetSpecialOfferTimeLeft(std::string_view specialOfferId) {
    const auto* product = _config->FindById(specialOfferId);
    if (!product) {
        LogWarning(SpecialOfferNotFound);
        return TimeSpan::Zero();
    }
    // An end that does not parse leaves nothing to count down.
    const auto end = ParseOfferDate(product->ExpirationDate);
    return end ? *end - Now() : TimeSpan::Zero();
}

bool ShopHandler::IsSpecialOfferAvailable(std::string_view specialOfferId) {
    const auto* product = _config->FindById(specialOfferId);
    if (!product) {
        LogError(SpecialOfferNotFound);
        return false;
    }
    if (product->LimitedTimeOffer && !IsInsideOfferWindow(*product, Now())) return false;
    return CurrentLevelIndex() >= product->AvailableFromLevel;
}

bool ShopHandler::CanSpecialOfferBePromoted(std::string_view specialOfferId) {
    if (!IsSpecialOfferAvailable(specialOfferId)) return false;
    auto& entries = _data.SpecialOfferPromotionDatas;
    auto entry = std::find_if(entries.begin(), entries.end(), [specialOfferId](const SpecialOfferPromotionData& data) {
        return data.SpecialOfferId == specialOfferId;
    });
    if (entry == entries.end()) {
        entries.push_back({.SpecialOfferId = std::string(specialOfferId), .Promoted = false, .LastPromotionTime = {}});
        // Adding an entry may move the vector's storage and invalidate the old iterator, so it is
        // taken anew.
        entry = std::prev(entries.end());
    }
    const auto now = Now();
    if (!entry->Promoted) {
        entry->Promoted = true;
        entry->LastPromotionTime = now;
        StartSave();
        return true;
    }
    // Exactly 24 hours is still too soon; the interval must have fully passed.
    if (now - entry->LastPromotionTime <= SpecialOfferPromotionInterval) return false;
    entry->LastPromotionTime = now;
    StartSave();
    return true;
}

void ShopHandler::PrepareShop() {
    // The flag is set only when a timer starts, so a call made while the pack is not on show
    // leaves a later one free to start it.
    if (_timerStarted || !IsStarterPackAvailable()) return;
    _timerStarted = true;
    Detach(RaiseStarterPackExpiry(GetStarterPackTimeLeft(), _expiryTimer.Token()));
}

Task<void> ShopHandler::RaiseStarterPackExpiry(TimeSpan wait, CancellationToken token) {
    co_await _scheduler.Delay(wait.TotalSeconds(), token);
    _starterPackExpired.Raise();
}

}  // namespace plumerin
