/*
 * Registers the profile's services with the container, each as a single instance behind its
 * interface.
 */
#include "economy/user_data/user_data_installer.h"

#include "core/configs/settings_asset.h"
#include "economy/profile/user_avatar_frame_handler.h"
#include "economy/profile/user_avatar_handler.h"
#include "economy/profile/username_handler.h"
#include "economy/user_data/user_data_handler.h"

namespace plumerin {

void UserDataInstaller::InstallBindings(Container& container) {
    container.Bind<UserDataSettings>()
        .FromMethod([](Container& owner) {
            auto settings = LoadSettingsAsset<UserDataSettings>(owner.Resolve<AssetStore>(), "UserDataSettings");
            // Checked inside the factory, so no service receives settings that skipped validation.
            ValidateUserDataSettings(*settings);
            return settings;
        })
        .AsSingle();
    // The three types are bound together to share one handler; separate bindings would split the
    // coins and the profile over different records.
    container.Bind<IUserDataHandler, ILocationCoinsHandler, UserDataHandler>().To<UserDataHandler>().AsSingle();
    container.Bind<IUsernameHandler>().To<UsernameHandler>().AsSingle();
    container.Bind<IUserAvatarHandler>().To<UserAvatarHandler>().AsSingle();
    container.Bind<IUserAvatarFrameHandler>().To<UserAvatarFrameHandler>().AsSingle();
}

}  // namespace plumerin
