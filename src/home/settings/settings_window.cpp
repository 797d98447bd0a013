/*
 * Keeps the settings window's switches in step with the stored settings and handles its links and
 * account deletion. Enabling the window connects the controls and then sets the switches from the
 * stored values; disabling drops the connections. A switch moved by the player reaches its
 * ValueChanged method, while one moved by SetQuietly does not. Deletion runs as a detached
 * coroutine that opens DeleteAccountWindow, waits for its answer and goes on only with a yes.
 */
#include "home/settings/settings_window.h"

#include "contracts/level/level_data.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/authentication/user_authenticator.h"
#include "core/configs/general_settings.h"
#include "core/haptics/vibrations_player.h"
#include "core/notifications/notifications_manager.h"
#include "core/sounds/saveable_setting_state_handler.h"
#include "core/tools/account_deletion.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/toggle.h"
#include "engine/platform/external_links.h"
#include "engine/platform/process.h"
#include "engine/scene/component_registry.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

constexpr std::string_view Content = "SafeArea/Body/";
constexpr std::string_view SupportSubject = "PlumerinSupport";

std::string ContentPath(std::string_view part) { return std::string(Content) + std::string(part); }

}  // namespace

// User "ab" at level 3 gives a body of two lines, "UserId:ab" and "Level: 3". The body is escaped
// because a line break or an ampersand in it would break the link; the address and subject go in
// as they are. The placeholders are numbered by argument, so the body is {2} although it stands
// before the subject in the link.
std::string SupportMailLink(std::string_view address, std::string_view userId, int levelIndex) {
    const auto body = Format("UserId:{0}\nLevel: {1}", userId, levelIndex);
    return Format("mailto:{0}?body={2}&subject={1}", address, SupportSubject, EscapeUriDataString(body));
}

// Answers yes without closing the window. The first answer stands, so the false that
// OnWindowClosed tries later changes nothing.
void DeleteAccountWindow::Delete() { _response.TrySetResult(true); }

void DeleteAccountWindow::CloseWindow() {
    _response.TrySetResult(false);
    InnerClose();
}

Task<void> DeleteAccountWindow::OnWindowOpened() {
    _buttons.Add(Require<Button>(Object(), ContentPath("Delete")).Clicked.Connect([this] { Delete(); }));
    _buttons.Add(Require<Button>(Object(), "SafeArea/Popup/Frame/Close").Clicked.Connect([this] { CloseWindow(); }));
    return UIWindow::OnWindowOpened();
}

Task<void> DeleteAccountWindow::OnWindowClosed() {
    _buttons.Clear();
    // Covers a close that came through neither button, so the waiting flow still gets a no.
    _response.TrySetResult(false);
    return UIWindow::OnWindowClosed();
}

void SettingsWindow::Construct(SoundsAvailabilityHandler& sounds, VibrationsAvailabilityHandler& vibrations,
                               GeneralGameSettings& settings, ILevelDataHandler& levels, UIHandler& windows,
                               IVibrationsPlayer& vibrationsPlayer, ISettingsAnalyticsService& analytics,
                               IUserAuthenticator& authenticator, INotificationsManager& notifications,
                               ExternalLinks& links, AccountDeletion& deletion) {
    _sounds = &sounds;
    _vibrations = &vibrations;
    _settings = &settings;
    _levels = &levels;
    _windows = &windows;
    _vibrationsPlayer = &vibrationsPlayer;
    _analytics = &analytics;
    _authenticator = &authenticator;
    _notifications = &notifications;
    _links = &links;
    _deletion = &deletion;
}

Toggle& SettingsWindow::Switch(std::string_view name) const {
    return Require<Toggle>(Object(), ContentPath(name) + "/Toggle");
}

// The flag makes the Changed handlers skip the change made here; otherwise showing a stored value
// would write it back and report it to analytics as the player's doing.
void SettingsWindow::SetQuietly(std::string_view name, bool on) {
    _settingQuietly = true;
    Switch(name).SetOn(on);
    _settingQuietly = false;
}

