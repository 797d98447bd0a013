// The offers' schedule: which offer shows now, how long it has left and whether it may be promoted once more, and
// the starter pack's end.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/shop/shop_config.h"
#include "engine/async/cancellation.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/di/lifecycle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class FrameScheduler;
class ILevelDataHandler;
class IRealTimeProvider;
class Random;

struct StarterPackPromotionLevelInfo {
    std::int32_t LevelIndex = 0;
    bool Promoted = false;
    PLUMERIN_RECORD(StarterPackPromotionLevelInfo, LevelIndex, Promoted)
};

struct SpecialOfferPromotionData {
    std::string SpecialOfferId;
    bool Promoted = false;
    // The minimum date is never.
    DateTime LastPromotionTime;
    PLUMERIN_RECORD(SpecialOfferPromotionData, SpecialOfferId, Promoted, LastPromotionTime)
};

// Times are universal.
struct ShopData {
    DateTime StarterPackExpireTime;
    DailyBundleType CurrentDailyBundle = DailyBundleType::Hammer;
    std::vector<StarterPackPromotionLevelInfo> StarterPackPromotionLevelInfos;
    bool StarterPackPromotedWhenLessThan12hLeft = false;
    // Only grows.
    std::vector<SpecialOfferPromotionData> SpecialOfferPromotionDatas;
    PLUMERIN_RECORD(ShopData, StarterPackExpireTime, CurrentDailyBundle, StarterPackPromotionLevelInfos,
                    StarterPackPromotedWhenLessThan12hLeft, SpecialOfferPromotionDatas)
};

class IStarterPackHandler {
public:
    virtual ~IStarterPackHandler() = default;
    virtual bool IsStarterPackAvailable() = 0;
    // Negative once the end has passed.
    virtual TimeSpan GetStarterPackTimeLeft() = 0;
    // Once on its unlock level and once in its last 12 hours; a true answer counts as the promotion.
    virtual bool CanStarterPackBePromoted() = 0;
    // Raised once a run, at the end of a starter pack that was on show when the run started.
    [[nodiscard]] virtual ScopedConnection StarterPackExpired(std::function<void()> handler) = 0;
};

class IDailyBundleHandler {
public:
    virtual ~IDailyBundleHandler() = default;
    // While no limited-time offer's window is open and the starter pack is not on show.
    virtual bool IsDailyBundleAvailable() = 0;
    virtual DailyBundleType GetCurrentDailyBundleType() const = 0;
    // To the next universal midnight.
    virtual TimeSpan GetDailyBundleNextRefreshTime() = 0;
};

class ISpecialOfferHandler {
public:
    virtual ~ISpecialOfferHandler() = default;
    // Zero for an id no product has; negative after the end.
    virtual TimeSpan GetSpecialOfferTimeLeft(std::string_view specialOfferId) = 0;
    virtual bool IsSpecialOfferAvailable(std::string_view specialOfferId) = 0;
    // The first time it is on show, then at most once a day; a true answer counts as the promotion.
    virtual bool CanSpecialOfferBePromoted(std::string_view specialOfferId) = 0;
};

class ISafetyNetBundleHandler {
public:
    virtual ~ISafetyNetBundleHandler() = default;
    virtual bool IsSafetyNetBundleAvailable() = 0;
};

class ShopHandler final : public InitializableSaveWrapper<ShopData>,
                          public IStarterPackHandler,
                          public IDailyBundleHandler,
                          public ISpecialOfferHandler,
                          public ISafetyNetBundleHandler,
                          public IDisposable {
public:
    ShopHandler(const ILevelDataHandler& levels, IRealTimeProvider& realTime, std::shared_ptr<ShopConfig> config,
                FrameScheduler& scheduler, std::shared_ptr<Random> random);
    ~ShopHandler() override { Dispose(); }

    bool IsStarterPackAvailable() override;
    TimeSpan GetStarterPackTimeLeft() override;
    bool CanStarterPackBePromoted() override;
    ScopedConnection StarterPackExpired(std::function<void()> handler) override {
        return _starterPackExpired.Connect(std::move(handler));
    }

    bool IsDailyBundleAvailable() override;
    DailyBundleType GetCurrentDailyBundleType() const override { return _data.CurrentDailyBundle; }
    TimeSpan GetDailyBundleNextRefreshTime() override;

    TimeSpan GetSpecialOfferTimeLeft(std::string_view specialOfferId) override;
    bool IsSpecialOfferAvailable(std::string_view specialOfferId) override;
    bool CanSpecialOfferBePromoted(std::string_view specialOfferId) override;

    bool IsSafetyNetBundleAvailable() override {
        return IsSpecialOfferAvailable(SpecialOfferId(ShopProductType::SafetyNetOffer));
    }

    // Once a run at start-up: with the starter pack on show, raises its end when it comes.
    void PrepareShop();
    void Dispose() override { _expiryTimer.Cancel(); }

    const ShopData& Data() const { return _data; }

protected:
    ShopData Serialize() override { return _data; }
    void OnDeserialize(ShopData record) override { _data = std::move(record); }
    ShopData InitializeInfoIfEmpty() override;

private:
    DateTime Now() const;
    int CurrentLevelIndex() const;
    void StartSave() { CommitSave().Detach(); }
    Task<void> RaiseStarterPackExpiry(TimeSpan wait, CancellationToken token);

    const ILevelDataHandler& _levels;
    IRealTimeProvider& _realTime;
    std::shared_ptr<ShopConfig> _config;
    FrameScheduler& _scheduler;
    std::shared_ptr<Random> _random;
    ShopData _data;
    Event<> _starterPackExpired;
    CancellationSource _expiryTimer;
    bool _timerStarted = false;
};

// Inside a date window: strictly after its start and strictly before its end. A date that does not parse keeps
// the window closed.
bool IsInsideOfferWindow(const ShopProduct& product, DateTime now);

}  // namespace plumerin
