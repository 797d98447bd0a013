#include "app/flows/coloring_flow_installer.h"

#include "app/flows/app_flow_commands.h"
#include "coloring/flow/coloring_commands.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/spending/coins_spending.h"
#include "contracts/level/level_flow.h"
#include "core/commands/functionality_readiness.h"
#include "core/configs/settings_asset.h"
#include "engine/di/command_binder.h"
#include "home/loading/loading_window.h"
#include "ui/cameras/camera_commands.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_commands.h"

namespace plumerin {
namespace {

constexpr auto Coloring = FunctionalitiesToAwaitTypes::LocationColoring;

// The later loading window shows the location's download beside its own.
class LoadingWindowDownloadsObserver final : public ILoadingDownloadsObserver {
public:
    explicit LoadingWindowDownloadsObserver(UIHandler& ui) : _ui(ui) {}
    void ObserveInLoadingWindow(const std::string& address) override {
        std::shared_ptr<LoadingWindow> window;
        if (_ui.WindowExists(window)) window->AddToObserve(address);
    }

private:
    UIHandler& _ui;
};

}  // namespace

void LocationColoringFlowInstaller::InstallBindings(Container& container) {
    DeclareColoringSignals(container.Resolve<SignalBus>());

    // Read before any scene: the services below take the one list of the run.
    BindSettingsAsset<LocationColoringSettings>(container, "LocationColoringSettings");
    BindSettingsAsset<ColorableLocationsConfig>(container, "ColorableLocationsConfig");

    container.Bind<ColorableLocationTemplates>().ToSelf().AsSingle();
    container.Bind<ColorableLocationSceneLoadingHandler>().ToSelf().AsSingle();
    container.Bind<IColoringCameraTarget, ColorableLocationViewProvider>()
        .To<ColorableLocationViewProvider>()
        .AsSingle();
    container.Bind<ICurrentColorableLocationInfoHandler, CurrentColorableLocationInfoHandler>()
        .To<CurrentColorableLocationInfoHandler>()
        .AsSingle();
    container
        .Bind<ILocationColoringProgressInfoHandler, ILocationColoringProgressCachingHandler,
              LocationColoringProgressInfoHandler>()
        .To<LocationColoringProgressInfoHandler>()
        .AsSingle();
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
    container.Bind<ILoadingDownloadsObserver>().To<LoadingWindowDownloadsObserver>().AsSingle();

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

    container.BindCommandToSignal<ReturnHomeSignal>()
        .ToCommand<TrackFunctionalityPreparationCommand>(Coloring)
        .ToCommand<WaitLocationDownloadCommand>()
        .ToCommand<FireSignalCommandWrapper<InitializeColoringLocationSceneSignal>>();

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

    container.BindCommandToSignal<StartCurrentColorableLocationViewingSignal>()
        .ToCommand<ShowCompletedColorableObjectsOnCurrentLocationCommand>()
        .ToCommand<HideAllProgressIndicatorsOnCurrentLocationCommand>()
        .ToCommand<SetColorableLocationOpenStateCommand>()
        .ToCommand<StartColorableLocationRotationAnimationCommand>()
        .ToCommand<SwitchToColoringIdleCameraCommand>()
        .ToCommand<AbruptlyFocusOnChosenColoringLocationCommand>()
        .ToCommand<ShowCurrentColorableObjectCommand>()
        .ToCommand<ShowProgressIndicatorsOnCurrentLocationCommand>();

    container.BindCommandToSignal<CloseColoringSceneSignal>()
        .ToCommand<CloseColoringLocationSceneCommand>()
        .ToCommand<MakeCameraProjectionOrthographicCommand>()
        .ToCommand<SetFunctionalityReadinessStatusCommand>(Coloring, false);
}

}  // namespace plumerin
