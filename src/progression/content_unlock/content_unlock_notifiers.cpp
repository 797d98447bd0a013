#include "progression/content_unlock/content_unlock_notifiers.h"

#include "contracts/level/level_data.h"
#include "core/time/real_time_provider.h"
#include "engine/di/container.h"

#include <algorithm>

namespace plumerin {

// The level-locked candidate with the lowest level comes first (the earlier one on a tie); features open by level
// count only when a date still lies ahead.
std::vector<std::shared_ptr<IContentUnlockNotifier>> ContentUnlockNotifiersHandler::GetContentUnlockNotifiers(
    const std::vector<ContentUnlockNotifierTypes>& types) {
    const auto* saved = _levels.SavedInfo();
    const int current = saved ? saved->currentLevelIndex : 1;
    const auto now = _realTime.GetRealDateTime();
    std::shared_ptr<IContentUnlockNotifier> nearest;
    std::vector<std::shared_ptr<IContentUnlockNotifier>> dated;
    for (const auto& notifier : _notifiers) {
        if (std::ranges::find(types, notifier->Type()) == types.end()) continue;
        const int level = notifier->DetermineUnlockLevelIndex();
        if (level > current) {
            if (!nearest || level < nearest->DetermineUnlockLevelIndex()) nearest = notifier;
            continue;
        }
        const auto date = notifier->DetermineUnlockDate();
        if (date && *date > now) dated.push_back(notifier);
    }
    std::vector<std::shared_ptr<IContentUnlockNotifier>> result;
    if (nearest) result.push_back(nearest);
    result.insert(result.end(), dated.begin(), dated.end());
    return result;
}

// The handler is built on first use, when every notifier is bound; the notifiers' binding order is theirs.
void ContentUnlockNotifiersInstaller::InstallBindings(Container& container) {
    container.Bind<IContentUnlockNotifiersHandler, ContentUnlockNotifiersHandler>()
        .FromMethod([](Container& scope) {
            return std::make_shared<ContentUnlockNotifiersHandler>(scope.Resolve<ILevelDataHandler>(),
                                                                   scope.Resolve<IRealTimeProvider>(),
                                                                   scope.ResolveAll<IContentUnlockNotifier>());
        })
        .AsSingle();
}

}  // namespace plumerin
