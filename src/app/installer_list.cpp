#include "app/installer_list.h"

#include "core/analytics/analytics_installer.h"
#include "core/installers/core_installer.h"
#include "ui/effects/ui_effects_installer.h"

namespace plumerin {

std::vector<InstallerEntry> FeatureInstallers() {
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<AnalyticsInstaller>("AnalyticsInstaller"),
        MakeInstallerEntry<SDKInstaller>("SDKInstaller"),
        MakeInstallerEntry<UIEffectsInstaller>("UIEffectsInstaller"),
    };
}

}  // namespace plumerin
