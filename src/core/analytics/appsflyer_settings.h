// The attribution service's keys. Our own journal needs none, so the packed keys are empty; a provider that talks to
// the service would read them here.
#pragma once

#include "engine/base/record.h"

#include <string>

namespace plumerin {

struct AppsflyerSettings {
    std::string DevKey;
    std::string AppID;
    std::string UWPAppID;
    std::string MacOSAppID;
    bool GetConversionData = false;
    // Never switched on in a build of the game.
    static constexpr bool IsDebug = false;
    PLUMERIN_RECORD(AppsflyerSettings, DevKey, AppID, UWPAppID, MacOSAppID, GetConversionData)
};

}  // namespace plumerin
