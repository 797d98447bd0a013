#include "app/installer_list.h"

#include "core/configs/configs_installer.h"
#include "core/installers/core_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<ConfigsInstaller>("ConfigsInstaller"),
    };
}

}  // namespace plumerin
