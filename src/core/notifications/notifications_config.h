// The four kinds of local notification the game schedules, and the titles, texts and ids they are shown with.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(NotificationType, int, LivesRefilled = 0, LivesFull = 1, DailyReward = 2, ComebackGift = 3)

struct NotificationInfo {
    // The id the system keeps the notification under, so a newer one of the same kind replaces it.
    int ID = 0;
    NotificationType Type = NotificationType::LivesRefilled;
    std::string Title;
    std::string Message;
    PLUMERIN_RECORD(NotificationInfo, ID, Type, Title, Message)
};

struct NotificationsConfig {
    std::string NotificationsLargeIcon;
    std::vector<NotificationInfo> NotificationInfos;
    PLUMERIN_RECORD(NotificationsConfig, NotificationsLargeIcon, NotificationInfos)

    // The first entry of the type, or none.
    const NotificationInfo* GetNotificationInfo(NotificationType type) const {
        for (const auto& info : NotificationInfos)
            if (info.Type == type) return &info;
        return nullptr;
    }
};

}  // namespace plumerin
