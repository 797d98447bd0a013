#include "ui/automatic_actions/automatic_actions_sequence.h"

#include "engine/async/scheduler.h"
#include "engine/scene/handle.h"
#include "ui/windows/ui_blocker.h"

#include <algorithm>

namespace plumerin {
namespace {

// Leaves input usable however a pass ends: a failing or cancelled action must not keep the blocker on. A pass still
// under way at shutdown outlives the interface, so the blocker is reached only while it is there.
struct UnblockOnExit {
    Handle<UIBlocker> Blocker;
    bool Armed = true;
    ~UnblockOnExit() {
        if (!Armed) return;
        if (const auto blocker = Blocker.Lock()) blocker->UnBlockUI();
    }
};

}  // namespace

void AutomaticActionsSequenceByPriorityHandler::RegisterSequenceActionInitially(
    std::shared_ptr<IAutomaticSequenceActionByPriority> action) {
    _actions.push_back(std::move(action));
}

Task<void> AutomaticActionsSequenceByPriorityHandler::LaunchAutomaticActionIfAny(bool isFirstStart) {
    // A pass works on its own copy; equal priorities keep their registration order (stable without a buffer).
    std::vector<std::pair<std::pair<int, std::size_t>, std::shared_ptr<IAutomaticSequenceActionByPriority>>> ordered;
    for (const auto& action : _actions)
        ordered.emplace_back(std::make_pair(action->Priority(), ordered.size()), action);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    UnblockOnExit guard{&_blocker};
    ++*_running;
    struct Ended {
        std::shared_ptr<int> Running;
        ~Ended() { --*Running; }
    } ended{_running};
    _blocker.BlockUI();
    for (const auto& [key, action] : ordered) {
        if (!action->CanBeTriggered()) continue;
        co_await _scheduler.Delay(_pauseSeconds);
        _blocker.UnBlockUI();
        co_await action->TriggerAction(isFirstStart);
        _blocker.BlockUI();
    }
}

}  // namespace plumerin
