/*
 * Runs the home screen from its opening animation to its closing one. On opening, the window fills
 * in the level and location captions, sets up the event buttons one by one, and only then connects
 * its own buttons; on regaining focus it refreshes the event buttons and the player's block. Taps
 * open other windows, fire a signal or go to the level flow. Much of this runs in coroutines that
 * the window or its parts may not outlive, so code that resumes later checks a handle or
 * IsDestroyed before touching them.
 */
#include "home/home_window/home_window.h"

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "contracts/level/level_data.h"
#include "contracts/level/level_flow.h"
#include "core/haptics/vibrations_player.h"
#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "home/home_window/home_window_event_button_view.h"
#include "home/home_window/home_window_settings.h"
#include "home/profile/avatar_frame_look.h"
#include "home/profile/user_info_window.h"
#include "home/settings/settings_window.h"
#include "home/top_panel/top_panel_controller.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

void UserInfoView::Load(const TemplateAttributes& attributes) {
    _namePath = attributes.Required("name");
    _avatarPath = attributes.Required("avatar");
    _framePath = attributes.Required("frame");
    _newAvatarPath = attributes.Required("newAvatar");
    _decorationPaths = attributes.Paths("decorations");
    // Optional, unlike the four required paths above: without it the fade keeps its default of
    // 0.3.
    _fadeAnimationDuration = attributes.Float("fadeDuration", _fadeAnimationDuration);
}

void UserInfoView::Construct(UIHandler& windows, IUsernameHandler& username, IUserAvatarHandler& avatars,
                             IUserAvatarFrameHandler& frames, UserDataSettings& settings, TweenRunner& tweens) {
    _windows = &windows;
    _username = &username;
    _avatars = &avatars;
    _frames = &frames;
    _settings = &settings;
    _tweens = &tweens;
}

void UserInfoView::OnCreated() {
    UpdateView();
    // The empty path stands for the block's own object. The callback holds a bare this, so
    // OnDestroyed disconnects it.
    _open = Require<Button>(Object(), "").Clicked.Connect([this] { OpenUserInfoWindowButton(); });
}

void UserInfoView::OpenUserInfoWindowButton() { Detach(OpenUserInfoWindow()); }

// The home window may close first, taking the block with it; the handle then reads as empty.
Task<void> UserInfoView::OpenUserInfoWindow() {
    // Taken before the wait, while this is certainly alive; after the co_await no member is
    // touched directly. The close callback copies the handle because it runs long after this
    // coroutine has ended.
    const Handle<Component> self(this);
    const auto window = co_await _windows->CreateWindow<UserInfoWindow>();
    window->SubscribeClosed([self] {
        if (self) static_cast<UserInfoView&>(*self).UpdateView();
    });
}

void UserInfoView::UpdateView() {
    Require<Label>(Object(), _namePath).SetText(_username->CurrentUsername());
    // An avatar id without a sprite leaves the picture already shown in place.
    if (const auto* sprite = _avatars->GetAvatarSprite(_avatars->AvatarID()))
        Require<Image>(Object(), _avatarPath).SetSprite(*sprite);
    // The flag is inverted: the badge shows until the player has seen the window that follows new
    // avatars.
    RequireNode(Object(), _newAvatarPath).SetActive(!_avatars->SavedInfo().SeenWindowAfterNewAvatars);
    ShowFrame();
}

// A frame without settings keeps the look it has.
void UserInfoView::ShowFrame() {
    const auto* setting = _frames->GetAvatarFrameSetting(_frames->AvatarFrameID());
    if (setting) ShowAvatarFrame(Object(), _framePath, _decorationPaths, *setting, _settings->UserAvatarFrameSettings);
}

glm::vec3 UserInfoView::GetAvatarImagePosition() const {
    const auto center = Require<RectTransform>(Object(), _avatarPath).Rect().Center();
    return {center, 0.0f};
}

Task<void> UserInfoView::HideView() {
    auto& group = Require<CanvasGroup>(Object(), "");
    // An older fade on the same group would keep writing Alpha against this one. SetTarget below
    // ties the new tween to the group, so that a later call can find and stop it in turn.
    _tweens->KillTweensOf(&group);
    const Handle<Component> held(&group);
    // The tween may still be stepped after the group is gone, so both callbacks go through the
    // handle; the getter then gives 0, the value the fade ends on.
    auto fade = _tweens->Fade([held] { return held ? static_cast<CanvasGroup&>(*held).Alpha : 0.0f; },
                              [held](const float& alpha) {
                                  if (held) static_cast<CanvasGroup&>(*held).Alpha = alpha;
                              },
                              0.0f, _fadeAnimationDuration);
    fade.SetTarget(group);
    // The block's destroy token stops the wait if the block goes first.
    co_await fade.Wait(DestroyToken());
}

