// Which locked features the home window announces: among the kinds it asks about, the level-locked feature that
// opens soonest and every feature whose level is reached but whose date lies ahead. Each feature adds its notifier
// to the installer; a kind with no notifier (the offers) contributes nothing.
#pragma once

#include "contracts/progression/content_unlock.h"
#include "core/installers/auto_inject_installer.h"

#include <memory>
#include <vector>

namespace plumerin {

class ILevelDataHandler;
class IRealTimeProvider;

// The plain notifier: open from level 0, never locked by date.
class ContentUnlockNotifier : public IContentUnlockNotifier {
public:
    std::int32_t DetermineUnlockLevelIndex() const override { return 0; }
    std::optional<DateTime> DetermineUnlockDate() const override { return std::nullopt; }
};

class ContentUnlockNotifiersHandler final : public IContentUnlockNotifiersHandler {
public:
    // The notifiers in installation order, which breaks ties.
    ContentUnlockNotifiersHandler(ILevelDataHandler& levels, IRealTimeProvider& realTime,
                                  std::vector<std::shared_ptr<IContentUnlockNotifier>> notifiers)
        : _levels(levels), _realTime(realTime), _notifiers(std::move(notifiers)) {}

    std::vector<std::shared_ptr<IContentUnlockNotifier>> GetContentUnlockNotifiers(
        const std::vector<ContentUnlockNotifierTypes>& types) override;

private:
    ILevelDataHandler& _levels;
    IRealTimeProvider& _realTime;
    std::vector<std::shared_ptr<IContentUnlockNotifier>> _notifiers;
};

class ContentUnlockNotifiersInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Lowest; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
