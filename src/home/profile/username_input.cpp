/*
 * Ties an input field and a caption to the username rules. Bind must come first, as the other
 * methods use its pointers without a check; Open then starts the live checking and Close ends it.
 * Submit checks the text again by itself, so its result does not depend on what the caption shows.
 */
#include "home/profile/username_input.h"

#include "economy/profile/profile_settings.h"
#include "economy/profile/username_handler.h"
#include "economy/user_data/user_data_handler.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void UsernameInput::Bind(SceneObject& root, std::string_view field, std::string_view caption,
                         IUsernameHandler& usernames, IUserDataHandler& userData, UserDataSettings& settings) {
    _field = &Require<InputField>(root, field);
    _caption = &Require<Label>(root, caption);
    _usernames = &usernames;
    _userData = &userData;
    _settings = &settings;
}

const std::string& UsernameInput::SavedName() const { return _userData->UserDataSavedInfo()->Username; }

void UsernameInput::Open() {
    _caption->SetText("");
    // A negative limit becomes 0; cast as it is, -1 would turn into the largest size_t.
    _field->Limit = static_cast<std::size_t>(std::max(0, _settings->UsernameValiditySettings.MaximumCharacterCount));
    _field->SetText(SavedName());
    // Connected after SetText, so filling in the saved name does not run ShowValidity.
    _changed = _field->Changed.Connect([this](const std::string& text) { ShowValidity(text); });
}

// A reason without a message keeps the caption as it was.
void UsernameInput::ShowValidity(const std::string& text) {
    const auto validation = _usernames->TryVerifyChosenUsername(text);
    if (validation.ValidityVerified) {
        _caption->SetText("");
        return;
    }
    if (const auto* message = _settings->UsernameValiditySettings.InvalidityMessage(validation.InvalidityReason))
        _caption->SetText(*message);
}

bool UsernameInput::Submit() {
    const std::string text = _field->Text();
    if (!_usernames->TryVerifyChosenUsername(text).ValidityVerified) {
        _field->SetText(SavedName());
        return false;
    }
    // The name is set first, so that the save comes after the change.
    _usernames->SetCurrentUsername(text);
    _userData->ExplicitlySaveUserData();
    return true;
}

}  // namespace plumerin
