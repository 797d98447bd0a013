#include "app/installer_list.h"

#include "core/installers/core_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
    };
}

}  // namespace plumerin
