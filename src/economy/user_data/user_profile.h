// A profile as leagues and the home screen show it: a name, an avatar and a frame; the player and every league
// opponent have one.
#pragma once

#include "engine/base/record.h"

#include <cstdint>
#include <string>

namespace plumerin {

struct UserProfile {
    // The player's six drawn characters, or "bot-" and an opponent's name; never written, never read back.
    std::string Id;
    std::string Username;
    std::int32_t AvatarID = 0;
    std::int32_t AvatarFrameID = 0;
    PLUMERIN_RECORD(UserProfile, Username, AvatarID, AvatarFrameID)
};

}  // namespace plumerin
