// The player's profile: the avatar in its frame, the name with its rules checked as it is typed, and the tabs of
// avatars and frames, where a tap chooses and saves at once. A name is taken only by its submit button.
#pragma once

#include "engine/scene/template.h"
#include "home/profile/username_input.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <vector>

namespace plumerin {

class IUserAvatarFrameHandler;
class IUserAvatarHandler;
class IUserDataHandler;
class IUsernameHandler;
struct UserDataSettings;

class UserInfoWindow final : public UIWindow {
public:
    // Also `decorations`: the paths of the frame's extra images.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<UserInfoWindow>(); }
    void Construct(IUserDataHandler& userData, UserDataSettings& settings, IUserAvatarHandler& avatars,
                   IUserAvatarFrameHandler& frames, IUsernameHandler& usernames);

    // The window stays open whether the name was taken or refused.
    void SubmitButton();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    void DrawAvatar();
    // A frame the settings do not list keeps the look it has.
    void DrawFrame();

    std::vector<std::string> _decorationPaths;
    UserDataSettings* _settings = nullptr;
    IUserAvatarHandler* _avatars = nullptr;
    IUserAvatarFrameHandler* _frames = nullptr;
    UsernameInput _input;
    ConnectionGroup _connections;
};

}  // namespace plumerin
