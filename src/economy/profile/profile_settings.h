// The profile's settings: the name rules and their messages, the avatars with their unlock levels, the frames.
#pragma once

#include "board/tiles/tile_color_config.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

// Unknown also stands for a valid name.
PLUMERIN_ENUM(UsernameInvalidityReasons, int, Unknown = 0, ContainsTooManyCharacters = 1, OnlySpacesEntered = 2,
              ContainsForbiddenLexicon = 3, ContainsTooFewCharacters = 4)

struct UsernameValiditySetting {
    UsernameInvalidityReasons Reason = UsernameInvalidityReasons::Unknown;
    std::string InvalidityMessage;
    PLUMERIN_RECORD(UsernameValiditySetting, Reason, InvalidityMessage)
};

struct UsernameValiditySettings {
    // In UTF-16 code units, as the name field counts them.
    std::int32_t MinimumCharacterCount = 3;
    std::int32_t MaximumCharacterCount = 10;
    // Matched as written, letter case included.
    std::vector<std::string> ObsceneWords;
    // One message per reason.
    std::vector<UsernameValiditySetting> ValiditySettings;
    PLUMERIN_RECORD(UsernameValiditySettings, MinimumCharacterCount, MaximumCharacterCount, ObsceneWords,
                    ValiditySettings)

    // The first message for the reason, none when the settings have none.
    const std::string* InvalidityMessage(UsernameInvalidityReasons reason) const;
};

struct UserAvatarSetting {
    std::int32_t ID = 0;
    std::int32_t UnlockLevel = 0;
    // An atlas sprite.
    std::string Sprite;
    PLUMERIN_RECORD(UserAvatarSetting, ID, UnlockLevel, Sprite)
};

struct UserAvatarSettings {
    float AvatarFlyUpDuration = 2.0f;
    float NewAvatarWindowCloseDelay = 1.5f;
    // In display order; the first is a new profile's avatar.
    std::vector<UserAvatarSetting> AvatarSettings;
    PLUMERIN_RECORD(UserAvatarSettings, AvatarFlyUpDuration, NewAvatarWindowCloseDelay, AvatarSettings)
};

PLUMERIN_ENUM(CustomAvatarFrameTypes, int, Unknown = 0, BattlePass = 1)

struct UserAvatarFrameSetting {
    std::int32_t ID = 0;
    // Unlocked for every player; nothing else unlocks a frame.
    bool Unlocked = true;
    // Battle-pass frames are listed only while the battle pass is available.
    CustomAvatarFrameTypes CustomAvatarFrameType = CustomAvatarFrameTypes::Unknown;
    // Atlas sprites; none draws the default frame.
    std::optional<std::string> CustomSprite;
    std::vector<std::string> AdditionalDecorationSprites;
    // The tint of the frame image.
    glm::vec4 Color{1.0f};
    // Shown on a locked frame's cell.
    std::string UnlockText;
    PLUMERIN_RECORD(UserAvatarFrameSetting, ID, Unlocked, CustomAvatarFrameType, CustomSprite,
                    AdditionalDecorationSprites, Color, UnlockText)
    PLUMERIN_RECORD_CONVERTER(Color, HexColorJson)
};

struct UserAvatarFrameSettings {
    std::string DefaultSprite;
    // In display order.
    std::vector<UserAvatarFrameSetting> AvatarFrameSettings;
    PLUMERIN_RECORD(UserAvatarFrameSettings, DefaultSprite, AvatarFrameSettings)

    // The entry's own sprite, else the default one.
    const std::string& FrameSprite(const UserAvatarFrameSetting& setting) const {
        return setting.CustomSprite ? *setting.CustomSprite : DefaultSprite;
    }
};

struct UserDataSettings {
    // The location coins of a new profile.
    std::int32_t StartingLocationCoins = 0;
    plumerin::UsernameValiditySettings UsernameValiditySettings;
    plumerin::UserAvatarSettings UserAvatarSettings;
    plumerin::UserAvatarFrameSettings UserAvatarFrameSettings;
    PLUMERIN_RECORD(UserDataSettings, StartingLocationCoins, UsernameValiditySettings, UserAvatarSettings,
                    UserAvatarFrameSettings)
};

// Throws std::runtime_error naming the settings file and the fault: an avatar or frame ID listed twice, an empty
// forbidden word (it would refuse every name), a minimum length above the maximum.
void ValidateUserDataSettings(const UserDataSettings& settings);

}  // namespace plumerin
