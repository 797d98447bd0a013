// The home screen between levels: the next level's number on the Play button, the player's block, the side bars
// with the event buttons (open features, offers on show, and the nearest features still locked), and the animators
// that slide its groups in and out.
#pragma once

#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/animators/window_open_close_fade_animator.h"
#include "ui/windows/ui_window.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace plumerin {

class CanvasGroup;
class IColorableLocationSettingsProvider;
class ILevelDataHandler;
class ILevelFlowController;
class IUserAvatarFrameHandler;
class IUserAvatarHandler;
class IUsernameHandler;
class IVibrationsPlayer;
class SignalBus;
class TopPanelController;
class TweenRunner;
class UIHandler;
class UIElementMoveBetweenTargetsAnimator;
struct HomeWindowSettings;
struct UserDataSettings;

// The player's name, avatar and frame, with the badge that tells of avatars not yet seen; a tap opens the profile.
class UserInfoView final : public Component {
public:
    // `name`, `avatar`, `frame`, `newAvatar`: paths; `decorations`: paths of the frame's extra images;
    // `fadeDuration`. The block's own button opens the profile.
    void Load(const TemplateAttributes& attributes);
    void Construct(UIHandler& windows, IUsernameHandler& username, IUserAvatarHandler& avatars,
                   IUserAvatarFrameHandler& frames, UserDataSettings& settings, TweenRunner& tweens);

    void UpdateView();
    // Opens the profile without waiting for it; the block redraws when the profile closes.
    void OpenUserInfoWindowButton();
    glm::vec3 GetAvatarImagePosition() const;
    // Ends when the block has faded out; cancelled with the block.
    Task<void> HideView();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _open.Disconnect(); }

private:
    void ShowFrame();
    Task<void> OpenUserInfoWindow();

    std::string _namePath;
    std::string _avatarPath;
    std::string _framePath;
    std::string _newAvatarPath;
    std::vector<std::string> _decorationPaths;
    float _fadeAnimationDuration = 0.3f;
    UIHandler* _windows = nullptr;
    IUsernameHandler* _username = nullptr;
    IUserAvatarHandler* _avatars = nullptr;
    IUserAvatarFrameHandler* _frames = nullptr;
    UserDataSettings* _settings = nullptr;
    TweenRunner* _tweens = nullptr;
    ScopedConnection _open;
};

// Keeps a side bar from crowding: once, when it first shows, it hides the active icons past the configured count.
class SideIconsPanelView final : public Component {
public:
    // `icons`: the icons' paths in order.
    void Load(const TemplateAttributes& attributes) { _iconPaths = attributes.Paths("icons"); }
    void Construct(HomeWindowSettings& settings) { _settings = &settings; }

protected:
    void OnEnabled() override;

private:
    std::vector<std::string> _iconPaths;
    HomeWindowSettings* _settings = nullptr;
    bool _limited = false;
};

class HomeWindowEventButtonView;

class HomeWindow final : public UIWindow {
public:
    // Also `eventButtons`: the paths of the event buttons, in the order they are set up and matched to notices.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<HomeWindow>(); }
    void Construct(ILevelDataHandler& levels, Lazy<ILevelFlowController> levelFlow, IVibrationsPlayer& vibrations,
                   UIHandler& windows, SignalBus& bus, Container& container);

    void PlayLevelButton();
    // Opens the settings without waiting for them.
    void SettingsWindowButton();
    UserInfoView& GetUserInfoView() const;
    // The current location's name over the scene; empty when there is no location to colour.
    void SetUpColorableLocationInfo();
    // Slides through every location.
    void ExploreLocationsButton();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowFocused() override;

private:
    // One button after another, never in parallel; the offer buttons each wait a frame inside their own check.
    Task<void> SetUpEventButtons();
    std::vector<HomeWindowEventButtonView*> EventButtons() const;

    std::vector<std::string> _eventButtonPaths;
    ILevelDataHandler* _levels = nullptr;
    Lazy<ILevelFlowController> _levelFlow{nullptr};
    IVibrationsPlayer* _vibrations = nullptr;
    UIHandler* _windows = nullptr;
    SignalBus* _bus = nullptr;
    std::shared_ptr<IColorableLocationSettingsProvider> _locations;
    ConnectionGroup _buttons;
};

// The four groups of the home screen, as the open and close animations slide them.
class HomeWindowSlides {
public:
    // `left`, `right`, `play`, `upper`: paths, from the window, of the groups' slide animators.
    void Load(const TemplateAttributes& attributes);
    UIElementMoveBetweenTargetsAnimator& Left(const Component& animator) const { return Find(animator, _left); }
    UIElementMoveBetweenTargetsAnimator& Right(const Component& animator) const { return Find(animator, _right); }
    UIElementMoveBetweenTargetsAnimator& Play(const Component& animator) const { return Find(animator, _play); }
    UIElementMoveBetweenTargetsAnimator& Upper(const Component& animator) const { return Find(animator, _upper); }

private:
    static UIElementMoveBetweenTargetsAnimator& Find(const Component& animator, const std::string& path);

    std::string _left;
    std::string _right;
    std::string _play;
    std::string _upper;
};

// The base of the home window's animators: the four groups, the top panel and the window's fade.
class HomeWindowSlidesAnimator : public WindowOpenCloseFadeAnimator {
public:
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, TopPanelController& topPanel);

protected:
    HomeWindowSlides _slides;
    TopPanelController* _topPanel = nullptr;
};

// Slides the groups in from off screen and the top panel back, then fades the window in.
class HomeWindowOpenAnimator final : public HomeWindowSlidesAnimator {
public:
    Task<void> PlayAnimationFlow() override;
};

// Slides the groups and the top panel away and fades the player's block and then the window out.
class HomeWindowCloseAnimator final : public HomeWindowSlidesAnimator {
public:
    // Also `userInfo`: the path, from the window, of the player's block.
    void Load(const TemplateAttributes& attributes);
    Task<void> PlayAnimationFlow() override;

private:
    std::string _userInfoPath;
};

}  // namespace plumerin
