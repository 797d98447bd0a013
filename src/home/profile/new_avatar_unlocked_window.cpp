/*
 * Shows an unseen avatar, flies it to the home portrait and closes the window. The timed exit and
 * the background's tap both end in FlyAndClose; they share a cancellation source, which stops the
 * delay, and a flag that lets the exit play once. Around the window, the sequence action waits for
 * the close, marks the avatars as seen and then decides whether to offer a username.
 */
#include "home/profile/new_avatar_unlocked_window.h"

#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/async/scheduler.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"
#include "home/home_window/home_window.h"
#include "home/profile/username_change_window.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

constexpr std::string_view Background = "SafeArea/Background";
constexpr std::string_view AvatarView = "SafeArea/Avatar";
constexpr std::string_view AvatarImage = "SafeArea/Avatar/Picture/Image";
constexpr std::string_view Ribbon = "SafeArea/Ribbon";
constexpr std::string_view Animator = "SafeArea";

}  // namespace

void NewAvatarAnimator::Load(const TemplateAttributes& attributes) {
    _glowPath = attributes.Required("glow");
    _avatarPath = attributes.Required("avatar");
    _scale = attributes.Float("scale", _scale);
    _duration = attributes.Float("duration", _duration);
}

void NewAvatarAnimator::SetTrigger(std::string_view trigger) {
    if (trigger != "Disappear") return;
    auto& glow = Require<CanvasGroup>(Object(), _glowPath);
    // Both fade callbacks test this handle, so a glow destroyed in mid-fade is neither read nor
    // written.
    const Handle<Component> held(&glow);
    _tweens
        ->Fade([held] { return held ? static_cast<CanvasGroup&>(*held).Alpha : 0.0f; },
               [held](const float& alpha) {
                   if (held) static_cast<CanvasGroup&>(*held).Alpha = alpha;
               },
               0.0f, _duration)
        .SetTarget(glow);
    // Runs alongside the fade for the same duration; SetTrigger returns without waiting for
    // either.
    _tweens->Scale(RequireNode(Object(), _avatarPath), _scale, _duration).SetEase(Ease::InOutQuad);
}

void NewAvatarUnlockedWindow::Construct(UIHandler& windows, UserDataSettings& settings, IUserAvatarHandler& avatars,
                                        TweenRunner& tweens, FrameScheduler& scheduler) {
    _windows = &windows;
    _settings = &settings;
    _avatars = &avatars;
    _tweens = &tweens;
    _scheduler = &scheduler;
}

// Of several avatars opened at once only the last in settings order shows; the action marks them all as seen.
Task<void> NewAvatarUnlockedWindow::OnWindowOpened() {
    const auto unseen = _avatars->GetAllUnseenAvatarIDs();
    // With nothing unseen, the sprite of ID 0 is asked for; a null result leaves the image as the
    // template made it.
    if (const auto* sprite = _avatars->GetAvatarSprite(unseen.empty() ? 0 : unseen.back()))
        Require<Image>(Object(), AvatarImage).SetSprite(*sprite);
    _background = Require<Button>(Object(), Background).Clicked.Connect([this] { CloseWindow(); });
    // The source must exist before the delay starts, as the delay takes its token from it and both
    // closing paths cancel through it.
    _autoClose.emplace();
    Detach(CloseAfterDelay(_autoClose->Token()));
    return UIWindow::OnWindowOpened();
}

// Cancelling here covers a window closed by some other way while the delay still runs, which would
// otherwise start the flight afterwards.
Task<void> NewAvatarUnlockedWindow::OnWindowClosed() {
    _background.Disconnect();
    if (_autoClose) _autoClose->Cancel();
    return UIWindow::OnWindowClosed();
}

// A cancelled wait ends here without a word.
Task<void> NewAvatarUnlockedWindow::CloseAfterDelay(CancellationToken token) {
    co_await _scheduler->Delay(_settings->UserAvatarSettings.NewAvatarWindowCloseDelay, token);
    co_await FlyAndClose();
}

// If the delay has already run out, cancelling changes nothing and the _leaving flag makes this
// second FlyAndClose end at once.
void NewAvatarUnlockedWindow::CloseWindow() {
    if (_autoClose) _autoClose->Cancel();
    Detach(FlyAndClose());
}

std::optional<glm::vec3> NewAvatarUnlockedWindow::HomePortraitPlace() const {
    std::shared_ptr<HomeWindow> home;
    if (!_windows->WindowExists(home) || !home->IsOpen()) return std::nullopt;
    // The canvas is refreshed first because the calculation below rests on the avatar's current
    // rect.
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
    auto& avatar = Require<RectTransform>(Object(), AvatarView);
    const glm::vec3 local = avatar.GetTransform().LocalPosition();
    // Where the layout alone puts the avatar, less its own offset; the portrait's centre is then one offset away.
    const glm::vec2 laidOut = avatar.Rect().Center() - glm::vec2(local);
    const glm::vec3 target = home->GetUserInfoView().GetAvatarImagePosition();
    // With a rect centre of (100, 300) and a local offset of (0, 20), the layout's own place is
    // (100, 280). A portrait at (40, 700) then gives (-60, 420), which added to that place lands
    // on the portrait. Depth stays as it was.
    return glm::vec3(glm::vec2(target) - laidOut, local.z);
}

Task<void> NewAvatarUnlockedWindow::FlyAndClose() {
    if (std::exchange(_leaving, true)) co_return;
    Require<Button>(Object(), Background).SetInteractable(false);
    RequireNode(Object(), Ribbon).SetActive(false);
    Require<NewAvatarAnimator>(Object(), Animator).SetTrigger("Disappear");
    // Without an open home window there is no flight to wait for, so the window closes straight
    // away, even though the fade has only just begun.
    if (const auto place = HomePortraitPlace()) {
        auto flight =
            _tweens->Move(RequireNode(Object(), AvatarView), *place, _settings->UserAvatarSettings.AvatarFlyUpDuration);
        co_await flight.Wait(DestroyToken());
    }
    InnerClose();
}

bool OpenNewAvatarUnlockedWindowActionByPriority::CanBeTriggered() { return !_avatars.GetAllUnseenAvatarIDs().empty(); }

// The badge of the home portrait shows from the notice until the player opens the profile.
Task<void> OpenNewAvatarUnlockedWindowActionByPriority::TriggerAction(bool) {
    const auto window = co_await _windows.CreateWindow<NewAvatarUnlockedWindow>();
    _avatars.SetWindowSeenAfterNewAvatars(false);
    co_await window->AwaitWindowClosed();
    // This has to come after the opening, where the window picks its sprite from the unseen list.
    _avatars.MarkAllAvatarsAsSeen(true);
    co_await OfferUsername();
}

// The offer is made once, whatever the player does with it; a player who has renamed already is not asked.
Task<void> OpenNewAvatarUnlockedWindowActionByPriority::OfferUsername() {
    const auto record = _userData.UserDataSavedInfo();
    if (record->UsernamePopupShown) co_return;
    // Marked before the rename check and before the window opens, so a player who has already
    // renamed, or who leaves with the window still open, counts as asked too.
    _userData.MarkUsernameWindowAsShown();
    if (record->InitialUsername != record->Username) co_return;
    const auto window = co_await _windows.CreateWindow<UsernameChangeWindow>();
    co_await window->AwaitWindowClosed();
}

}  // namespace plumerin