void SettingsWindow::OnEnabled() {
    UIWindow::OnEnabled();
    // When the window is enabled before Construct has run there is nothing to bind yet. _sounds
    // stands for all the pointers, which Construct sets together.
    if (!_sounds) return;
    // Wraps a handler so that the flag is tested when the switch changes, not when it is
    // connected.
    const auto quietly = [this](void (SettingsWindow::*changed)(bool)) {
        return [this, changed](bool on) {
            if (!_settingQuietly) (this->*changed)(on);
        };
    };
    _bindings.Add(Switch("Sound").Changed.Connect(quietly(&SettingsWindow::SoundValueChanged)));
    _bindings.Add(Switch("Haptic").Changed.Connect(quietly(&SettingsWindow::HapticValueChanged)));
    _bindings.Add(Switch("Notification").Changed.Connect(quietly(&SettingsWindow::NotificationValueChanged)));
    _bindings.Add(Require<Button>(Object(), ContentPath("Support")).Clicked.Connect([this] { SupportClicked(); }));
    _bindings.Add(Require<Button>(Object(), ContentPath("Privacy")).Clicked.Connect([this] { PrivacyClicked(); }));
    _bindings.Add(Require<Button>(Object(), ContentPath("Delete")).Clicked.Connect([this] { DeleteClicked(); }));
    _bindings.Add(_notifications->NotificationStatusChanged().Connect(
        [this] { SetQuietly("Notification", _notifications->NotificationData().NotificationsEnabled); }));
    // The handlers are already connected, so these first values have to be set quietly.
    SetQuietly("Sound", _sounds->GetValue());
    SetQuietly("Haptic", _vibrations->GetValue());
    SetQuietly("Notification", _notifications->NotificationData().NotificationsEnabled);
    Require<Label>(Object(), ContentPath("Version")).SetText("Version " + std::string(ApplicationVersion()));
}

void SettingsWindow::OnDisabled() {
    _bindings.Clear();
    UIWindow::OnDisabled();
}

void SettingsWindow::SoundValueChanged(bool on) {
    _analytics->PushSettingChange(SettingsType::Sound, on);
    _sounds->SetValue(on);
}

// The buzz comes after the store, so switching haptics off is felt as nothing.
void SettingsWindow::HapticValueChanged(bool on) {
    _vibrations->SetValue(on);
    _analytics->PushSettingChange(SettingsType::Haptic, on);
    _vibrationsPlayer->LightFeedback();
}

void SettingsWindow::NotificationValueChanged(bool on) {
    // If this raises NotificationStatusChanged, the switch is set again from the resulting data,
    // quietly, so no second call follows.
    _notifications->ChangeAllNotificationStatus(on);
    _analytics->PushSettingChange(SettingsType::Notification, on);
}

void SettingsWindow::OpenLink(const std::string& link) {
    // A link that fails to open is only logged.
    if (auto opened = _links->Open(link); !opened) LogError(opened.Error());
}

void SettingsWindow::PrivacyClicked() { OpenLink(_settings->PrivacyPolicy); }

void SettingsWindow::SupportClicked() {
    const auto* saved = _levels->SavedInfo();
    // Without saved level data the mail says level 0.
    const int level = saved ? saved->currentLevelIndex : 0;
    OpenLink(SupportMailLink(_settings->SupportEmail, _authenticator->GetUserAuthInfo().UserID, level));
}

// One question at a time: a second tap while it is open asks nothing more.
void SettingsWindow::DeleteClicked() {
    if (_deleting) return;
    _deleting = true;
    Detach(DeleteAccountFlow());
}

Task<void> SettingsWindow::DeleteAccountFlow() {
    // The flow can outlive the window, so after a wait the members are used only once self has
    // been tested.
    const Handle<SettingsWindow> self(this);
    const auto token = DestroyToken();
    bool confirmed = false;
    try {
        const auto question = co_await _windows->CreateWindow<DeleteAccountWindow>();
        confirmed = co_await question->AwaitUserResponse(token);
    } catch (const OperationCancelled&) {
        // The window went away unanswered (its own or the settings window's close): nothing is decided.
        if (self) self->_deleting = false;
        co_return;
    }
    if (!self) co_return;
    _analytics->PushDeleteAccount(confirmed);
    if (confirmed) {
        if (auto deleted = _deletion->DeleteAccountAndQuit(); !deleted)
            LogError("The account was deleted only in part: " + deleted.Error());
        co_return;
    }
    // Reached only after a no, so that the next tap may ask again. After a yes the flag stays set
    // and no second flow starts.
    _deleting = false;
}

}  // namespace plumerin
