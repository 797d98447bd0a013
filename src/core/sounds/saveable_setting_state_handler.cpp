/*
 * Keeps one on/off setting as text in the preferences, under the key the derived class supplies.
 */
#include "core/sounds/saveable_setting_state_handler.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/preferences.h"

namespace plumerin {

bool SaveableSettingStateHandler::GetValue() {
    // The first read of an unset value therefore writes to the preferences and raises Changed.
    if (TrimAscii(_preferences.GetString(SaveKey())).empty()) SetValue(DefaultValue);
    return _preferences.GetString(SaveKey()) == "true";
}

void SaveableSettingStateHandler::SetValue(bool on) {
    _preferences.SetString(SaveKey(), LowerBoolText(on));
    if (auto saved = _preferences.Save(); !saved.Ok()) LogWarning(saved.Error());
    Changed.Raise(on);
}

}  // namespace plumerin
