#include "ui/automatic_actions/automatic_actions_sequence_installer.h"

#include "core/configs/general_settings.h"
#include "engine/async/scheduler.h"
#include "engine/di/container.h"
#include "ui/automatic_actions/automatic_actions_sequence.h"
#include "ui/windows/ui_blocker.h"

namespace plumerin {

void AutomaticActionsSequenceInstaller::InstallBindings(Container& container) {
    container.Bind<IAutomaticActionsSequenceByPriorityHandler, AutomaticActionsSequenceByPriorityHandler>()
        .FromMethod([](Container& owner) {
            auto handler = std::make_shared<AutomaticActionsSequenceByPriorityHandler>(owner.Resolve<UIBlocker>(),
                                                                                       owner.Resolve<FrameScheduler>());
            handler->Init(owner.Resolve<GeneralGameSettings>().AwaitBetweenAutomaticActionsByPriority);
            // Every feature binds its home action as this contract; they register in binding order, which the
            // features keep to the game's action table (daily rewards, location colouring, booster unlock, welcome
            // back, new avatar, lives, battle-pass announcement, shop promotion): that order, not the priority,
            // decides between equal priorities.
            for (auto& action : owner.ResolveAll<IAutomaticSequenceActionByPriority>())
                handler->RegisterSequenceActionInitially(std::move(action));
            return handler;
        })
        .AsSingle();
}

}  // namespace plumerin
