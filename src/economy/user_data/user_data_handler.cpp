/*
 * Keeps the saved profile in step with the live name, avatar and frame services. Loading pushes
 * the record's values into them and saving pulls their current values back, so a change made in a
 * service reaches the record at the next save. The coin balance lives in the record alone.
 */
#include "economy/user_data/user_data_handler.h"

#include "core/sessions/date_infos.h"
#include "economy/profile/current_level.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"

#include <algorithm>

namespace plumerin {

void UserDataHandler::MarkUsernameWindowAsShown() {
    _record->UsernamePopupShown = true;
    CommitSave().Detach();
}

void UserDataHandler::IncreaseLocationCoins(float amount) {
    _record->LocationCoins += amount;
    // Handlers get the new balance, not the amount added: 30 coins and 5 more raise 35.
    _coinsIncreased.Raise(_record->LocationCoins);
    CommitSave().Detach();
}

void UserDataHandler::SpendLocationCoins(float amount) {
    // Spending more than the balance leaves zero and reports nothing: 3 coins less 5 gives 0. A
    // caller that must know compares with LocationCoins first.
    _record->LocationCoins = std::max(0.0f, _record->LocationCoins - amount);
    CommitSave().Detach();
}

void UserDataHandler::ResetLocationCoins() {
    _record->LocationCoins = 0.0f;
    _coinsReset.Raise();
    CommitSave().Detach();
}

::plumerin::UserDataSavedInfo UserDataHandler::Serialize() {
    _record->CurrentLevelIndex = CurrentLevelIndex(_levels);
    _record->Username = _usernames.CurrentUsername();
    _record->AvatarID = _avatars.AvatarID();
    _record->AvatarFrameID = _frames.AvatarFrameID();
    return *_record;
}

void UserDataHandler::OnDeserialize(::plumerin::UserDataSavedInfo record) {
    *_record = std::move(record);
    // Without this hand-over the next Serialize would overwrite the loaded values with whatever
    // the services held before.
    _usernames.SetCurrentUsername(_record->Username);
    _avatars.ChooseNewAvatar(_record->AvatarID);
    _frames.ChooseNewAvatarFrame(_record->AvatarFrameID);
}

::plumerin::UserDataSavedInfo UserDataHandler::InitializeInfoIfEmpty() {
    const auto& avatars = _settings->UserAvatarSettings.AvatarSettings;
    const auto id = NumberGenerators::RandomIDGenerator(_random, 6);
    const auto name = "User" + id;
    ::plumerin::UserDataSavedInfo record;
    record.Id = id;
    record.Username = name;
    record.AvatarID = avatars.empty() ? 0 : avatars.front().ID;
    record.AvatarFrameID = 0;
    record.CurrentLevelIndex = CurrentLevelIndex(_levels);
    record.LocationCoins = static_cast<float>(_settings->StartingLocationCoins);
    // Serialize never touches this field, so it outlasts later renames.
    record.InitialUsername = name;
    record.UsernamePopupShown = false;
    return record;
}

}  // namespace plumerin
