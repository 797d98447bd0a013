/*
 * Puts the battle pass into the container and runs its start. InstallBindings declares the signals
 * that its windows and handler exchange, then binds the settings, the handlers and the two home
 * actions, and ties losing application focus to a save of the handler.
 * TryInitializeBattlePassCommand later takes the configuration provider and the handler from those
 * bindings, applies the remote season and starts it.
 */
#include "progression/battle_pass/battle_pass_installer.h"

#include "core/app_state/application_signals.h"
#include "core/commands/common_commands.h"
#include "core/configs/settings_asset.h"
#include "engine/base/log.h"
#include "engine/di/command_binder.h"
#include "progression/battle_pass/battle_pass_handler.h"
#include "progression/battle_pass/battle_pass_popups.h"
#include "progression/battle_pass/battle_pass_settings.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "ui/automatic_actions/automatic_sequence_action.h"

#include <exception>

namespace plumerin {

void BattlePassInstaller::InstallBindings(Container& container) {
    // The bus is resolved here, not bound, so it must already be in the container when this
    // installer runs. The checks below leave a signal alone if it has been declared before.
    auto& bus = container.Resolve<SignalBus>();
    if (!bus.IsDeclared<BattlePassFinishedSignal>()) bus.Declare<BattlePassFinishedSignal>();
    if (!bus.IsDeclared<BattlePassCompletedSignal>()) bus.Declare<BattlePassCompletedSignal>();
    if (!bus.IsDeclared<BattlePassStageRewardsCellClickedSignal>())
        bus.Declare<BattlePassStageRewardsCellClickedSignal>();
    if (!bus.IsDeclared<BattlePassLevelIndexButtonClickedSignal>())
        bus.Declare<BattlePassLevelIndexButtonClickedSignal>();
    if (!bus.IsDeclared<BattlePassFinalChestViewClickedSignal>()) bus.Declare<BattlePassFinalChestViewClickedSignal>();
    if (!bus.IsDeclared<BattlePassFinalChestIconClickedSignal>()) bus.Declare<BattlePassFinalChestIconClickedSignal>();

    // Project-wide: start-up reads it before the main scene exists.
    BindSettingsAsset<BattlePassSettings>(container, "BattlePassSettings");
    container.Bind<IBattlePassMissedRewardsHandler, BattlePassMissedRewardsHandler>()
        .To<BattlePassMissedRewardsHandler>()
        .AsSingle();
    // One instance answers for all seven types, so a claim through one interface shows at once
    // through the others. Separate bindings would give separate saved records and timers. The
    // concrete type is listed because the save command below names it.
    container
        .Bind<IBattlePassHandler, IBattlePassRewardsHandler, IBattlePassVariationsHandler, IBattlePassFinalChestHandler,
              IBattlePassProgressHandler, IBattlePassCompletionHandler, BattlePassHandler>()
        .To<BattlePassHandler>()
        .AsSingle();
    container.Bind<IBattlePassConfigsProvider, BattlePassConfigsProvider>().To<BattlePassConfigsProvider>().AsSingle();
    container.Bind<BattlePassStageViewPool>().ToSelf().AsSingle();
    // Bound to itself only: several features have an availability rule of this one interface.
    container.Bind<BattlePassAvailabilityProvider>().ToSelf().AsSingle();

    // The missed rewards come before the new season's announcement, so a season's leftovers are never stranded.
    container.Bind<IAutomaticSequenceActionByPriority, OpenBattlePassUnclaimedRewardsWindowActionByPriority>()
        .To<OpenBattlePassUnclaimedRewardsWindowActionByPriority>()
        .AsSingle();
    container.Bind<IAutomaticSequenceActionByPriority, OpenBattlePassAnnouncementWindowActionByPriority>()
        .To<OpenBattlePassAnnouncementWindowActionByPriority>()
        .AsSingle();

    // Mobile systems may end an app in the background without further notice, so the record is
    // written when focus goes.
    container.BindCommandToSignal<ApplicationFocusLostSignal>().ToCommand<SaveDataCommandWrapper<BattlePassHandler>>();
}

Task<void> TryInitializeBattlePassCommand::Execute() {
    try {
        // Awaited first, so the start below finds the season this call leaves in the provider. If
        // it throws, the start is skipped as well.
        co_await _configs.TryApplyRemoteConfig();
        _battlePass.TryInitializeBattlePass();
    } catch (const OperationCancelled&) {
        // Cancellation goes on to the caller instead of being logged as a failure. Handlers are
        // tried in order, so this one must stay above the general one.
        throw;
    } catch (const std::exception& fault) {
        LogError(std::string("The battle pass could not start: ") + fault.what());
    }
}

}  // namespace plumerin
