// One category's notification switch as a check mark; a press on its button flips the switch.
#pragma once

#include "core/notifications/notifications_manager.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace plumerin {

class TemplateAttributes;

class NotificationsRequestView final : public Component {
public:
    // `notificationType`: a notification type name; `checkMark`: the path of the check mark under this object.
    void Load(const TemplateAttributes& attributes);
    void Construct(INotificationsManager& manager);
    // Wired to the button on the same object, when there is one.
    void ChangeNotificationStatus();

protected:
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    NotificationType _notificationType = NotificationType::LivesRefilled;
    std::string _checkMarkPath;
    SceneObject* _notificationsEnabledCheckMark = nullptr;
    INotificationsManager* _manager = nullptr;
    ScopedConnection _statusChanged;
    ScopedConnection _clicked;
};

}  // namespace plumerin
