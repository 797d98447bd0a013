/*
 * Shows the profile window: a portrait, a name field and the two tabs. Construct must run before
 * opening, since it stores the handlers and binds the name input. While the window is open, a
 * choice in either tab redraws the portrait, and the submit button and the field's own Submitted
 * event both go to SubmitButton. Closing drops these connections, so each opening starts with a
 * single set.
 */
#include "home/profile/user_info_window.h"

#include "economy/profile/profile_settings.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/input_field.h"
#include "engine/scene/component_registry.h"
#include "home/profile/avatar_frame_look.h"
#include "home/profile/user_info_tabs.h"

namespace plumerin {
namespace {

constexpr std::string_view Field = "SafeArea/Popup/Frame/Content/Name";
constexpr std::string_view Caption = "SafeArea/Popup/Frame/Content/Fault";
constexpr std::string_view Submit = "SafeArea/Popup/Frame/Content/Submit";
constexpr std::string_view Avatar = "SafeArea/Popup/Frame/Content/Portrait/Avatar";
constexpr std::string_view Frame = "SafeArea/Popup/Frame/Content/Portrait/Frame";
constexpr std::string_view AvatarsTab = "SafeArea/Popup/Frame/Content/Tabs/Views/Avatars";
constexpr std::string_view FramesTab = "SafeArea/Popup/Frame/Content/Tabs/Views/Frames";

}  // namespace

void UserInfoWindow::Load(const TemplateAttributes& attributes) {
    // The base window reads attributes of its own, so its Load has to be called from here.
    UIWindow::Load(attributes);
    _decorationPaths = attributes.Paths("decorations");
}

void UserInfoWindow::Construct(IUserDataHandler& userData, UserDataSettings& settings, IUserAvatarHandler& avatars,
                               IUserAvatarFrameHandler& frames, IUsernameHandler& usernames) {
    _settings = &settings;
    _avatars = &avatars;
    _frames = &frames;
    _input.Bind(Object(), Field, Caption, usernames, userData, settings);
}

// Opening clears the new-avatar badge of the home screen, whether or not an avatar is new.
Task<void> UserInfoWindow::OnWindowOpened() {
    _avatars->SetWindowSeenAfterNewAvatars(true);
    _input.Open();
    DrawAvatar();
    DrawFrame();
    // The ID is ignored: the drawing reads the current choice from the handlers, which the tab has
    // already told by the time it raises TabCellClicked.
    const auto redraw = [this](std::int32_t) {
        DrawAvatar();
        DrawFrame();
    };
    _connections.Add(Require<UserInfoWindowAvatarsTabView>(Object(), AvatarsTab).TabCellClicked.Connect(redraw));
    _connections.Add(Require<UserInfoWindowAvatarFramesTabView>(Object(), FramesTab).TabCellClicked.Connect(redraw));
    _connections.Add(Require<Button>(Object(), Submit).Clicked.Connect([this] { SubmitButton(); }));
    _connections.Add(_input.Field().Submitted.Connect([this](const std::string&) { SubmitButton(); }));
    return UIWindow::OnWindowOpened();
}

Task<void> UserInfoWindow::OnWindowClosed() {
    _input.Close();
    _connections.Clear();
    return UIWindow::OnWindowClosed();
}

// Submit's result is not needed here: a refused name has already been replaced in the field by the
// saved one.
void UserInfoWindow::SubmitButton() { _input.Submit(); }

void UserInfoWindow::DrawAvatar() {
    // An avatar without a sprite leaves the picture as it was.
    if (const auto* sprite = _avatars->GetAvatarSprite(_avatars->AvatarID()))
        Require<Image>(Object(), Avatar).SetSprite(*sprite);
}

void UserInfoWindow::DrawFrame() {
    const auto* setting = _frames->GetAvatarFrameSetting(_frames->AvatarFrameID());
    if (!setting) return;
    ShowAvatarFrame(Object(), Frame, _decorationPaths, *setting, _settings->UserAvatarFrameSettings);
}

}  // namespace plumerin
