// The player's notification switches, kept in a saved record, and the scheduling of the game's reminders.
#pragma once

#include "core/notifications/notifications_config.h"
#include "core/saves/base_save_wrapper.h"
#include "engine/async/cancellation.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/services/notifications/notification_center.h"

#include <memory>

namespace plumerin {

class FrameScheduler;
class WallClock;

struct NotificationData {
    // Read but never set: a granted or denied answer leaves it false, so the next switch-on asks again.
    bool NotificationsRequested = false;
    // The general switch.
    bool NotificationsEnabled = false;
    // Covers both lives kinds.
    bool LivesNotificationsEnabled = false;
    bool DailyRewardNotificationsEnabled = false;
    bool ComeBackNotificationsEnabled = true;
    PLUMERIN_RECORD(NotificationData, NotificationsRequested, NotificationsEnabled, LivesNotificationsEnabled,
                    DailyRewardNotificationsEnabled, ComeBackNotificationsEnabled)
};

class INotificationsManager {
public:
    virtual ~INotificationsManager() = default;
    virtual const ::plumerin::NotificationData& NotificationData() const = 0;
    virtual Event<>& NotificationStatusChanged() = 0;
    // Category switches are the callers' to check; only the general switch stops a notification here.
    virtual void Send(NotificationType type, TimeSpan delay) = 0;
    virtual void ChangeAllNotificationStatus(bool status) = 0;
    // An unknown type is an std::out_of_range naming "type".
    virtual void ChangeNotificationStatus(NotificationType type, bool status) = 0;
    virtual void CancelNotification(NotificationType type) = 0;
};

// The switch of a type's category: lives for both lives kinds. An unknown type is an std::out_of_range naming
// `parameter`.
bool& CategorySwitch(NotificationData& data, NotificationType type, const char* parameter);
bool IsCategoryEnabled(NotificationData data, NotificationType type, const char* parameter);

class NotificationsManager final : public BaseSaveWrapper<NotificationData>,
                                   public INotificationsManager,
                                   public IInitializable {
public:
    static constexpr const char* SmallIcon = "game_icon_small";
    static constexpr const char* LargeIcon = "game_icon_large";

    NotificationsManager(std::shared_ptr<NotificationsConfig> config, std::shared_ptr<NotificationCenter> center,
                         std::shared_ptr<WallClock> clock, FrameScheduler& scheduler);
    ~NotificationsManager() override { _permissionCheck.Cancel(); }

    void Initialize() override;
    const ::plumerin::NotificationData& NotificationData() const override { return _data; }
    Event<>& NotificationStatusChanged() override { return _statusChanged; }
    void Send(NotificationType type, TimeSpan delay) override;
    void ChangeAllNotificationStatus(bool status) override;
    void ChangeNotificationStatus(NotificationType type, bool status) override;
    void CancelNotification(NotificationType type) override;

    static NotificationChannel Channel() { return {"default", "Notifications", "Main notifications"}; }

protected:
    ::plumerin::NotificationData Serialize() override { return _data; }
    void OnDeserialize(::plumerin::NotificationData record) override;

private:
    void ChangeGeneralNotificationStatus(bool status);
    void CancelCategory(NotificationType type);
    void StartPermissionCheck();
    Task<void> CheckPermission(CancellationToken token);

    std::shared_ptr<NotificationsConfig> _config;
    std::shared_ptr<NotificationCenter> _center;
    std::shared_ptr<WallClock> _clock;
    FrameScheduler& _scheduler;
    ::plumerin::NotificationData _data;
    Event<> _statusChanged;
    // One permission request at a time; cancelled when the manager goes away.
    CancellationSource _permissionCheck;
    bool _checkingPermission = false;
};

}  // namespace plumerin
