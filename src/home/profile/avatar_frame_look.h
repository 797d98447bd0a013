// How a chosen frame is drawn wherever the player's portrait shows: its sprite with its tint, and its extra
// decorations over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

class SceneObject;
struct UserAvatarFrameSetting;
struct UserAvatarFrameSettings;

// Decoration i takes the setting's sprite i and shows; those past the setting's list hide.
void ShowFrameDecorations(SceneObject& root, const std::vector<std::string>& decorationPaths,
                          const UserAvatarFrameSetting& setting);
// The frame image takes the tint and the setting's own sprite, or the default one; then the decorations.
void ShowAvatarFrame(SceneObject& root, std::string_view framePath, const std::vector<std::string>& decorationPaths,
                     const UserAvatarFrameSetting& setting, const UserAvatarFrameSettings& frames);

}  // namespace plumerin
