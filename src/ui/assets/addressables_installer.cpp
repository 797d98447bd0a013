/*
 * Tells the container how to build the asset layer, each binding a single instance and each class
 * reachable by its interface or its own type.
 */
#include "ui/assets/addressables_installer.h"

#include "core/configs/settings_asset.h"
#include "ui/assets/addressables_service.h"
#include "ui/assets/assets_loader.h"
#include "ui/scenes/scene_loader.h"

namespace plumerin {

void AddressablesInstaller::InstallBindings(Container& container) {
    // Limited to the two classes that take the settings in their constructors; another class
    // asking for them is not served by this binding.
    container.Bind<AddressablesAssetsSettings>()
        .FromMethod([](Container& owner) {
            return LoadSettingsAsset<AddressablesAssetsSettings>(owner.Resolve<AssetStore>(),
                                                                 "AddressablesAssetsSettings");
        })
        .AsSingle()
        .WhenInjectedInto<AssetsLoader, AddressablesService>();
    // Built without waiting for a request, because its constructor installs the address hooks on
    // the content system.
    container.Bind<IAddressablesService, AddressablesService>().To<AddressablesService>().AsSingle().NonLazy();
    container.Bind<IAssetsLoader, AssetsLoader>().To<AssetsLoader>().AsSingle();
    container.Bind<IAddressableDataContainer, AddressableDataContainer>().To<AddressableDataContainer>().AsSingle();
    container.Bind<ISceneLoader, SceneLoader>().To<SceneLoader>().AsSingle();
}

}  // namespace plumerin