// Icons that become active later are not limited; the count keeps one more than the setting says.
void SideIconsPanelView::OnEnabled() {
    // The exchange returns the old flag and sets it in one step, so the pass runs on the first
    // enabling and later ones leave the icons alone.
    if (std::exchange(_limited, true)) return;
    int position = 0;
    for (const auto& path : _iconPaths) {
        auto& icon = RequireNode(Object(), path);
        if (!icon.IsActiveSelf()) continue;
        // With MaxSideBarIcons at 3, positions 0 to 3 stay and the icon at position 4 is the first
        // to be hidden. Icons already inactive take no position, and path order decides which ones
        // survive.
        if (position > _settings->MaxSideBarIcons) icon.SetActive(false);
        ++position;
    }
}

void HomeWindow::Construct(ILevelDataHandler& levels, Lazy<ILevelFlowController> levelFlow,
                           IVibrationsPlayer& vibrations, UIHandler& windows, SignalBus& bus, Container& container) {
    _bus = &bus;
    // May be empty in a game without colouring; SetUpColorableLocationInfo and OnWindowOpened both
    // test it.
    _locations = container.TryResolveShared<IColorableLocationSettingsProvider>();
    _levels = &levels;
    _windows = &windows;
    // Kept lazy: the level flow is first asked for when PlayLevelButton calls Get, not while the
    // window is being built.
    _levelFlow = std::move(levelFlow);
    _vibrations = &vibrations;
}

UserInfoView& HomeWindow::GetUserInfoView() const { return Require<UserInfoView>(Object(), "SafeArea/Upper/User"); }

void HomeWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _eventButtonPaths = attributes.Paths("eventButtons");
}

void HomeWindow::SetUpColorableLocationInfo() {
    const auto* location = _locations ? _locations->GetCurrentColorableLocationSettings() : nullptr;
    // Trimming serves only the test: a Name of two spaces falls back to the ID, while a real name
    // is shown untrimmed. With no location the caption stays empty, which clears the label.
    std::string caption;
    // A location without a name of its own is shown by its id.
    if (location) caption = TrimAscii(location->Name).empty() ? location->ID : location->Name;
    Require<Label>(Object(), "SafeArea/Location").SetText(std::move(caption));
}

void HomeWindow::ExploreLocationsButton() { _bus->Fire<StartAllColorableLocationsExplorationSignal>(); }

// The saved index is already the next level's number. Without colouring there is no location to name or explore.
Task<void> HomeWindow::OnWindowOpened() {
    const auto* saved = _levels->SavedInfo();
    // The index is shown as it is: 12 gives "Level 12", and without a save the caption is "Level
    // 1".
    Require<Label>(Object(), "SafeArea/PlayGroup/Play/Content/Caption")
        .SetText(Format("Level {0}", saved ? saved->currentLevelIndex : 1));
    SetUpColorableLocationInfo();
    auto& explore = RequireNode(Object(), "SafeArea/PlayGroup/Explore");
    explore.SetActive(_locations != nullptr);
    // Play goes live once the event buttons are set up, so the pop-ups of coming home start before a level can.
    co_await SetUpEventButtons();
    // The window may have been closed while the buttons were being set up, and its nodes must not
    // be looked up after that.
    if (IsDestroyed()) co_return;
    _buttons.Add(Require<Button>(Object(), "SafeArea/PlayGroup/Play").Clicked.Connect([this] { PlayLevelButton(); }));
    _buttons.Add(
        Require<Button>(Object(), "SafeArea/Upper/Settings").Clicked.Connect([this] { SettingsWindowButton(); }));
    _buttons.Add(
        Require<Button>(Object(), "SafeArea/PlayGroup/Explore").Clicked.Connect([this] { ExploreLocationsButton(); }));
    co_await UIWindow::OnWindowOpened();
}

// Looks the buttons up afresh on each call, so no raw pointers are stored in the window. Each path
// must lead to an event button, since Require asks for that type.
std::vector<HomeWindowEventButtonView*> HomeWindow::EventButtons() const {
    std::vector<HomeWindowEventButtonView*> buttons;
    buttons.reserve(_eventButtonPaths.size());
    for (const auto& path : _eventButtonPaths) buttons.push_back(&Require<HomeWindowEventButtonView>(Object(), path));
    return buttons;
}

