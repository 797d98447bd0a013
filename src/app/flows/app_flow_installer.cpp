/*
 * Builds the start-up as one chain of commands, where a step may rely on what the steps before it
 * have set up. The loading window opens before the first bar update, and remote configurations are
 * initialised, fetched and announced before the inventory, shop and battle pass steps run. Near
 * its end the chain hands over to other runs through signals: MainSceneLoadedSignal starts the
 * league service, and TryStartFirstLevelCommand picks between the two start signals. The chain
 * then waits for the colouring feature's readiness before it fills the bar and closes the window.
 */
#include "app/flows/app_flow_installer.h"

#include "app/flows/app_flow_commands.h"
#include "core/analytics/ab_test_event_sender.h"
#include "core/analytics/analytics_commands.h"
#include "core/analytics/user_id_commands.h"
#include "core/app_state/application_signals.h"
#include "core/authentication/user_authenticator.h"
#include "core/commands/common_commands.h"
#include "core/commands/functionality_readiness.h"
#include "core/configs/remote/remote_config_commands.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/configs/settings_asset.h"
#include "core/crash/crash_reporting.h"
#include "core/sessions/app_sessions_handler.h"
#include "economy/inventory/inventory_controller.h"
#include "economy/leagues/tournaments_installer.h"
#include "economy/shop/prepare_shop_command.h"
#include "engine/di/command_binder.h"
#include "home/loading/loading_tips.h"
#include "level/flow/level_flow_controller.h"
#include "progression/battle_pass/battle_pass_installer.h"
#include "progression/unlock_levels/unlock_levels_initializer.h"
#include "progression/welcome_back/welcome_back.h"
#include "ui/assets/addressables_commands.h"
#include "ui/automatic_actions/automatic_actions_sequence.h"
#include "ui/windows/window_commands.h"

namespace plumerin {
namespace {

// Wraps a bar target for the loading window. The chain below passes 0, 10, 20, 45, 55, 75, 85 and
// 100, so the target only rises; a new step's value belongs between those of its neighbours.
UpdateLoadingProgressRequest Progress(std::uint8_t percent) { return {percent}; }

// The folders of the packed remote-configuration defaults.
const RemoteConfigFolders RemoteConfigsFolders{{"Configs/Remote/"}};

}  // namespace

// The branch after the 85 mark decides how the chain ends. With a saved level index of 1 and a
// life, TryStartFirstLevelCommand cancels the rest, so the 100 mark, the wait for the bar, the
// loading-ended event and the window's close do not run from here. With index 2 they all follow.
// The main scene is activated before the loading scene is unloaded, so one scene is there when the
// other goes.
void AppFlowInstaller::InstallBindings(Container& container) {
    auto& bus = container.Resolve<SignalBus>();
    // TryStartFirstLevelCommand fires one of these two in the chain below, and the colouring flow
    // hangs its own preparation runs on both.
    bus.Declare<StartUsualGameSignal>();
    bus.Declare<StartCustomGameSignal>();
    BindSettingsAsset<TipsSettingRepository>(container, "TipsSettingRepository");
    // The league service takes its configurations, and loads its record, once the main scene is up.
    container.BindCommandToSignal<MainSceneLoadedSignal>().ToCommand<InitTournamentService>();

    // From the first frame to the first playable screen. The steps of the level, economy, progression and
    // colouring features join this script in their places as those features are built.
    container.BindCommandToSignal<AppStartedSignal>()
        .ToCommand<InitializeDaySessionsCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<LoadingProgressWindow, UpdateLoadingProgressRequest>>(Progress(0),
                                                                                                           true)
        // The loading screen is the first frame shown; the loads begin on the next.
        .ToCommand<WaitNextFrameCommand>()
        .ToCommand<UpdateLoadingStartedTimeCommand>()
        .ToCommand<InitializeFirebaseAppCommand>()
        .ToCommand<AuthenticateUserCommand>(3500)
        .ToCommand<SetupFirebaseUserIDAnalyticsCommand>()
        .ToCommand<SetupCrashlyticsUserIDCommand>()
        .ToCommand<SetupAppsflyerUserIDAnalyticsCommand>()
        .ToCommand<SendAppLaunchAnalyticsEventCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(10))
        .ToCommand<InitializeRemoteConfigsServiceCommand>(RemoteConfigsFolders, std::uint64_t{10000})
        .ToCommand<InitializeCrashReportingCommand>()
        .ToCommand<InitAddressablesCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(20))
        .ToCommand<FetchRemoteConfigsServiceCommand>()
        .ToCommand<FireSignalCommandWrapper<RemoteConfigsFetchedSignal>>()
        .ToCommand<TryToInitializeInventoryController>()
        .ToCommand<PreDownloadAddressablesCommand>(LoadCompletion(3))
        .ToCommand<FunctionalityUnlockRemoteLevelsInitializerCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(45))
        .ToCommand<PrepareShopCommand>()
        .ToCommand<TryInitializeBattlePassCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(55))
        .ToCommand<PreloadMainSceneCommand>()
        .ToCommand<ActivateMainSceneCommand>()
        .ToCommand<UnloadLoadingSceneCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(75))
        .ToCommand<InitWelcomeBackProviderCommand>()
        .ToCommand<InitOfflineTimeServiceCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(Progress(85))
        .ToCommand<SendABTestGroupAnalyticsEventCommand>()
        .ToCommand<FireSignalCommandWrapper<MainSceneLoadedSignal>>()
        .ToCommand<TryStartFirstLevelCommand>()
        .ToCommand<AwaitFunctionalityReadinessCommand>(FunctionalitiesToAwaitTypes::LocationColoring)
        .ToCommand<UpdateLoadingProgressCommand>(Progress(100))
        .ToCommand<AwaitUntilLoadingProgressWindowFinishesCommand>()
        .ToCommand<SendLoadingEndedAnalyticsEventCommand>()
        .ToCommand<CloseWindowCommandWrapper<LoadingProgressWindow>>();
}

}  // namespace plumerin
