/*
 * Keeps the notification switches in a saved record and turns requests into schedule and cancel
 * calls on the notification centre. Initialize hands over the channel and starts the set-up, which
 * delivers the record through OnDeserialize. A switch change edits the record, raises the status
 * event, cancels what is no longer wanted and saves. Turning the general switch on can also start
 * a permission check that waits across frames and writes the answer into the same record.
 */
#include "core/notifications/notifications_manager.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/wall_clock.h"

#include <stdexcept>

namespace plumerin {
namespace {

constexpr const char* NotAllowedLog = "Notifications are not allowed by user.";

void LogMissingInfo(NotificationType type) {
    LogError(Format("Notification info for type {0} is not found.", EnumName(type)));
}

}  // namespace

// Returns a reference into the record, so this one mapping serves to read a switch, to write it
// and, in CancelCategory, to tell whether two kinds share it.
bool& CategorySwitch(NotificationData& data, NotificationType type, const char* parameter) {
    switch (type) {
        case NotificationType::LivesRefilled:
        case NotificationType::LivesFull:
            return data.LivesNotificationsEnabled;
        case NotificationType::DailyReward:
            return data.DailyRewardNotificationsEnabled;
        case NotificationType::ComebackGift:
            return data.ComeBackNotificationsEnabled;
    }
    // Reached only with a value that is none of the enumerators, since each of those returns
    // above.
    throw std::out_of_range(std::string(parameter) + ": " + EnumName(type) + " is no notification type");
}

// Takes the record by value because CategorySwitch needs a mutable one; the caller's record may
// stay const.
bool IsCategoryEnabled(NotificationData data, NotificationType type, const char* parameter) {
    return CategorySwitch(data, type, parameter);
}

NotificationsManager::NotificationsManager(std::shared_ptr<NotificationsConfig> config,
                                           std::shared_ptr<NotificationCenter> center, std::shared_ptr<WallClock> clock,
                                           FrameScheduler& scheduler)
    : _config(std::move(config)), _center(std::move(center)), _clock(std::move(clock)), _scheduler(scheduler) {}

void NotificationsManager::Initialize() {
    _center->Initialize(Channel());
    Setup().Detach();
}

void NotificationsManager::OnDeserialize(::plumerin::NotificationData record) {
    _data = record;
    if (_data.NotificationsEnabled && _data.NotificationsRequested) StartPermissionCheck();
}

// The centre keeps its schedule in universal time, so the delay is added to that.
void NotificationsManager::Send(NotificationType type, TimeSpan delay) {
    if (!_data.NotificationsEnabled) {
        LogInfo(NotAllowedLog);
        return;
    }
    const auto* info = _config->GetNotificationInfo(type);
    if (!info) {
        LogMissingInfo(type);
        return;
    }
    // The id comes from the same lookup that CancelNotification uses, which is how a later cancel
    // finds this notification.
    _center->Schedule({.Id = info->ID,
                       .Channel = Channel().Id,
                       .Title = info->Title,
                       .Text = info->Message,
                       .SmallIcon = SmallIcon,
                       .LargeIcon = LargeIcon,
                       .FireTime = _clock->UtcNow() + delay});
    LogInfo(Format("Notification scheduled: {0}", EnumName(type)));
}

void NotificationsManager::CancelNotification(NotificationType type) {
    if (const auto* info = _config->GetNotificationInfo(type))
        _center->Cancel(info->ID);
    else
        LogMissingInfo(type);
}

// Each kind of the category that has an entry; the others are passed over without a word.
void NotificationsManager::CancelCategory(NotificationType type) {
    ::plumerin::NotificationData probe;
    // Only the addresses of the probe's fields matter, not their values. For LivesFull, both lives
    // kinds yield the address of LivesNotificationsEnabled and are cancelled, while DailyReward
    // and ComebackGift yield other addresses and are left alone.
    bool& category = CategorySwitch(probe, type, "type");
    for (const auto kind : EnumValues<NotificationType>())
        if (&CategorySwitch(probe, kind, "type") == &category && _config->GetNotificationInfo(kind))
            CancelNotification(kind);
}

void NotificationsManager::ChangeAllNotificationStatus(bool status) {
    _data.LivesNotificationsEnabled = status;
    _data.DailyRewardNotificationsEnabled = status;
    // Comes last because it raises the event and saves, so listeners and the file get the category
    // switches already changed.
    ChangeGeneralNotificationStatus(status);
}

void NotificationsManager::ChangeGeneralNotificationStatus(bool status) {
    _data.NotificationsEnabled = status;
    _statusChanged.Raise();
    // Switching off leaves the category switches as they are, so they still hold the player's
    // choices when the general switch comes back on.
    if (!status) {
        _center->CancelAllScheduled();
        _center->RemoveAllDelivered();
    } else if (!_data.NotificationsRequested) {
        StartPermissionCheck();
    }
    CommitSave().Detach();
}

void NotificationsManager::ChangeNotificationStatus(NotificationType type, bool status) {
    // An unknown type throws here, before the event, the cancelling or the save.
    CategorySwitch(_data, type, "type") = status;
    _statusChanged.Raise();
    if (!status) CancelCategory(type);
    // With the general switch off, turning DailyReward on turns the general one on too; turning a
    // category off leaves the general switch alone.
    if (status && !_data.NotificationsEnabled) {
        ChangeGeneralNotificationStatus(true);
        return;  // the general switch has saved the record
    }
    CommitSave().Detach();
}

void NotificationsManager::StartPermissionCheck() {
    if (_checkingPermission) return;
    // Set before the task starts, so another switch-on during the wait returns above instead of
    // asking twice.
    _checkingPermission = true;
    CheckPermission(_permissionCheck.Token()).Detach();
}

// Switch changes made while the answer is awaited are overwritten by it.
Task<void> NotificationsManager::CheckPermission(CancellationToken token) {
    if (!_data.NotificationsRequested) {
        _center->RequestPermission();
        while (_center->PermissionStatus() == NotificationPermission::Pending) co_await _scheduler.NextFrame(token);
        const auto status = _center->PermissionStatus();
        LogInfo(Format("Notification permission request status: {0}", EnumName(status)));
        // Anything but Granted turns the general switch off again; the category switches keep
        // their values.
        _data.NotificationsEnabled = status == NotificationPermission::Granted;
        // Listeners heard of the switch-on before the answer was known, so they are told again.
        _statusChanged.Raise();
        CommitSave().Detach();
    }
    _checkingPermission = false;
    if (_data.NotificationsRequested && !_data.NotificationsEnabled) LogInfo(NotAllowedLog);
}

}  // namespace plumerin
