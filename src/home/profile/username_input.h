// The name field of the profile windows: while the player types it says why the name would be refused, and a
// submitted name is taken only when the rules accept it.
#pragma once

#include "engine/base/event.h"

#include <string>
#include <string_view>

namespace plumerin {

class IUserDataHandler;
class IUsernameHandler;
class InputField;
class Label;
class SceneObject;
struct UserDataSettings;

class UsernameInput {
public:
    // `field` and `caption`: the paths, inside `root`, of the input field and of the caption of the fault.
    void Bind(SceneObject& root, std::string_view field, std::string_view caption, IUsernameHandler& usernames,
              IUserDataHandler& userData, UserDataSettings& settings);
    // Starts from the saved name with an empty caption, then follows every change of the text.
    void Open();
    void Close() { _changed.Disconnect(); }
    // A valid name becomes the player's and is saved (true); any other puts the saved name back and saves nothing.
    bool Submit();
    InputField& Field() const { return *_field; }

private:
    void ShowValidity(const std::string& text);
    const std::string& SavedName() const;

    InputField* _field = nullptr;
    Label* _caption = nullptr;
    IUsernameHandler* _usernames = nullptr;
    IUserDataHandler* _userData = nullptr;
    UserDataSettings* _settings = nullptr;
    ScopedConnection _changed;
};

}  // namespace plumerin
