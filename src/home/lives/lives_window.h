// The lives window: the row of hearts, one of four views (full, none left, refilling, unlimited) with its
// countdown, the offer of the missing lives for coins, and a one-time full refill for switching on the lives
// reminder; and the home action that opens it when no life is left.
#pragma once

#include "economy/lives/lives_window_config.h"
#include "engine/async/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/automatic_actions/automatic_sequence_action.h"
#include "ui/windows/ui_window.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ILivesDataHandler;
class INotificationsManager;
class IUIEffectsProvider;
class UIHandler;
class WallClock;
struct LivesConfig;

class LiveIcon final : public Component {
public:
    // `full`, `empty`: the paths of the two images.
    void Load(const TemplateAttributes& attributes);
    void SetFilled(bool filled);

private:
    std::string _fullPath;
    std::string _emptyPath;
};

class LivesHolder final : public Component {
public:
    // `icons`: the hearts' paths, left to right.
    void Load(const TemplateAttributes& attributes) { _iconPaths = attributes.Paths("icons"); }
    // Fills the first `count` hearts and empties the rest.
    void SetLives(int count);

private:
    std::vector<std::string> _iconPaths;
};

// Marks the object shown for one state of the window.
class LivesWindowView final : public Component {
public:
    // `type`: the state.
    void Load(const TemplateAttributes& attributes) {
        ViewType = attributes.Enum("type", LivesWindowViewType::LivesFull);
    }
    LivesWindowViewType ViewType = LivesWindowViewType::LivesFull;
};

class LivesWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<LivesWindow>(); }
    void Construct(ILivesDataHandler& lives, LivesConfig& livesConfig, LivesWindowConfig& windowConfig,
                   IUIEffectsProvider& effects, INotificationsManager& notifications, WallClock& clock);

    void SetupView();
    void TryToBuyLives();
    // With no life left, no unlimited lives running and the refill never taken, shows the refill offer instead.
    void CloseWindow();
    void TurnOnNotificationAccepted();
    void GiveNotificationRewardsAndClose();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    void EnableView(LivesWindowViewType type);
    Task<void> PlayGetLivesEffect(CancellationToken token);
    SceneObject& Part(std::string_view path) const;

    ILivesDataHandler* _lives = nullptr;
    LivesConfig* _livesConfig = nullptr;
    LivesWindowConfig* _windowConfig = nullptr;
    IUIEffectsProvider* _effects = nullptr;
    INotificationsManager* _notifications = nullptr;
    WallClock* _clock = nullptr;
    std::optional<CancellationSource> _effect;
    ConnectionGroup _connections;
};

// The last home action: with no life left it shows the lives window and waits until it has closed.
class OpenLivesWindowActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenLivesWindowActionByPriority(UIHandler& windows, ILivesDataHandler& lives) : _windows(windows), _lives(lives) {}

    int Priority() const override { return std::numeric_limits<int>::max(); }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    UIHandler& _windows;
    ILivesDataHandler& _lives;
};

}  // namespace plumerin
