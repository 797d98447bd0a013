// The player's profile record and the location-coin balance it keeps, written after every change.
#pragma once

#include "contracts/economy/location_coins.h"
#include "contracts/level/level_data.h"
#include "core/saves/base_save_wrapper.h"
#include "economy/profile/profile_settings.h"
#include "economy/user_data/user_profile.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plumerin {

class IUserAvatarFrameHandler;
class IUserAvatarHandler;
class IUsernameHandler;
class Random;

struct UserDataSavedInfo : UserProfile {
    // A copy of the level index, refreshed on every save; nothing reads it back.
    std::int32_t CurrentLevelIndex = 1;
    float LocationCoins = 0.0f;
    // The name given at first start, kept when the player renames.
    std::string InitialUsername;
    // The one-time offer to choose a name has been made.
    bool UsernamePopupShown = false;
    PLUMERIN_RECORD(UserDataSavedInfo, Username, AvatarID, AvatarFrameID, CurrentLevelIndex, LocationCoins,
                    InitialUsername, UsernamePopupShown)
};

class IUserDataHandler {
public:
    virtual ~IUserDataHandler() = default;
    // The one record, which league rows keep: a saved rename shows in them without a rebuild.
    virtual std::shared_ptr<const ::plumerin::UserDataSavedInfo> UserDataSavedInfo() const = 0;
    virtual void MarkUsernameWindowAsShown() = 0;
    // Copies the live name, avatar and frame into the record and writes it.
    virtual void ExplicitlySaveUserData() = 0;
};

class UserDataHandler final : public InitializableSaveWrapper<::plumerin::UserDataSavedInfo>,
                              public IUserDataHandler,
                              public ILocationCoinsHandler,
                              public IDisposable {
public:
    UserDataHandler(ILevelDataHandler& levels, std::shared_ptr<UserDataSettings> settings, IUserAvatarHandler& avatars,
                    IUserAvatarFrameHandler& frames, IUsernameHandler& usernames, Random& random)
        : _levels(levels),
          _settings(std::move(settings)),
          _avatars(avatars),
          _frames(frames),
          _usernames(usernames),
          _random(random) {}

    std::shared_ptr<const ::plumerin::UserDataSavedInfo> UserDataSavedInfo() const override { return _record; }
    void MarkUsernameWindowAsShown() override;
    void ExplicitlySaveUserData() override { CommitSave().Detach(); }

    float LocationCoins() const override { return _record->LocationCoins; }
    void IncreaseLocationCoins(float amount) override;
    void SpendLocationCoins(float amount) override;
    void ResetLocationCoins() override;
    ScopedConnection LocationCoinsIncreased(std::function<void(float)> handler) override {
        return _coinsIncreased.Connect(std::move(handler));
    }
    ScopedConnection LocationCoinsReset(std::function<void()> handler) override {
        return _coinsReset.Connect(std::move(handler));
    }

    // The last save, when the game shuts down.
    void Dispose() override { ExplicitlySaveUserData(); }

protected:
    ::plumerin::UserDataSavedInfo Serialize() override;
    // Assigned into the one record, then handed to the live name, avatar and frame.
    void OnDeserialize(::plumerin::UserDataSavedInfo record) override;
    // "User" and six drawn characters, the first avatar, frame 0 and the starting location coins.
    ::plumerin::UserDataSavedInfo InitializeInfoIfEmpty() override;

private:
    ILevelDataHandler& _levels;
    std::shared_ptr<UserDataSettings> _settings;
    IUserAvatarHandler& _avatars;
    IUserAvatarFrameHandler& _frames;
    IUsernameHandler& _usernames;
    Random& _random;
    std::shared_ptr<::plumerin::UserDataSavedInfo> _record = std::make_shared<::plumerin::UserDataSavedInfo>();
    Event<float> _coinsIncreased;
    Event<> _coinsReset;
};

}  // namespace plumerin
