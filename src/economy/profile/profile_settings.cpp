/*
 * Checks the profile settings, throwing at the first fault, and looks up the message for a refused
 * name.
 */
#include "economy/profile/profile_settings.h"

#include "engine/base/text.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace plumerin {
namespace {

[[noreturn]] void Refuse(const std::string& fault) {
    throw std::runtime_error("Settings asset Settings/UserDataSettings.json: " + fault);
}

template <class Entries>
void RefuseRepeatedIds(const Entries& entries, const char* list) {
    std::set<std::int32_t> seen;
    // A failed insertion reveals the repeat: for IDs 1, 2, 1 the third is refused. Entries need
    // not be adjacent.
    for (const auto& entry : entries)
        if (!seen.insert(entry.ID).second) Refuse(Format("{0} lists the ID {1} more than once", list, entry.ID));
}

}  // namespace

// The pointer refers into ValiditySettings, so it must not outlive these settings.
const std::string* UsernameValiditySettings::InvalidityMessage(UsernameInvalidityReasons reason) const {
    const auto found = std::ranges::find(ValiditySettings, reason, &UsernameValiditySetting::Reason);
    return found == ValiditySettings.end() ? nullptr : &found->InvalidityMessage;
}

void ValidateUserDataSettings(const UserDataSettings& settings) {
    const auto& names = settings.UsernameValiditySettings;
    // Equal limits pass and leave exactly one permitted length.
    if (names.MinimumCharacterCount > names.MaximumCharacterCount)
        Refuse("MinimumCharacterCount is above MaximumCharacterCount, so no name could be chosen");
    if (std::ranges::any_of(names.ObsceneWords, [](const std::string& word) { return word.empty(); }))
        Refuse("ObsceneWords holds an empty entry, which every name contains");
    // Each list gets its own set, so an avatar and a frame may share an ID.
    RefuseRepeatedIds(settings.UserAvatarSettings.AvatarSettings, "AvatarSettings");
    RefuseRepeatedIds(settings.UserAvatarFrameSettings.AvatarFrameSettings, "AvatarFrameSettings");
}

}  // namespace plumerin