// The buttons whose features are closed go, in list order, to the locked-look pass.
Task<void> HomeWindow::SetUpEventButtons() {
    const auto buttons = EventButtons();
    std::vector<HomeWindowEventButtonView*> closed;
    for (auto* button : buttons) {
        // Waiting for each button in turn keeps the closed list in template order: if the second
        // and third of three return false, it holds those two in that order. The pointers are
        // valid only while the window lives, hence the check after every wait.
        const bool shown = co_await button->ShowButtonIfNecessary();
        if (IsDestroyed()) co_return;
        if (!shown) closed.push_back(button);
    }
    // Runs for hidden buttons too, and only once every button has settled whether it shows.
    for (auto* button : buttons) button->FocusView();
    if (auto* notices = Object().GetComponent<HomeWindowContentUnlockNotifiersController>())
        notices->TryShowEventNotifiers(closed);
}

// Not a coroutine itself: the refresh is done before the base class's task is returned. The
// awaited ShowButtonIfNecessary round belongs to opening and isn't started from here.
Task<void> HomeWindow::OnWindowFocused() {
    for (auto* button : EventButtons()) button->FocusView();
    GetUserInfoView().UpdateView();
    return UIWindow::OnWindowFocused();
}

// Whether a level may start (lives) is the level flow's to decide.
void HomeWindow::PlayLevelButton() {
    _vibrations->LightFeedback();
    _levelFlow.Get().FirePlayLevelSignal();
}

void HomeWindow::SettingsWindowButton() { Detach(_windows->CreateWindow<SettingsWindow>()); }

void HomeWindowSlides::Load(const TemplateAttributes& attributes) {
    _left = attributes.Required("left");
    _right = attributes.Required("right");
    _play = attributes.Required("play");
    _upper = attributes.Required("upper");
}

// Climbs from the animator to its window and resolves the path from there, so the slide paths are
// relative to the window and not to the animator. The lookup is repeated on every call.
UIElementMoveBetweenTargetsAnimator& HomeWindowSlides::Find(const Component& animator, const std::string& path) {
    auto* window = animator.Object().GetComponentInParent<UIWindow>();
    assert(window && "a home animator stands inside its window");
    return Require<UIElementMoveBetweenTargetsAnimator>(window->Object(), path);
}

void HomeWindowSlidesAnimator::Load(const TemplateAttributes& attributes) {
    WindowOpenCloseFadeAnimator::Load(attributes);
    _slides.Load(attributes);
}

void HomeWindowSlidesAnimator::Construct(TweenRunner& tweens, TopPanelController& topPanel) {
    WindowOpenCloseFadeAnimator::Construct(tweens);
    _topPanel = &topPanel;
}

Task<void> HomeWindowOpenAnimator::PlayAnimationFlow() {
    // The slides are started together and not waited for; the opening counts as done when the
    // window's fade ends, even if a group is still moving.
    for (auto* slide : {&_slides.Left(*this), &_slides.Right(*this), &_slides.Play(*this), &_slides.Upper(*this)})
        Detach(slide->SlideToInitialPosition());
    _topPanel->PlayShowAnimation();
    co_await WindowOpenCloseFadeAnimator::PlayAnimationFlow();
}

void HomeWindowCloseAnimator::Load(const TemplateAttributes& attributes) {
    HomeWindowSlidesAnimator::Load(attributes);
    _userInfoPath = attributes.Required("userInfo");
}

Task<void> HomeWindowCloseAnimator::PlayAnimationFlow() {
    // Input goes off before anything moves, so the groups can't be tapped on their way out.
    SetInteractivity(false);
    _topPanel->PlayHideAnimation();
    auto* window = Object().GetComponentInParent<UIWindow>();
    Detach(Require<UserInfoView>(window->Object(), _userInfoPath).HideView());
    for (auto* slide : {&_slides.Left(*this), &_slides.Right(*this), &_slides.Upper(*this)})
        Detach(slide->SlideToFinalPosition());
    // Only the play group's slide holds back the window's fade. If it takes 0.4 seconds and the
    // left bar 0.6, the fade begins at 0.4 with the bar still moving.
    co_await _slides.Play(*this).SlideToFinalPosition();
    co_await WindowOpenCloseFadeAnimator::PlayAnimationFlow();
}

}  // namespace plumerin
