/*
 * Works out which avatars the player's level has opened and which of those the player has not been
 * shown. Availability comes from the settings list and the current level index at each call; the
 * unseen list is the available one minus the saved seen IDs, and marking appends that difference
 * to the save. No unlock is stored, so a changed level takes effect at the next call.
 */
#include "economy/profile/user_avatar_handler.h"

#include "economy/profile/current_level.h"

#include <algorithm>

namespace plumerin {

const UserAvatarSetting* UserAvatarHandler::Find(std::int32_t avatarID) const {
    const auto& avatars = _settings->UserAvatarSettings.AvatarSettings;
    const auto found = std::ranges::find(avatars, avatarID, &UserAvatarSetting::ID);
    return found == avatars.end() ? nullptr : &*found;
}

bool UserAvatarHandler::IsAvatarAvailable(std::int32_t avatarID) const {
    const auto* avatar = Find(avatarID);
    // The bound is inclusive: with UnlockLevel 5, a level index of 5 opens the avatar and 4 does
    // not. An unlisted ID is unavailable.
    return avatar && CurrentLevelIndex(_levels) >= avatar->UnlockLevel;
}

std::vector<std::int32_t> UserAvatarHandler::GetAllAvailableAvatarIDs() const {
    std::vector<std::int32_t> ids;
    for (const auto& avatar : _settings->UserAvatarSettings.AvatarSettings)
        if (IsAvatarAvailable(avatar.ID)) ids.push_back(avatar.ID);
    return ids;
}

std::vector<std::int32_t> UserAvatarHandler::GetAllUnseenAvatarIDs() const {
    auto ids = GetAllAvailableAvatarIDs();
    const auto& seen = _savedInfo.SeenAvatars;
    std::erase_if(ids, [&seen](std::int32_t id) { return std::ranges::find(seen, id) != seen.end(); });
    return ids;
}

void UserAvatarHandler::MarkAllAvatarsAsSeen(bool withSave) {
    // Taken before the insert, so only IDs missing from SeenAvatars are appended and a second call
    // at the same level adds nothing.
    const auto unseen = GetAllUnseenAvatarIDs();
    _savedInfo.SeenAvatars.insert(_savedInfo.SeenAvatars.end(), unseen.begin(), unseen.end());
    if (withSave && !unseen.empty()) CommitSave().Detach();
}

void UserAvatarHandler::SetWindowSeenAfterNewAvatars(bool seen) {
    _savedInfo.SeenWindowAfterNewAvatars = seen;
    CommitSave().Detach();
}

const std::string* UserAvatarHandler::GetAvatarSprite(std::int32_t avatarID) const {
    const auto* avatar = Find(avatarID);
    return avatar ? &avatar->Sprite : nullptr;
}

UserAvatarSavedInfo UserAvatarHandler::InitializeInfoIfEmpty() {
    return {.SeenWindowAfterNewAvatars = true, .SeenAvatars = GetAllAvailableAvatarIDs()};
}

}  // namespace plumerin
