// The chosen avatar frame and the frames the player has unlocked; the settings' Unlocked flags decide which.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/profile/profile_settings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plumerin {

struct UserAvatarFrameSavedInfo {
    // In the order they were unlocked; never shortened.
    std::vector<std::int32_t> UnlockedAvatarsFrames;
    PLUMERIN_RECORD(UserAvatarFrameSavedInfo, UnlockedAvatarsFrames)
};

class IUserAvatarFrameHandler {
public:
    virtual ~IUserAvatarFrameHandler() = default;
    // The chosen frame; the profile record keeps it and sets it when it loads.
    virtual std::int32_t AvatarFrameID() const = 0;
    // No check and no save: the caller saves the profile.
    virtual void ChooseNewAvatarFrame(std::int32_t id) = 0;
    virtual bool IsAvatarFrameUnlocked(std::int32_t id) const = 0;
    // Saves when the frame was not unlocked yet.
    virtual void UnlockAvatarFrameExplicitly(std::int32_t id) = 0;
    // The first entry with that ID, none when the settings do not list it.
    virtual const UserAvatarFrameSetting* GetAvatarFrameSetting(std::int32_t avatarFrameID) const = 0;
};

class UserAvatarFrameHandler final : public InitializableSaveWrapper<UserAvatarFrameSavedInfo>,
                                     public IUserAvatarFrameHandler {
public:
    explicit UserAvatarFrameHandler(std::shared_ptr<UserDataSettings> settings) : _settings(std::move(settings)) {}

    std::int32_t AvatarFrameID() const override { return _avatarFrameId; }
    void ChooseNewAvatarFrame(std::int32_t id) override { _avatarFrameId = id; }
    bool IsAvatarFrameUnlocked(std::int32_t id) const override;
    void UnlockAvatarFrameExplicitly(std::int32_t id) override;
    const UserAvatarFrameSetting* GetAvatarFrameSetting(std::int32_t avatarFrameID) const override;

protected:
    UserAvatarFrameSavedInfo Serialize() override { return _savedInfo; }
    // Frames that the settings now unlock for everyone reach an existing record here, which is then written.
    void OnDeserialize(UserAvatarFrameSavedInfo record) override;
    UserAvatarFrameSavedInfo InitializeInfoIfEmpty() override { return {.UnlockedAvatarsFrames = DefaultUnlocked()}; }

private:
    // In settings order.
    std::vector<std::int32_t> DefaultUnlocked() const;

    std::shared_ptr<UserDataSettings> _settings;
    UserAvatarFrameSavedInfo _savedInfo;
    std::int32_t _avatarFrameId = 0;
};

}  // namespace plumerin
