/*
 * Draws one tip from the settings and writes its two halves to the window's icon and label.
 */
#include "home/loading/loading_tips.h"

#include "engine/base/random.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void ShowRandomTip(SceneObject& window, const TipsSettingRepository& tips, Random& random) {
    // With no tips, the icon and text keep what they already had.
    if (tips.List.empty()) return;
    const auto& tip = random.Pick(std::span<const LoadingTip>(tips.List));
    Require<Image>(window, "SafeArea/Tip/Icon").SetSprite(tip.Icon);
    Require<Label>(window, "SafeArea/Tip/Text").SetText(tip.Text);
}

}  // namespace plumerin
