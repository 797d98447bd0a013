// The small window that only asks for a name: the new-avatar pop-up offers it once, to a player who still has the
// name given at first start.
#pragma once

#include "home/profile/username_input.h"
#include "ui/windows/ui_window.h"

namespace plumerin {

class IUserDataHandler;
class IUsernameHandler;
struct UserDataSettings;

class UsernameChangeWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<UsernameChangeWindow>(); }
    void Construct(IUserDataHandler& userData, UserDataSettings& settings, IUsernameHandler& usernames);

    // A taken name closes the window; a refused one stays for another try.
    void SubmitButton();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    UsernameInput _input;
    ConnectionGroup _connections;
};

}  // namespace plumerin
