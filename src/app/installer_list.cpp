#include "app/installer_list.h"

#include "core/configs/configs_installer.h"
#include "core/installers/core_installer.h"
#include "ui/assets/addressables_installer.h"
#include "ui/cameras/cameras_installer.h"
#include "ui/input/input_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<ConfigsInstaller>("ConfigsInstaller"),

        MakeInstallerEntry<AddressablesInstaller>("AddressablesInstaller"),
        MakeInstallerEntry<InputInstaller>("InputInstaller"),
        MakeInstallerEntry<CamerasInstaller>("CamerasInstaller"),
    };
}

}  // namespace plumerin
