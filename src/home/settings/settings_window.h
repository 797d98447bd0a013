// The settings screen opened from home: sound, haptics and notifications switches, the version, the privacy policy,
// a support mail prefilled with the player's id and level, and the deletion of the account behind a confirmation.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <string_view>

namespace plumerin {

class AccountDeletion;
class ExternalLinks;
class ILevelDataHandler;
class INotificationsManager;
class ISettingsAnalyticsService;
class IUserAuthenticator;
class IVibrationsPlayer;
class SoundsAvailabilityHandler;
class Toggle;
class UIHandler;
class VibrationsAvailabilityHandler;
struct GeneralGameSettings;

// The support mail: "mailto:{address}?body={encoded body}&subject=PlumerinSupport", the body naming the signed-in
// id and the level the player is on, percent-encoded byte by byte.
std::string SupportMailLink(std::string_view address, std::string_view userId, int levelIndex);

// Asks once whether the account should go. Any close that comes before an answer, the player's or the window
// manager's, answers no, so whoever waits is always released.
class DeleteAccountWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<DeleteAccountWindow>(); }

    // True when the player confirmed, false when the window closed first.
    Task<bool> AwaitUserResponse(CancellationToken token = {}) const { return _response.AsTask(std::move(token)); }
    // The confirm control: answers yes and leaves the window open while the game quits.
    void Delete();
    // The close control: answers no and closes.
    void CloseWindow();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    CompletionSource<bool> _response;
    ConnectionGroup _buttons;
};

class SettingsWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<SettingsWindow>(); }
    void Construct(SoundsAvailabilityHandler& sounds, VibrationsAvailabilityHandler& vibrations,
                   GeneralGameSettings& settings, ILevelDataHandler& levels, UIHandler& windows,
                   IVibrationsPlayer& vibrationsPlayer, ISettingsAnalyticsService& analytics,
                   IUserAuthenticator& authenticator, INotificationsManager& notifications, ExternalLinks& links,
                   AccountDeletion& deletion);

    void SoundValueChanged(bool on);
    void HapticValueChanged(bool on);
    void NotificationValueChanged(bool on);
    void SupportClicked();
    void PrivacyClicked();
    // Starts the question; the answer is awaited while the window lives.
    void DeleteClicked();

protected:
    // The switches follow their settings whenever the window becomes active, and let go when it does not.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Task<void> DeleteAccountFlow();
    Toggle& Switch(std::string_view name) const;
    // Sets a switch without reporting it as the player's change.
    void SetQuietly(std::string_view name, bool on);
    void OpenLink(const std::string& link);

    SoundsAvailabilityHandler* _sounds = nullptr;
    VibrationsAvailabilityHandler* _vibrations = nullptr;
    GeneralGameSettings* _settings = nullptr;
    ILevelDataHandler* _levels = nullptr;
    UIHandler* _windows = nullptr;
    IVibrationsPlayer* _vibrationsPlayer = nullptr;
    ISettingsAnalyticsService* _analytics = nullptr;
    IUserAuthenticator* _authenticator = nullptr;
    INotificationsManager* _notifications = nullptr;
    ExternalLinks* _links = nullptr;
    AccountDeletion* _deletion = nullptr;
    ConnectionGroup _bindings;
    bool _settingQuietly = false;
    bool _deleting = false;
};

}  // namespace plumerin
