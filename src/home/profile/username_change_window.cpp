/*
 * Runs a window with one name field, bound in Construct and followed only between opening and
 * closing. The button and the field's Submitted event lead to the same SubmitButton, which closes
 * the window when UsernameInput accepts the name.
 */
#include "home/profile/username_change_window.h"

#include "engine/gui/button.h"
#include "engine/gui/input_field.h"
#include "engine/scene/component_registry.h"

namespace plumerin {
namespace {

constexpr std::string_view Field = "SafeArea/Popup/Frame/Content/Name";
constexpr std::string_view Caption = "SafeArea/Popup/Frame/Content/Fault";
constexpr std::string_view Submit = "SafeArea/Popup/Frame/Content/Submit";

}  // namespace

void UsernameChangeWindow::Construct(IUserDataHandler& userData, UserDataSettings& settings,
                                     IUsernameHandler& usernames) {
    _input.Bind(Object(), Field, Caption, usernames, userData, settings);
}

// The keyboard's enter submits as the button does.
Task<void> UsernameChangeWindow::OnWindowOpened() {
    _input.Open();
    _connections.Add(Require<Button>(Object(), Submit).Clicked.Connect([this] { SubmitButton(); }));
    _connections.Add(_input.Field().Submitted.Connect([this](const std::string&) { SubmitButton(); }));
    return UIWindow::OnWindowOpened();
}

Task<void> UsernameChangeWindow::OnWindowClosed() {
    _input.Close();
    // Without this a reopened window would submit twice for one press.
    _connections.Clear();
    return UIWindow::OnWindowClosed();
}

void UsernameChangeWindow::SubmitButton() {
    // InnerClose is reached only after the name has been set and saved.
    if (_input.Submit()) InnerClose();
}

}  // namespace plumerin
