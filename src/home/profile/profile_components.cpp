/*
 * Ties the classes of the profile's windows, tabs and cells to the names that templates use for
 * them. The strings are separate from the class names, so renaming a class alone leaves the
 * templates working, while changing a string means changing the templates as well.
 */
#include "home/profile/profile_components.h"

#include "engine/scene/component_registry.h"
#include "home/profile/new_avatar_unlocked_window.h"
#include "home/profile/user_info_tabs.h"
#include "home/profile/user_info_window.h"
#include "home/profile/username_change_window.h"

namespace plumerin {

void RegisterProfileComponents(ComponentRegistry& registry) {
    registry.Register<NewAvatarUnlockedWindow>("NewAvatarUnlockedWindow");
    // NewAvatarUnlockedWindow requires this component on its "SafeArea" object when it leaves.
    registry.Register<NewAvatarAnimator>("NewAvatarAnimator");
    registry.Register<UserInfoWindow>("UserInfoWindow");
    registry.Register<UserInfoWindowTabsController>("UserInfoWindowTabsController");
    registry.Register<UserInfoWindowTabButton>("UserInfoWindowTabButton");
    registry.Register<UserInfoWindowAvatarsTabView>("UserInfoWindowAvatarsTabView");
    registry.Register<UserInfoWindowAvatarFramesTabView>("UserInfoWindowAvatarFramesTabView");
    registry.Register<UserAvatarCellView>("UserAvatarCellView");
    registry.Register<UserAvatarFrameCellView>("UserAvatarFrameCellView");
    registry.Register<UsernameChangeWindow>("UsernameChangeWindow");
}

}  // namespace plumerin
