/*
 * Wires the colouring feature: its services as single shared objects, and its behaviour as runs of
 * commands that start one another through signals. The usual start and the return home both lead
 * to the scene run, which builds the location, starts the viewing run and marks colouring ready; a
 * visit waits for that mark before it opens its window. The runs share three switches, namely the
 * readiness mark, the UI blocker and coin spending. A run that changes one must put it back or
 * leave it to a run known to follow, so check the neighbouring runs before moving a step.
 */
#include "app/flows/coloring_flow_installer.h"

#include "app/flows/app_flow_commands.h"
#include "coloring/flow/coloring_availability.h"
#include "coloring/flow/coloring_commands.h"
#include "coloring/flow/coloring_edition_commands.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/spending/coins_spending.h"
#include "coloring/ui/location_coloring_window.h"
#include "coloring/ui/locations_explore_window.h"
#include "contracts/level/level_flow.h"
#include "core/commands/functionality_readiness.h"
#include "core/configs/settings_asset.h"
#include "engine/di/command_binder.h"
#include "home/home_window/home_window.h"
#include "home/loading/loading_window.h"
#include "home/loading/loading_window_commands.h"
#include "level/flow/level_flow_controller.h"
#include "ui/cameras/camera_commands.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_commands.h"

namespace plumerin {
namespace {

// The one key that the tracking, setting and awaiting steps below share. The start-up chain awaits
// the same value before it fills the loading bar, so marking readiness under another key here
// would not answer that wait.
constexpr auto Coloring = FunctionalitiesToAwaitTypes::LocationColoring;

// The later loading window shows the location's download beside its own.
class LoadingWindowDownloadsObserver final : public ILoadingDownloadsObserver {
public:
    explicit LoadingWindowDownloadsObserver(UIHandler& ui) : _ui(ui) {}
    // Looks the window up on each call instead of keeping it, because it may not be open yet or
    // may have closed since. With no window the address is dropped here, and a window opened later
    // does not learn of it from this call.
    void ObserveInLoadingWindow(const std::string& address) override {
        std::shared_ptr<LoadingWindow> window;
        if (_ui.WindowExists(window)) window->AddToObserve(address);
    }

private:
    // Held by reference and not owned, so the handler has to outlive this adapter, which the
    // container keeps as a single object.
    UIHandler& _ui;
};

// Lets colouring code ask for a new caption through an interface, without depending on the home
// window's type. While the home window is closed the request does nothing and is not remembered.
class HomeWindowLocationCaption final : public IHomeLocationCaption {
public:
    explicit HomeWindowLocationCaption(UIHandler& ui) : _ui(ui) {}
    void RefreshLocationCaption() override {
        std::shared_ptr<HomeWindow> window;
        if (_ui.WindowExists(window)) window->SetUpColorableLocationInfo();
    }

private:
    UIHandler& _ui;
};

}  // namespace

// Declares the signals, then binds the services, then the runs. The binding order of the runs does
// not set the order they play in: that comes from which run fires which signal.
void LocationColoringFlowInstaller::InstallBindings(Container& container) {
    DeclareColoringSignals(container.Resolve<SignalBus>());

    // Read before any scene: the services below take the one list of the run.
    BindSettingsAsset<LocationColoringSettings>(container, "LocationColoringSettings");
    BindSettingsAsset<ColorableLocationsConfig>(container, "ColorableLocationsConfig");

    // Bound under its own type so that the factory below can resolve this same object and offer it
    // through the general interface as well.
    container.Bind<LocationColoringAvailabilityProvider>().ToSelf().AsSingle();
    // After a won level the coins stay for colouring only while colouring can spend them.
    container.Bind<IFunctionalityAvailabilityProvider>()
        .FromMethod([](Container& owner) -> std::shared_ptr<IFunctionalityAvailabilityProvider> {
            // Returns the shared provider instead of making a second one. The condition that
            // closes this binding limits it to the coin-clearing command, so another class that
            // asks for the same interface is not given the colouring answer by it.
            return owner.ResolveShared<LocationColoringAvailabilityProvider>();
        })
        .AsSingle()
        .WhenInjectedInto<ClearLocationCoinsIfColoringUnavailableCommand>();
    // NonLazy has the action created without waiting for a class to ask for it. Both names in the
    // binding lead to that one object.
    container.Bind<IAutomaticSequenceActionByPriority, StartLocationColoringActionByPriority>()
        .To<StartLocationColoringActionByPriority>()
        .AsSingle()
        .NonLazy();
    container.Bind<LocationColoringEditionState>().ToSelf().AsSingle();
    container.Bind<ColorableLocationTemplates>().ToSelf().AsSingle();
    container.Bind<ColorableLocationSceneLoadingHandler>().ToSelf().AsSingle();
    // One object under two names: code that only needs a camera target and code that needs the
    // whole view provider see the same current view. Two separate bindings would give each its
    // own.
    container.Bind<IColoringCameraTarget, ColorableLocationViewProvider>()
        .To<ColorableLocationViewProvider>()
        .AsSingle();
    container.Bind<ICurrentColorableLocationInfoHandler, CurrentColorableLocationInfoHandler>()
        .To<CurrentColorableLocationInfoHandler>()
        .AsSingle();
    // Progress and its caching are two interfaces on one object, so what is cached through one is
    // what the other reads. Keep them in a single binding.
    container
        .Bind<ILocationColoringProgressInfoHandler, ILocationColoringProgressCachingHandler,
              LocationColoringProgressInfoHandler>()
        .To<LocationColoringProgressInfoHandler>()
        .AsSingle();
    // Six narrow interfaces and the class itself resolve to one lookup object. A class can ask for
    // just the interface it needs, and no second copy is made for it.
    container
        .Bind<IColorableLocationSettingsProvider, IColorableObjectSettingsProvider,
              ICompletedColorableObjectsOnLocationProvider, IIncompleteColorableObjectsOnLocationProvider,
              ICurrentColorableObjectInfoProvider, ICurrentColorableObjectProgressProvider, ColorableLocationLookups>()
        .To<ColorableLocationLookups>()
        .AsSingle();
    container.Bind<ColorableLocationFactory>().ToSelf().AsSingle();
    container.Bind<ILocationColoringCoinsSpendingHandler, LocationColoringCoinsSpendingHandler>()
        .To<LocationColoringCoinsSpendingHandler>()
        .AsSingle();
    container.Bind<LocationsExplorationController>().ToSelf().AsSingle();
    container.Bind<IColorableLocationCompletionProvider, ColorableLocationCompletionProvider>()
        .To<ColorableLocationCompletionProvider>()
        .AsSingle();
    container.Bind<LocationColoringRemoteConfigFetcher>().ToSelf().AsSingle();
    container.Bind<LocationColoringRemoteConfigProcessor>().ToSelf().AsSingle();
    // The adapters in this and the next binding sit in the unnamed namespace above, so other
    // source files cannot name them and have to reach them through these interfaces.
    container.Bind<ILoadingDownloadsObserver>().To<LoadingWindowDownloadsObserver>().AsSingle();
    container.Bind<IHomeLocationCaption>().To<HomeWindowLocationCaption>().AsSingle();

    // The first start orders the list only; the scene is first built on the first way home.
    container.BindCommandToSignal<StartCustomGameSignal>()
        .ToCommand<TryApplyLocationColoringRemoteConfigsCommand>()
        .ToCommand<TryOrderCompleteIncompleteLocationsIfNecessary>()
        .ToCommand<MoveCurrentLocationForwardIfNecessaryCommand>()
        .ToCommand<LocationExistenceVerificationCommand>();

    // Readiness is tracked from the first step, so a run that ends early gives the mark up rather than hold the
    // loading window for ever; the scene's own run takes the tracking over as it starts.
    container.BindCommandToSignal<StartUsualGameSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<TryApplyLocationColoringRemoteConfigsCommand>()
        .ToCommand<TryOrderCompleteIncompleteLocationsIfNecessary>()
        .ToCommand<MoveCurrentLocationForwardIfNecessaryCommand>()
        .ToCommand<LocationExistenceVerificationCommand>()
        .ToCommand<WaitLocationDownloadCommand>()
        .ToCommand<FireSignalCommandWrapper<InitializeColoringLocationSceneSignal>>();

    // Coming home shares the download wait and the scene signal with the usual start, but leaves
    // out the configuration, ordering, move-forward and existence steps. Both start signals
    // already run those four, so the list is in order by the time a level has been played.
    container.BindCommandToSignal<ReturnHomeSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<WaitLocationDownloadCommand>()
        .ToCommand<FireSignalCommandWrapper<InitializeColoringLocationSceneSignal>>();

    // The early-end step stands right after the blocker goes up, so a run that stops while
    // building the location does not leave the screen blocked. The viewing signal comes after the
    // prefab is created, because the steps it starts work on that location. Readiness is set last,
    // once the camera is in perspective and the blocker is down: the waits in the start-up chain
    // and in a visit are released by it.
    container.BindCommandToSignal<InitializeColoringLocationSceneSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<InitializeColoringLocationSceneCommand>()
        .ToCommand<TryCheckColorableLocationCompletedAtTheBeginningCommand>()
        .ToCommand<CreateAndSetUpCurrentColoringLocationPrefabCommand>()
        .ToCommand<ValidateLocationsOnFocusedCommand>()
        .ToCommand<FireSignalCommandWrapper<StartCurrentColorableLocationViewingSignal>>()
        .ToCommand<MakeCameraProjectionPerspectiveCommand>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<SetFunctionalityReadinessStatusCommand>(Coloring, true);

    // Puts the current location into its resting look. The indicators are hidden early and shown
    // again as the last step, after the camera has focused and the current object is shown, so
    // they do not stand over a location still being arranged. The focus is abrupt here, while
    // moving between locations uses the smooth one.
    container.BindCommandToSignal<StartCurrentColorableLocationViewingSignal>()
        .ToCommand<ShowCompletedColorableObjectsOnCurrentLocationCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<SetColorableLocationOpenStateCommand>()
        .ToCommand<StartColorableLocationRotationAnimationCommand>()
        .ToCommand<SwitchToColoringIdleCameraCommand>()
        .ToCommand<AbruptlyFocusOnChosenColoringLocationCommand>()
        .ToCommand<ShowCurrentColorableObjectCommand>()
        .ToCommand<ShowProgressIndicatorsOnCurrentLocationCommand>();

    // The visit's run bound in this call awaits the readiness mark that the scene run above sets.
    // A visit asked for while the location is still being built therefore waits, and only then
    // checks that there is a location to colour.
    InstallEditionBindings(container);
    // Exploration meets the visit in one place. When no location is left, the visit's run marks
    // itself as ending with exploration and opens the explore window; the run that leaves
    // exploration then closes the visit through FinishEditionEndedByExplorationCommand, after the
    // home window is open again.
    InstallExplorationBindings(container);

    // Reverses the scene run: once the scene is closed, the camera goes from perspective back to
    // orthographic and the readiness mark from true to false.
    container.BindCommandToSignal<CloseColoringSceneSignal>()
        .ToCommand<CloseColoringLocationSceneCommand>()
        .ToCommand<MakeCameraProjectionOrthographicCommand>()
        .ToCommand<SetFunctionalityReadinessStatusCommand>(Coloring, false);
}

// A visit: the window opens over the location, the held button pays the objects, completed objects and locations
// show their effects, and the next location comes in.
void LocationColoringFlowInstaller::InstallEditionBindings(Container& container) {
    // The blocker stands from before the camera's blend until the window is open, so no Play tap lands between.
    container.BindCommandToSignal<StartCurrentColorableLocationEditionSignal>()
        .ToCommand<BeginLocationColoringEditionCommand>()
        .ToCommand<AwaitFunctionalityReadinessCommand>(Coloring)
        .ToCommand<CancelColoringWithoutLocationCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<SwitchToColoringActiveCameraCommand>()
        .ToCommand<AwaitUntilLoadingWindowFinishesCommand>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<HomeWindow>>(true)
        .ToCommand<OpenWindowWithAwaitCommandWrapper<LocationColoringWindow>>()
        .ToCommand<AbruptlyFocusOnChosenColoringLocationCommand>()
        .ToCommand<EnableColoringCoinsSpendingCommand>()
        .ToCommand<DisableUIBlockerCommand>();

    // The wait for a location switch has to come first. The switch run ends by selecting the
    // active camera and turning coin spending on, so a finish that went ahead of it would have its
    // idle camera and disabled spending overwritten. The finished notice goes out last, when the
    // home window is open and the blocker is down.
    container.BindCommandToSignal<FinishCurrentColorableLocationEditionSignal>()
        .ToCommand<AwaitLocationSwitchBeforeFinishingEditionCommand>()
        .ToCommand<DisableColoringCoinsSpendingCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<SwitchToColoringIdleCameraCommand>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<LocationColoringWindow>>()
        .ToCommand<AwaitAfterFinishingColorableLocationsEditionCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<FireLocationColoringEditionFinishedCommand>();

    container.BindCommandToSignal<CurrentColorableObjectCachedSignal>();

    // Spending stops first, so a button still held does not pay for the next object while the
    // effects play, and it resumes as the last step. The location check in the middle decides
    // whether the rest runs. With three objects, completing the second carries on to show the
    // third; completing the third ends this run there, and the blocker stays up for the run that
    // follows. That is why this run has no early-end step for the blocker.
    container.BindCommandToSignal<ColorableObjectCompletedSignal>()
        .ToCommand<DisableColoringCoinsSpendingCommand>()
        .ToCommand<SendColorableObjectFinishedAnalyticsEventCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<ShowColorableObjectCompletionEffectsCommand>()
        .ToCommand<TryCheckColorableLocationCompletedAfterColoringCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<AwaitBeforeShowingNextColorableObjectCommand>()
        .ToCommand<ShowCurrentColorableObjectCommand>()
        .ToCommand<ShowProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<EnableColoringCoinsSpendingCommand>();

    // Spending is turned off with no matching step to turn it on. The switch run does that once
    // the next location is in, while the run for no more locations leaves it off, since nothing is
    // left to pay for.
    container.BindCommandToSignal<ColoringLocationCompletedSignal>()
        .ToCommand<DisableColoringCoinsSpendingCommand>()
        .ToCommand<SendLocationFinishedAnalyticsEventCommand>();

    // With no location left the visit ends when the exploration that this opens is left.
    container.BindCommandToSignal<NotifyOfNoMoreLocationsAvailableSignal>()
        .ToCommand<MarkEditionEndsWithExplorationCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<FinishEditionOnEarlyEndCommand>()
        .ToCommand<SwitchToColoringLocationSwitchCameraCommand>()
        .ToCommand<ShowColorableLocationCompletionViewCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<ShowLocationCompletionEffectsCommand>()
        .ToCommand<AwaitBeforeShowingNextColorableLocationCommand>()
        .ToCommand<HideColorableLocationCompletionViewCommand>()
        .ToCommand<CloseWindowCommandWrapper<LocationColoringWindow>>()
        .ToCommand<CreateAndSetUpComingSoonLocationPrefabCommand>()
        .ToCommand<SetComingSoonLocationMoveToIndexCommand>()
        .ToCommand<SmoothlyFocusOnChosenColoringLocationCommand>()
        .ToCommand<StartColorableLocationRotationAnimationCommand>()
        .ToCommand<AwaitTimeAfterSwitchingToNextLocationCommand>()
        .ToCommand<TurnOnLightsOnChosenLocationCommand>()
        .ToCommand<ValidateLocationsOnFocusedCommand>()
        .ToCommand<OpenWindowCommandWrapper<LocationsExploreWindow>>()
        .ToCommand<DisableUIBlockerCommand>();

    // The visit's end waits for this run, so the window it shows stays until the next location is in. The blocker
    // the object's run switched on is this run's from here: that run ends as this one starts.
    container.BindCommandToSignal<SwitchedToNextColoringLocationSignal>()
        .ToCommand<TrackLocationSwitchCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<DisableColoringCoinsSpendingCommand>()
        .ToCommand<SwitchToColoringLocationSwitchCameraCommand>()
        .ToCommand<ShowColorableLocationCompletionViewCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<ShowLocationCompletionEffectsCommand>()
        .ToCommand<AwaitBeforeShowingNextColorableLocationCommand>()
        .ToCommand<CreateAndSetUpCurrentColoringLocationPrefabCommand>()
        .ToCommand<ExplicitlySetMoveToIndexForNewLocationCommand>()
        .ToCommand<SetColorableLocationInitialStateCommand>()
        .ToCommand<HideColorableLocationCompletionViewCommand>()
        .ToCommand<SmoothlyFocusOnChosenColoringLocationCommand>()
        .ToCommand<ShowLocationSwitchEffectsCommand>()
        .ToCommand<SetColorableLocationOpenStateCommand>()
        .ToCommand<ConductColorableLocationInitialAnimationsCommand>()
        .ToCommand<ShowCurrentColorableObjectCommand>()
        .ToCommand<ShowProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<StartColorableLocationRotationAnimationCommand>()
        .ToCommand<AwaitTimeAfterSwitchingToNextLocationCommand>()
        .ToCommand<TurnOnLightsOnChosenLocationCommand>()
        .ToCommand<ValidateLocationsOnFocusedCommand>()
        .ToCommand<SwitchToColoringActiveCameraCommand>()
        .ToCommand<ShowColorableLocationProgressViewCommand>()
        .ToCommand<EnableColoringCoinsSpendingCommand>()
        .ToCommand<DisableUIBlockerCommand>();
}

// Sliding through the locations from home, and back.
void LocationColoringFlowInstaller::InstallExplorationBindings(Container& container) {
    // The check for a missing location comes before any change to indicators, camera or blocker,
    // so a cancelled run has nothing to undo. The explore window opens before the home window
    // closes, and the run that leaves exploration likewise opens home before closing the explore
    // window, so one of the two is on screen throughout. A visit does the reverse and closes home
    // first.
    container.BindCommandToSignal<StartAllColorableLocationsExplorationSignal>()
        .ToCommand<CancelColoringWithoutLocationCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<SwitchToColoringIdleCameraCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<OpenWindowCommandWrapper<LocationsExploreWindow>>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<DisableUIBlockerCommand>();

    // Runs for each location chosen while sliding. Unlike the runs that open and close
    // exploration, it does not raise the blocker, so the player can go on choosing while a
    // location comes in. The location is launched and set up before the lights, the validation and
    // the camera turn to it, as those steps need it in place.
    container.BindCommandToSignal<NewExplorableLocationIndexChosenSignal>()
        .ToCommand<LaunchAnotherLocationForExploringCommand>()
        .ToCommand<SetUpNewExplorableLocationCommand>()
        .ToCommand<TurnOnLightsOnChosenLocationCommand>()
        .ToCommand<ValidateLocationsOnFocusedCommand>()
        .ToCommand<SmoothlyFocusOnChosenColoringLocationCommand>();

    // The index goes back to the current location before the lights and the camera turn to it: the explore
    // window's close may still be animating.
    container.BindCommandToSignal<FinishColorableLocationsExplorationSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<CloseWindowCommandWrapper<LocationsExploreWindow>>()
        .ToCommand<ResetLocationsExplorationCommand>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<ShowProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<UnloadAllExplorableLocationsExceptCurrentCommand>()
        .ToCommand<SwitchToColoringIdleCameraCommand>()
        .ToCommand<TurnOnLightsOnChosenLocationCommand>()
        .ToCommand<ValidateLocationsOnFocusedCommand>()
        .ToCommand<FinishEditionEndedByExplorationCommand>()
        .ToCommand<SmoothlyFocusOnChosenColoringLocationCommand>();
}

}  // namespace plumerin
