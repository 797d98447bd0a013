#include "app/installer_list.h"

#include "core/installers/core_installer.h"
#include "ui/windows/windows_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<WindowsInstaller>("WindowsInstaller"),
    };
}

}  // namespace plumerin
