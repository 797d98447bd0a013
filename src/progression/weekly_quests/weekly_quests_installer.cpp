/*
 * Wires the feature into the container, signals first and then settings, kinds, chests, the
 * service and the level screen's parts. Kinds and prize processors are each bound one by one under
 * a shared interface, then gathered into a single list object that their users can take as one
 * dependency. The service is one object behind several interfaces, so every user works on the same
 * week. Losing application focus is tied to a save command for it.
 */
#include "progression/weekly_quests/weekly_quests_installer.h"

#include "board/stacking/board_signals.h"
#include "contracts/level/boosters.h"
#include "contracts/level/level_flow.h"
#include "core/app_state/application_signals.h"
#include "core/commands/common_commands.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/configs/settings_asset.h"
#include "economy/rewards/level_rewards_controller.h"
#include "engine/di/command_binder.h"
#include "progression/weekly_quests/weekly_quests_chests.h"
#include "progression/weekly_quests/weekly_quests_window.h"

namespace plumerin {

namespace {

// Binds a kind under the shared interface, through which it is gathered, and under its own type.
// The template keyword is required because the type of the Bind result depends on Kind.
template <class Kind>
void BindKind(Container& container) {
    container.Bind<IWeeklyQuestCompletionHandler, Kind>().template To<Kind>().AsSingle();
}

// Same pattern as BindKind, for the handlers of chest prizes.
template <class Processor>
void BindProcessor(Container& container) {
    container.Bind<IWeeklyQuestsChestRewardItemProcessor, Processor>().template To<Processor>().AsSingle();
}

}  // namespace

// Separate from the installer class, so a bus can be given these signals without installing the
// bindings.
void DeclareWeeklyQuestsSignals(SignalBus& bus) {
    bus.Declare<WeeklyQuestsUpdatedSignal>();
    bus.Declare<WeeklyQuestReadySignal>();
    bus.Declare<WeeklyQuestCompletedSignal>();
    bus.Declare<WeeklyQuestsChestOpenedSignal>();
    // What the kinds listen to, so a game built without one of their sources still starts.
    bus.Declare<StacksMergedSignal>();
    bus.Declare<TopStackRemovedSignal>();
    bus.Declare<AnyBoosterUsedSignal>();
    bus.Declare<LevelCompletingSignal>();
    bus.Declare<LevelFailingSignal>();
    bus.Declare<LevelRewardsGivenSignal>();
}

void WeeklyQuestsInstaller::InstallBindings(Container& container) {
    // Declared ahead of the bindings, so the signals exist before any object that uses them can be
    // built from here.
    DeclareWeeklyQuestsSignals(container.Resolve<SignalBus>());

    // One settings object supplies the unlock level, the length of a week and the levels that hide
    // the quest view.
    BindSettingsAsset<WeeklyQuestsSettings>(container, "WeeklyQuestsSettings");

    // The order of the service's list.
    BindKind<HammerBoosterUsageWeeklyQuest>(container);
    BindKind<SwapBoosterUsageWeeklyQuest>(container);
    BindKind<SwitchHandBoosterUsageWeeklyQuest>(container);
    BindKind<CollectCoinsThroughGamePlayWeeklyQuest>(container);
    BindKind<WinQuindleGranPrixWeeklyQuest>(container);
    BindKind<CollectAnyHexTilesWeeklyQuest>(container);
    BindKind<CollectBlueHexTilesWeeklyQuest>(container);
    BindKind<CollectGreenHexTilesWeeklyQuest>(container);
    BindKind<CollectPurpleHexTilesWeeklyQuest>(container);
    BindKind<CollectRedHexTilesWeeklyQuest>(container);
    BindKind<CollectTurquoiseHexTilesWeeklyQuest>(container);
    BindKind<CollectYellowHexTilesWeeklyQuest>(container);
    BindKind<Merge15HexTilesWeeklyQuest>(container);
    BindKind<CompleteLevelsConsecutivelyWeeklyQuest>(container);
    BindKind<ReachLevelWinStreakWeeklyQuest>(container);
    BindKind<BreakPinghatasWeeklyQuest>(container);
    // A new kind needs its own line in this list and a quest id no other kind uses; the service
    // throws when it attaches kinds and finds an id twice.
    BindKind<SpinWheelWeeklyQuest>(container);
    // ResolveAll collects whatever was bound under the interface, so this factory needs no change
    // when a kind is added.
    container.Bind<WeeklyQuestKinds>()
        .FromMethod([](Container& owner) {
            return std::make_shared<WeeklyQuestKinds>(
                WeeklyQuestKinds{owner.ResolveAll<IWeeklyQuestCompletionHandler>()});
        })
        .AsSingle();

    // Built at start, so it pays every chest opened from then on.
    container.Bind<IWeeklyQuestsChestsRewardsHandoutHandler>()
        .To<WeeklyQuestsChestsRewardsHandoutHandler>()
        .AsSingle()
        .NonLazy();
    BindProcessor<WeeklyQuestsInfiniteLivesRewardItemProcessor>(container);
    BindProcessor<WeeklyQuestsBoosterHammerRewardItemProcessor>(container);
    BindProcessor<WeeklyQuestsCoinsRewardItemProcessor>(container);
    BindProcessor<WeeklyQuestsSwapBoosterRewardItemProcessor>(container);
    BindProcessor<WeeklyQuestsSwitchHandBoosterRewardItemProcessor>(container);
    // Gathers the processors as the kinds are gathered above; a prize type without a BindProcessor
    // line would not be in the list.
    container.Bind<WeeklyQuestsChestRewardItemProcessors>()
        .FromMethod([](Container& owner) {
            return std::make_shared<WeeklyQuestsChestRewardItemProcessors>(
                WeeklyQuestsChestRewardItemProcessors{owner.ResolveAll<IWeeklyQuestsChestRewardItemProcessor>()});
        })
        .AsSingle();

    container.Bind<WeeklyQuestsAvailabilityProvider>().ToSelf().AsSingle();
    // The three names must share one instance: a rollover hold taken through one interface has to
    // stop the same week whose progress is read through the other.
    container.Bind<IWeeklyQuestsHandler, IWeeklyQuestsProgressHandler, WeeklyQuestsHandler>()
        .To<WeeklyQuestsHandler>()
        .AsSingle()
        .NonLazy();
    // Built by hand because the provider has two constructors; this picks the one that reads the
    // packed configurations.
    container.Bind<IWeeklyQuestsConfigsProvider>()
        .FromMethod([](Container& owner) {
            return std::make_shared<WeeklyQuestsConfigsProvider>(owner.Resolve<OnDemandConfigLoader>());
        })
        .AsSingle();
    // Built with the service, so its record is reset by the very first rollover.
    container.Bind<IWeeklyQuestsChestsHandler, WeeklyQuestsChestsHandler>()
        .To<WeeklyQuestsChestsHandler>()
        .AsSingle()
        .NonLazy();
    // Not marked NonLazy, unlike the service and the chests: it keeps no state of its own and
    // works out its answer on each call.
    container.Bind<IWeeklyQuestsOnGameWindowInfoProvider>().To<WeeklyQuestsOnGameWindowInfoProvider>().AsSingle();
    container.Bind<IGameWindowQuestCell>().To<WeeklyQuestsGameWindowQuestCell>().AsSingle();
    container.Bind<IContentUnlockNotifier>().To<WeeklyQuestsContentUnlockNotifier>().AsSingle();

    // Adds a save at focus loss to those the service starts itself when progress is reported,
    // reset or picked up.
    container.BindCommandToSignal<ApplicationFocusLostSignal>()
        .ToCommand<SaveDataCommandWrapper<WeeklyQuestsHandler>>();
}

}  // namespace plumerin
