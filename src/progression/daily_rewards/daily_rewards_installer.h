// Binds the daily rewards: the claim signals, the service with its record, the answers over it and the
// feature's availability; the notice of its locked button; and its window's components by their template names.
#pragma once

#include "core/installers/auto_inject_installer.h"
#include "progression/content_unlock/content_unlock_notifiers.h"

#include <memory>

namespace plumerin {

class ComponentRegistry;
struct DailyRewardsSettings;

void RegisterDailyRewardsComponents(ComponentRegistry& registry);

// The locked daily-rewards button tells the settings' unlock level, as moved by the remote unlock levels.
class DailyRewardsContentUnlockNotifier final : public ContentUnlockNotifier {
public:
    explicit DailyRewardsContentUnlockNotifier(std::shared_ptr<DailyRewardsSettings> settings)
        : _settings(std::move(settings)) {}
    ContentUnlockNotifierTypes Type() const override { return ContentUnlockNotifierTypes::DailyRewards; }
    std::int32_t DetermineUnlockLevelIndex() const override;

private:
    std::shared_ptr<DailyRewardsSettings> _settings;
};

class DailyRewardsInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
