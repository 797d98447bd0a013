#include "app/installer_list.h"

#include "core/authentication/user_authenticator.h"
#include "core/crash/crash_reporting.h"
#include "core/installers/core_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<UserAuthenticationInstaller>("UserAuthenticationInstaller"),
        MakeInstallerEntry<CrashReportingInstaller>("CrashReportingInstaller"),
    };
}

}  // namespace plumerin
