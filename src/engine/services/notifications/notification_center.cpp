/*
 * Keeps the schedule in memory and writes the whole list to its file after each change. Initialize
 * has to come before Schedule: loading replaces the list, and an earlier Schedule would already
 * have overwritten the saved file. Each Update then takes out what is due.
 */
#include "engine/services/notifications/notification_center.h"

#include "engine/base/log.h"
#include "engine/platform/desktop_notification.h"
#include "engine/platform/file_system.h"

#include <algorithm>

namespace plumerin {

DesktopNotificationCenter::DesktopNotificationCenter(const std::filesystem::path& folder,
                                                     std::shared_ptr<WallClock> clock, NotificationPresenter presenter)
    : _file(folder / FileName), _clock(std::move(clock)), _presenter(std::move(presenter)) {}

void DesktopNotificationCenter::Initialize(const NotificationChannel& channel) {
    LogInfo("Notification channel \"" + channel.Id + "\" (" + channel.Name + "): " + channel.Description);
    Load();
}

void DesktopNotificationCenter::Load() {
    _scheduled.clear();
    const auto text = ReadFile(_file);
    if (!text) return;  // nothing scheduled yet
    auto read = FromJson<std::vector<ScheduledNotification>>(text.Value());
    if (read.IsError()) {
        LogWarning("Notification schedule " + _file.string() + " does not read: " + read.Error() + "; set aside");
        // Left in place, the unreadable file would be overwritten by the next Store.
        if (const auto aside = SetAside(_file, ".corrupt"); !aside) LogWarning(aside.Error());
        return;
    }
    if (!read.IsNull()) _scheduled = std::move(read).Get();
    const auto now = _clock->UtcNow();
    // The same boundary as in Update: an entry due exactly now counts as past.
    const auto missed = std::erase_if(_scheduled, [&](const auto& entry) { return entry.FireTime <= now; });
    if (missed > 0) Store();
}

void DesktopNotificationCenter::Store() const {
    if (const auto folder = CreateDirectories(_file.parent_path()); !folder) {
        LogWarning(folder.Error());
        return;
    }
    // A failed write is only logged; the list in memory stays and goes out whole with the next
    // change.
    if (const auto written = WriteFileAtomically(_file, ToJson(_scheduled)); !written) LogWarning(written.Error());
}

void DesktopNotificationCenter::Schedule(ScheduledNotification notification) {
    std::erase_if(_scheduled, [&](const auto& entry) { return entry.Id == notification.Id; });
    _scheduled.push_back(std::move(notification));
    Store();
}

void DesktopNotificationCenter::Cancel(int id) {
    if (std::erase_if(_scheduled, [&](const auto& entry) { return entry.Id == id; }) > 0) Store();
}

void DesktopNotificationCenter::CancelAllScheduled() {
    if (_scheduled.empty()) return;
    _scheduled.clear();
    Store();
}

// Desktop notifications leave the screen by themselves; there is nothing of ours left to take back.
void DesktopNotificationCenter::RemoveAllDelivered() {}

void DesktopNotificationCenter::Update(bool inBackground) {
    const auto now = _clock->UtcNow();
    // Moves pending entries to the front and returns the due ones as the tail: at time 10, entries
    // for 5, 12 and 8 leave 12 in front and 5 and 8 due. Order within a group may change.
    const auto due = std::ranges::partition(_scheduled, [&](const auto& entry) { return entry.FireTime > now; });
    if (due.empty()) return;
    for (const auto& entry : due) {
        // In the foreground a due entry is neither shown nor counted, yet the erase below still
        // removes it.
        if (!inBackground) continue;
        ++_delivered;
        if (!_presenter(entry)) LogInfo("Notification: " + entry.Title + ": " + entry.Text);
    }
    // The due range points into the list, so the erase waits until the presenter has seen its
    // entries.
    _scheduled.erase(due.begin(), due.end());
    Store();
}

NotificationPresenter DesktopOrLogPresenter(std::string appName) {
    return [appName = std::move(appName)](const ScheduledNotification& entry) {
        // A false result makes Update log the notification instead.
        return ShowDesktopNotification(appName, entry.Title, entry.Text);
    };
}

}  // namespace plumerin
