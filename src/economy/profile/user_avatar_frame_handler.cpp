/*
 * Keeps the list of unlocked frames free of new duplicates by testing each ID before appending it,
 * and saves only when something was added. A new record starts from the frames flagged in the
 * settings, and a loaded one is topped up from the same flags.
 */
#include "economy/profile/user_avatar_frame_handler.h"

#include <algorithm>

namespace plumerin {
namespace {

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

bool UserAvatarFrameHandler::IsAvatarFrameUnlocked(std::int32_t id) const {
    return Contains(_savedInfo.UnlockedAvatarsFrames, id);
}

void UserAvatarFrameHandler::UnlockAvatarFrameExplicitly(std::int32_t id) {
    if (IsAvatarFrameUnlocked(id)) return;
    _savedInfo.UnlockedAvatarsFrames.push_back(id);
    CommitSave().Detach();
}

// Points into the shared settings, not to a copy.
const UserAvatarFrameSetting* UserAvatarFrameHandler::GetAvatarFrameSetting(std::int32_t avatarFrameID) const {
    const auto& frames = _settings->UserAvatarFrameSettings.AvatarFrameSettings;
    const auto found = std::ranges::find(frames, avatarFrameID, &UserAvatarFrameSetting::ID);
    return found == frames.end() ? nullptr : &*found;
}

std::vector<std::int32_t> UserAvatarFrameHandler::DefaultUnlocked() const {
    std::vector<std::int32_t> ids;
    for (const auto& frame : _settings->UserAvatarFrameSettings.AvatarFrameSettings)
        if (frame.Unlocked) ids.push_back(frame.ID);
    return ids;
}

void UserAvatarFrameHandler::OnDeserialize(UserAvatarFrameSavedInfo record) {
    _savedInfo = std::move(record);
    bool added = false;
    // Defaults are only added, at the end: saved 3 with defaults 1 and 3 becomes 3, 1. A frame
    // whose flag was later cleared stays unlocked.
    for (const auto id : DefaultUnlocked()) {
        if (Contains(_savedInfo.UnlockedAvatarsFrames, id)) continue;
        _savedInfo.UnlockedAvatarsFrames.push_back(id);
        added = true;
    }
    if (added) CommitSave().Detach();
}

}  // namespace plumerin
