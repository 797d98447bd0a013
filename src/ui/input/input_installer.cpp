/*
 * Binds the two settings records to their assets, and the input provider as a singleton under its
 * interface and its own type.
 */
#include "ui/input/input_installer.h"

#include "core/configs/settings_asset.h"
#include "ui/input/input_provider.h"

namespace plumerin {

void InputInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<CustomInputSettings>(container, "Input/CustomInputSettings");
    BindSettingsAsset<InputActionsSettings>(container, "Input/InputActionsSettings");
    container.Bind<IInputProvider, InputProvider>().To<InputProvider>().AsSingle();
}

}  // namespace plumerin
