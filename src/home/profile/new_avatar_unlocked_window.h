// The notice of an avatar the player's level has opened: the avatar on a ribbon, which then flies to the portrait
// on the home screen; and the home action that shows it, followed once by the offer to choose a name.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/automatic_actions/automatic_sequence_action.h"
#include "ui/windows/ui_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumerin {

class FrameScheduler;
class IUserAvatarHandler;
class IUserDataHandler;
class TweenRunner;
class UIHandler;
struct UserDataSettings;

// Plays the notice's named animations; "Disappear" fades the light behind the avatar and shrinks the avatar to
// the size of the home portrait. Other names do nothing.
class NewAvatarAnimator final : public Component {
public:
    // `glow`: the path of the light's canvas group; `avatar`: the path of what shrinks; `scale`, `duration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    void SetTrigger(std::string_view trigger);

private:
    std::string _glowPath;
    std::string _avatarPath;
    float _scale = 0.5f;
    float _duration = 0.3f;
    TweenRunner* _tweens = nullptr;
};

class NewAvatarUnlockedWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<NewAvatarUnlockedWindow>(); }
    void Construct(UIHandler& windows, UserDataSettings& settings, IUserAvatarHandler& avatars, TweenRunner& tweens,
                   FrameScheduler& scheduler);

    // The background's tap: leaves at once instead of after the delay.
    void CloseWindow();

protected:
    // Runs before the opening animation, so the delay overlaps it.
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    Task<void> CloseAfterDelay(CancellationToken token);
    Task<void> FlyAndClose();
    // Where the avatar must stand for its centre to meet the home portrait's; none while home is not open.
    std::optional<glm::vec3> HomePortraitPlace() const;

    UIHandler* _windows = nullptr;
    UserDataSettings* _settings = nullptr;
    IUserAvatarHandler* _avatars = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    std::optional<CancellationSource> _autoClose;
    bool _leaving = false;
    ScopedConnection _background;
};

// Shows the last avatar opened and not yet seen; after it, once per install, offers a name to a player who still
// has the one given at first start.
class OpenNewAvatarUnlockedWindowActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenNewAvatarUnlockedWindowActionByPriority(UIHandler& windows, IUserDataHandler& userData,
                                                IUserAvatarHandler& avatars)
        : _windows(windows), _userData(userData), _avatars(avatars) {}

    int Priority() const override { return 3; }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    Task<void> OfferUsername();

    UIHandler& _windows;
    IUserDataHandler& _userData;
    IUserAvatarHandler& _avatars;
};

}  // namespace plumerin
