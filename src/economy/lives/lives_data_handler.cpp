#include "economy/lives/lives_data_handler.h"

#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/wall_clock.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace plumerin {
namespace {

// Past the last date the end stays at the last date: a grant that large is infinite for any player.
DateTime AddClamped(DateTime date, TimeSpan span) {
    const auto room = DateTime::MaxValue() - date;
    if (span >= room) return DateTime::MaxValue();
    if (span <= DateTime::MinValue() - date) return DateTime::MinValue();
    return date + span;
}

}  // namespace

LivesDataHandler::LivesDataHandler(std::shared_ptr<LivesConfig> config, IMaxLivesProvider& maxLives,
                                   Lazy<IInventoryController> inventory, INotificationsManager& notifications,
                                   std::shared_ptr<WallClock> clock)
    : _config(std::move(config)),
      _maxLives(maxLives),
      _inventory(std::move(inventory)),
      _notifications(notifications),
      _clock(std::move(clock)) {
    ValidateLivesConfig(*_config);
}

DateTime LivesDataHandler::Now() const { return _clock->UtcNow(); }

// A damaged file's negative count would make every refill refuse it; the player starts from no life instead.
void LivesDataHandler::OnDeserialize(::plumerin::LivesData record) {
    if (record.Lives < 0) {
        LogError(Format("{0}.json holds {1} lives; starting from 0", FullPath(), record.Lives));
        record.Lives = 0;
    }
    _data = record;
    _loaded = true;
}

::plumerin::LivesData LivesDataHandler::InitializeInfoIfEmpty() {
    const auto now = Now();
    return {.Lives = MaxLives(),
            .NotificationRewardClaimed = false,
            .LastLifeRefillTime = now,
            .LastLifeSpentTime = now,
            .InfiniteLivesEndTime = std::nullopt};
}

// Clamped before anything is told, so that listeners and the notifications never see more than the maximum.
void LivesDataHandler::SetLives(std::int32_t value) {
    if (value < 0) throw std::out_of_range("Lives amount cannot be negative");
    if (value > MaxLives()) value = MaxLives();
    if (value == _data.Lives) return;
    _data.Lives = value;
    _livesUpdated.Raise();
    ScheduleNotifications();
    StartSave();
}

void LivesDataHandler::SetInfiniteLivesEndTime(std::optional<DateTime> value) {
    if (value == _data.InfiniteLivesEndTime) return;
    _data.InfiniteLivesEndTime = value;
    _livesUpdated.Raise();
    StartSave();
}

// One notification id per kind, so scheduling a kind again replaces the earlier one.
void LivesDataHandler::ScheduleNotifications() {
    if (!_notifications.NotificationData().LivesNotificationsEnabled) return;
    const auto max = MaxLives();
    if (_data.Lives == max) {
        _notifications.CancelNotification(NotificationType::LivesFull);
        return;
    }
    const auto interval = TimeSpan::FromSeconds(_config->LifeRefillTimeSeconds);
    _notifications.Send(NotificationType::LivesRefilled, interval);
    _notifications.Send(NotificationType::LivesFull, interval * static_cast<double>(max - _data.Lives));
}

void LivesDataHandler::RefillLive(std::int32_t amount) {
    _data.LastLifeRefillTime = Now();
    const auto total = static_cast<std::int64_t>(_data.Lives) + amount;
    SetLives(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max())));
}

bool LivesDataHandler::LoseLife() {
    if (HasInfiniteLives()) return true;
    const auto now = Now();
    _data.LastLifeSpentTime = now;
    // The interval starts with the first life missing from a full set; with lives missing it runs on.
    if (_data.Lives == MaxLives()) _data.LastLifeRefillTime = now;
    if (_data.Lives <= 0) return false;
    SetLives(_data.Lives - 1);
    return true;
}

void LivesDataHandler::AddInfiniteLives(TimeSpan span) {
    const auto now = Now();
    const auto& running = _data.InfiniteLivesEndTime;
    const auto from = running && *running >= now ? *running : now;
    SetInfiniteLivesEndTime(from);
    SetInfiniteLivesEndTime(AddClamped(from, span));
}

bool LivesDataHandler::AddInfiniteLivesOnce(const std::string& receipt, TimeSpan span) {
    if (!RecordReceipt(_data.PaidReceipts, receipt)) return false;
    // The end moves in two steps; only the last one is written, with the receipt.
    _holdSaves = true;
    AddInfiniteLives(span);
    _holdSaves = false;
    StartSave();
    return true;
}

void LivesDataHandler::RestoreInitialLives() {
    SetLives(MaxLives());
    const auto now = Now();
    _data.LastLifeRefillTime = now;
    _data.LastLifeSpentTime = now;
    _data.InfiniteLivesEndTime.reset();
    _livesUpdated.Raise();
    StartSave();
}

void LivesDataHandler::ResetLives() {
    SetLives(0);
    _livesUpdated.Raise();
    StartSave();
}

bool LivesDataHandler::TryToBuyLives() {
    const auto missing = static_cast<std::int64_t>(MaxLives()) - _data.Lives;
    const auto price = missing * _config->LivesCost;
    if (price > std::numeric_limits<std::int32_t>::max()) return false;
    if (!_inventory.Get().SpendInventoryMember(InventoryType::Coins, static_cast<std::int32_t>(price))) return false;
    SetLives(MaxLives());
    return true;
}

bool LivesDataHandler::HasInfiniteLives() const {
    return _data.InfiniteLivesEndTime && *_data.InfiniteLivesEndTime > Now();
}

// At most one life a tick, and the interval restarts at that refill: a long absence returns one life.
void LivesDataHandler::Tick() {
    if (!_loaded) return;
    const auto now = Now();
    if (_data.InfiniteLivesEndTime && *_data.InfiniteLivesEndTime < now) {
        SetInfiniteLivesEndTime(std::nullopt);
        RestoreInitialLives();
    }
    if (_data.Lives >= MaxLives()) return;
    // A clock set back would otherwise hold the next life for as long as it went back.
    if (_data.LastLifeRefillTime > now) {
        _data.LastLifeRefillTime = now;
        StartSave();
        return;
    }
    if (now - _data.LastLifeRefillTime >= TimeSpan::FromSeconds(_config->LifeRefillTimeSeconds)) RefillLive(1);
}

}  // namespace plumerin
