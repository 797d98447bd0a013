// Lives: the count, its refill one interval at a time, infinite lives for a span, buying the missing ones, and the
// two lives notifications.
#pragma once

#include "core/notifications/notifications_manager.h"
#include "core/saves/base_save_wrapper.h"
#include "economy/lives/lives_config.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/di/lifecycle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class IInventoryController;
class WallClock;

// Times are the device's universal time.
struct LivesData {
    std::int32_t Lives = 0;
    // Set by the lives window when it gives its one-time reward for switching the lives notifications on.
    bool NotificationRewardClaimed = false;
    // The start of the running refill interval.
    DateTime LastLifeRefillTime;
    // Written, never read.
    DateTime LastLifeSpentTime;
    // Infinite lives last while this is later than now.
    std::optional<DateTime> InfiniteLivesEndTime;
    // The latest infinite lives paid with a receipt, oldest first (see IInventoryController).
    std::vector<std::string> PaidReceipts;
    PLUMERIN_RECORD(LivesData, Lives, NotificationRewardClaimed, LastLifeRefillTime, LastLifeSpentTime,
                    InfiniteLivesEndTime, PaidReceipts)
};

class ILivesDataHandler {
public:
    virtual ~ILivesDataHandler() = default;
    // The one record, never copied out: the lives window writes into it. The time to the next life is
    // LastLifeRefillTime + LifeRefillTimeSeconds - now.
    virtual ::plumerin::LivesData& LivesData() = 0;
    virtual std::int32_t MaxLives() const = 0;
    // Restarts the refill interval now, then adds the lives.
    virtual void RefillLive(std::int32_t amount) = 0;
    // False when no life was left; always true while infinite lives last.
    virtual bool LoseLife() = 0;
    // Extends running infinite lives, or starts them from now.
    virtual void AddInfiniteLives(TimeSpan span) = 0;
    // The same, unless infinite lives were paid with this receipt before; the time and the receipt are written in
    // one save. False when nothing was added.
    virtual bool AddInfiniteLivesOnce(const std::string& receipt, TimeSpan span) = 0;
    virtual void RemoveInfiniteLives() = 0;
    // Full lives, fresh clocks and no infinite lives.
    virtual void RestoreInitialLives() = 0;
    virtual void ResetLives() = 0;
    // Spends LivesCost coins per missing life and fills the lives; false, changing nothing, when coins are short.
    virtual bool TryToBuyLives() = 0;
    virtual bool HasLife() const = 0;
    virtual bool HasInfiniteLives() const = 0;
    // Raised when the count or the infinite-lives end changes.
    [[nodiscard]] virtual ScopedConnection LivesUpdated(std::function<void()> handler) = 0;
};

class LivesDataHandler final : public InitializableSaveWrapper<::plumerin::LivesData>,
                               public ILivesDataHandler,
                               public ITickable {
public:
    // The inventory calls back into lives for infinite lives, so it is looked up only when lives are bought.
    LivesDataHandler(std::shared_ptr<LivesConfig> config, IMaxLivesProvider& maxLives,
                     Lazy<IInventoryController> inventory, INotificationsManager& notifications,
                     std::shared_ptr<WallClock> clock);

    ::plumerin::LivesData& LivesData() override { return _data; }
    std::int32_t MaxLives() const override { return _maxLives.GetMaxLives(); }
    void RefillLive(std::int32_t amount) override;
    bool LoseLife() override;
    void AddInfiniteLives(TimeSpan span) override;
    bool AddInfiniteLivesOnce(const std::string& receipt, TimeSpan span) override;
    void RemoveInfiniteLives() override { SetInfiniteLivesEndTime(std::nullopt); }
    void RestoreInitialLives() override;
    void ResetLives() override;
    bool TryToBuyLives() override;
    bool HasLife() const override { return _data.Lives > 0 || HasInfiniteLives(); }
    bool HasInfiniteLives() const override;
    ScopedConnection LivesUpdated(std::function<void()> handler) override {
        return _livesUpdated.Connect(std::move(handler));
    }

    void Tick() override;

protected:
    ::plumerin::LivesData Serialize() override { return _data; }
    // Assigned into the one record, which readers keep.
    void OnDeserialize(::plumerin::LivesData record) override;
    ::plumerin::LivesData InitializeInfoIfEmpty() override;

private:
    DateTime Now() const;
    // Every change of the count goes through here. Throws std::out_of_range for a negative count.
    void SetLives(std::int32_t value);
    void SetInfiniteLivesEndTime(std::optional<DateTime> value);
    void ScheduleNotifications();
    void StartSave() {
        if (!_holdSaves) CommitSave().Detach();
    }

    std::shared_ptr<LivesConfig> _config;
    IMaxLivesProvider& _maxLives;
    Lazy<IInventoryController> _inventory;
    INotificationsManager& _notifications;
    std::shared_ptr<WallClock> _clock;
    ::plumerin::LivesData _data;
    Event<> _livesUpdated;
    // Set while one change is made of several steps that must reach the file together.
    bool _holdSaves = false;
    // The clocks are checked only once the record is in place.
    bool _loaded = false;
};

}  // namespace plumerin
