/*
 * Shows one notification category as a check mark and passes presses on to the manager. A press
 * does not touch the mark itself: the manager changes its record and raises the status event, and
 * Refresh then redraws the mark from that record.
 */
#include "core/notifications/notifications_request_view.h"

#include "engine/gui/button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <stdexcept>

namespace plumerin {

void NotificationsRequestView::Load(const TemplateAttributes& attributes) {
    _notificationType = attributes.Enum("notificationType", _notificationType);
    _checkMarkPath = attributes.Required("checkMark");
}

void NotificationsRequestView::OnCreated() {
    _notificationsEnabledCheckMark = Object().Find(_checkMarkPath);
    // A wrong path stops here, before the button is connected, so a press can rely on the mark
    // being there.
    if (!_notificationsEnabledCheckMark)
        throw std::runtime_error("NotificationsRequestView on " + Object().Name() + ": no check mark '" +
                                 _checkMarkPath + "' under it");
    if (auto* button = Object().GetComponent<Button>())
        _clicked = button->Clicked.Connect([this] { ChangeNotificationStatus(); });
}

void NotificationsRequestView::Construct(INotificationsManager& manager) {
    _manager = &manager;
    _statusChanged = manager.NotificationStatusChanged().Connect([this] { Refresh(); });
}

void NotificationsRequestView::ChangeNotificationStatus() {
    // The mark's own state decides the request: a shown mark asks for off, a hidden one for on.
    if (_manager)
        _manager->ChangeNotificationStatus(_notificationType, !_notificationsEnabledCheckMark->IsActiveSelf());
}

// Before injection there is no switch to show yet; the next enable or change shows it.
void NotificationsRequestView::Refresh() {
    if (_manager && _notificationsEnabledCheckMark)
        _notificationsEnabledCheckMark->SetActive(
            IsCategoryEnabled(_manager->NotificationData(), _notificationType, "notificationType"));
}

}  // namespace plumerin
