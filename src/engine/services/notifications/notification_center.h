// Local notifications: a schedule by id that outlives the run, shown when due, and the permission to show them.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"
#include "engine/platform/wall_clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(NotificationPermission, int, Pending, Granted, Denied)

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

struct ScheduledNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;
    PLUMERIN_RECORD(ScheduledNotification, Id, Channel, Title, Text, SmallIcon, LargeIcon, FireTime)
};

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual void Initialize(const NotificationChannel& channel) = 0;
    // Replaces a pending notification with the same id.
    virtual void Schedule(ScheduledNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveAllDelivered() = 0;
    // Starts a request; its status moves from Pending when the answer is there.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission PermissionStatus() const = 0;
};

// Shows one notification; false when it could not.
using NotificationPresenter = std::function<bool(const ScheduledNotification&)>;

// The embedded centre: the schedule is a JSON file in the data folder, written atomically on each change. While
// the game runs, `Update` shows what fell due when the game is in the background; what falls due in front of the
// player is not shown, and what fell due while the game was not running is dropped at start. A notification the
// presenter cannot show becomes a log line. Permission is granted at once: the desktop asks nobody.
class DesktopNotificationCenter final : public NotificationCenter {
public:
    static constexpr const char* FileName = "scheduled_notifications.json";

    DesktopNotificationCenter(const std::filesystem::path& folder, std::shared_ptr<WallClock> clock,
                              NotificationPresenter presenter);

    void Initialize(const NotificationChannel& channel) override;
    void Schedule(ScheduledNotification notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void RemoveAllDelivered() override;
    void RequestPermission() override { _permission = NotificationPermission::Granted; }
    NotificationPermission PermissionStatus() const override { return _permission; }

    // Delivers what is due; `inBackground` says whether the player is away.
    void Update(bool inBackground);
    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    int DeliveredCount() const { return _delivered; }

private:
    void Load();
    void Store() const;

    std::filesystem::path _file;
    std::shared_ptr<WallClock> _clock;
    NotificationPresenter _presenter;
    std::vector<ScheduledNotification> _scheduled;
    NotificationPermission _permission = NotificationPermission::Pending;
    int _delivered = 0;
};

// Shows through the desktop's notification service, else writes the notification as a log line.
NotificationPresenter DesktopOrLogPresenter(std::string appName);

}  // namespace plumerin
