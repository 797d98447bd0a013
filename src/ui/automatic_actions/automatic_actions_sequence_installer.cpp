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
            // The home actions register here in the order of the game's action table (daily rewards, location
            // colouring, booster unlock, welcome back, new avatar, lives, battle-pass announcement, shop
            // promotion): that order, not the priority, decides between equal priorities.
            return handler;
        })
        .AsSingle();
}

}  // namespace plumerin
