// An on/off setting kept in the stored preferences as "true" or "false"; unset reads as on.
#pragma once

#include "engine/base/event.h"

#include <string>

namespace plumerin {

class Preferences;

class SaveableSettingStateHandler {
public:
    static constexpr bool DefaultValue = true;

    explicit SaveableSettingStateHandler(Preferences& preferences) : _preferences(preferences) {}
    virtual ~SaveableSettingStateHandler() = default;

    virtual std::string SaveKey() const { return {}; }
    bool IsSettingOn() { return GetValue(); }
    // A missing or blank value is stored as on first; then only the exact text "true" is on.
    bool GetValue();
    void SetValue(bool on);

    Event<bool> Changed;

private:
    Preferences& _preferences;
};

class SoundsAvailabilityHandler final : public SaveableSettingStateHandler {
public:
    using SaveableSettingStateHandler::SaveableSettingStateHandler;
    std::string SaveKey() const override { return "are_sounds_on"; }
};

}  // namespace plumerin
