/*
 * Applies a frame setting to images found by path under a given root. The decorations have their
 * own entry point, which the full version calls last.
 */
#include "home/profile/avatar_frame_look.h"

#include "economy/profile/profile_settings.h"
#include "engine/gui/image.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void ShowFrameDecorations(SceneObject& root, const std::vector<std::string>& decorationPaths,
                          const UserAvatarFrameSetting& setting) {
    const auto& sprites = setting.AdditionalDecorationSprites;
    // Paths set the count, so surplus sprites are ignored. With three paths and one sprite, image
    // 0 shows and images 1 and 2 hide, whatever an earlier setting had put there.
    for (std::size_t i = 0; i < decorationPaths.size(); ++i) {
        auto& decoration = Require<Image>(root, decorationPaths[i]);
        decoration.Object().SetActive(i < sprites.size());
        if (i < sprites.size()) decoration.SetSprite(sprites[i]);
    }
}

void ShowAvatarFrame(SceneObject& root, std::string_view framePath, const std::vector<std::string>& decorationPaths,
                     const UserAvatarFrameSetting& setting, const UserAvatarFrameSettings& frames) {
    auto& frame = Require<Image>(root, framePath);
    frame.Color = setting.Color;
    frame.SetSprite(frames.FrameSprite(setting));
    ShowFrameDecorations(root, decorationPaths, setting);
}

}  // namespace plumerin
