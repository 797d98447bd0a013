// The chosen avatar, which avatars the player's level has unlocked, and which of them the player has been shown.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/profile/profile_settings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class ILevelDataHandler;

struct UserAvatarSavedInfo {
    // False while the home screen's user block shows its new-avatar badge.
    bool SeenWindowAfterNewAvatars = false;
    // The avatars the player has been shown as unlocked.
    std::vector<std::int32_t> SeenAvatars;
    PLUMERIN_RECORD(UserAvatarSavedInfo, SeenWindowAfterNewAvatars, SeenAvatars)
};

class IUserAvatarHandler {
public:
    virtual ~IUserAvatarHandler() = default;
    // The chosen avatar; the profile record keeps it and sets it when it loads.
    virtual std::int32_t AvatarID() const = 0;
    virtual const UserAvatarSavedInfo& SavedInfo() const = 0;
    // No check and no save: the caller saves the profile.
    virtual void ChooseNewAvatar(std::int32_t id) = 0;
    // Listed, and its unlock level reached.
    virtual bool IsAvatarAvailable(std::int32_t avatarID) const = 0;
    // In settings order.
    virtual std::vector<std::int32_t> GetAllAvailableAvatarIDs() const = 0;
    virtual std::vector<std::int32_t> GetAllUnseenAvatarIDs() const = 0;
    // Saves only when asked to and something was added.
    virtual void MarkAllAvatarsAsSeen(bool withSave) = 0;
    virtual void SetWindowSeenAfterNewAvatars(bool seen) = 0;
    // The first entry's sprite; none for an ID the settings do not list.
    virtual const std::string* GetAvatarSprite(std::int32_t avatarID) const = 0;
};

class UserAvatarHandler final : public InitializableSaveWrapper<UserAvatarSavedInfo>, public IUserAvatarHandler {
public:
    UserAvatarHandler(ILevelDataHandler& levels, std::shared_ptr<UserDataSettings> settings)
        : _levels(levels), _settings(std::move(settings)) {}

    std::int32_t AvatarID() const override { return _avatarId; }
    const UserAvatarSavedInfo& SavedInfo() const override { return _savedInfo; }
    void ChooseNewAvatar(std::int32_t id) override { _avatarId = id; }
    bool IsAvatarAvailable(std::int32_t avatarID) const override;
    std::vector<std::int32_t> GetAllAvailableAvatarIDs() const override;
    std::vector<std::int32_t> GetAllUnseenAvatarIDs() const override;
    void MarkAllAvatarsAsSeen(bool withSave) override;
    void SetWindowSeenAfterNewAvatars(bool seen) override;
    const std::string* GetAvatarSprite(std::int32_t avatarID) const override;

protected:
    UserAvatarSavedInfo Serialize() override { return _savedInfo; }
    void OnDeserialize(UserAvatarSavedInfo record) override { _savedInfo = std::move(record); }
    // The avatars open at first start count as seen, so they never show as new.
    UserAvatarSavedInfo InitializeInfoIfEmpty() override;

private:
    const UserAvatarSetting* Find(std::int32_t avatarID) const;

    ILevelDataHandler& _levels;
    std::shared_ptr<UserDataSettings> _settings;
    UserAvatarSavedInfo _savedInfo;
    std::int32_t _avatarId = 0;
};

}  // namespace plumerin
