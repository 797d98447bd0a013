// The steps of the colouring sequences: the start-up ordering and checks, the download wait, building and
// closing the colouring scene and its locations, the completion checks, and the steps that act on the scene.
#pragma once

#include "coloring/config/coloring_config.h"
#include "core/commands/common_commands.h"
#include "engine/di/command.h"

#include <memory>
#include <optional>
#include <string>

namespace plumerin {

// A name is enough for types that this header uses only through references and pointers; their
// definitions are needed where the methods are written.
class ColorableLocationTemplates;
class ColorableLocationViewProvider;
class ColorableLocation;
class ColorableLocationView;
class FrameScheduler;
class IAddressableDataContainer;
class IAssetsLoader;
class IColorableLocationCompletionProvider;
class IColorableLocationSettingsProvider;
class ICompletedColorableObjectsOnLocationProvider;
class ICurrentColorableLocationInfoHandler;
class ILocationColoringCoinsSpendingHandler;
class ILocationColoringProgressCachingHandler;
class ILocationColoringProgressInfoHandler;
class IRemoteConfigsLoader;
class ISceneLoader;
class ISoundsPlayer;
class LocationsExplorationController;
class SignalBus;
class UIHandler;

// ---- the remote list ----

class LocationColoringRemoteConfigFetcher final {
public:
    explicit LocationColoringRemoteConfigFetcher(IRemoteConfigsLoader& remote) : _remote(remote) {}
    // An empty result means there is no remote list to apply.
    Task<std::optional<ColorableLocationsSettingsWrapper>> GetRelevantRemoteConfig();

private:
    IRemoteConfigsLoader& _remote;
};

// Fits a fetched list to what the player has already done before it may replace the list in force.
// It works in one call without waiting and keeps nothing from one list to the next.
class LocationColoringRemoteConfigProcessor final {
public:
    LocationColoringRemoteConfigProcessor(IColorableLocationCompletionProvider& completion,
                                          ICurrentColorableLocationInfoHandler& current,
                                          std::shared_ptr<ColorableLocationsConfig> config, IAssetsLoader& assets,
                                          ILocationColoringProgressCachingHandler& caching)
        : _completion(completion), _current(current), _config(std::move(config)), _assets(assets), _caching(caching) {}
    // Keeps the entries whose template exists and the disabled ones already completed, keeps the current location's
    // packed entry, and applies the list when it can be played; a list that cannot is logged and the packed list
    // stays. The cached prices follow the list in force.
    void ProcessConfig(ColorableLocationsSettingsWrapper remote);

private:
    IColorableLocationCompletionProvider& _completion;
    ICurrentColorableLocationInfoHandler& _current;
    // Shared ownership, so a list applied here is seen by whoever else holds this config object.
    std::shared_ptr<ColorableLocationsConfig> _config;
    IAssetsLoader& _assets;
    // Refreshed only after a list has been applied; the early returns leave the cached amounts
    // alone.
    ILocationColoringProgressCachingHandler& _caching;
};

// Belongs before the steps that order the list or check the current location, since a list applied
// later would replace the one they worked on.
class TryApplyLocationColoringRemoteConfigsCommand final : public Command {
public:
    TryApplyLocationColoringRemoteConfigsCommand(LocationColoringRemoteConfigFetcher& fetcher,
                                                 LocationColoringRemoteConfigProcessor& processor)
        : _fetcher(fetcher), _processor(processor) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringRemoteConfigFetcher& _fetcher;
    LocationColoringRemoteConfigProcessor& _processor;
};

// ---- start-up order ----

class TryOrderCompleteIncompleteLocationsIfNecessary final : public Command {
public:
    TryOrderCompleteIncompleteLocationsIfNecessary(std::shared_ptr<ColorableLocationsConfig> config,
                                                   IColorableLocationCompletionProvider& completion)
        : _config(std::move(config)), _completion(completion) {}

protected:
    // Completes without waiting. Running it again changes nothing as long as no further location
    // has been completed.
    Task<void> Execute() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    IColorableLocationCompletionProvider& _completion;
};

// Moves an entry within the list and does not change which location is current. Once the ordering
// step has put the completed locations in front, an incomplete current location ends up directly
// behind them.
class MoveCurrentLocationForwardIfNecessaryCommand final : public Command {
public:
    MoveCurrentLocationForwardIfNecessaryCommand(std::shared_ptr<ColorableLocationsConfig> config,
                                                 IColorableLocationCompletionProvider& completion,
                                                 IColorableLocationSettingsProvider& locations,
                                                 ICurrentColorableLocationInfoHandler& current)
        : _config(std::move(config)), _completion(completion), _locations(locations), _current(current) {}

protected:
    Task<void> Execute() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    IColorableLocationCompletionProvider& _completion;
    // Gives the current location's index, which must count in the same list as _config.
    IColorableLocationSettingsProvider& _locations;
    ICurrentColorableLocationInfoHandler& _current;
};

// Cancels when no location can stand in for a saved one the list no longer holds.
// The home window's caption of the current location, for a window that the home screen owns.
class IHomeLocationCaption {
public:
    virtual ~IHomeLocationCaption() = default;
    // Shows the current location's name again; nothing when the home window is not open.
    virtual void RefreshLocationCaption() = 0;
};

// Repairs a current location that the list no longer holds, for example after a remote list
// dropped it. Steps that look up the current location's settings depend on this one.
class LocationExistenceVerificationCommand final : public Command {
public:
    LocationExistenceVerificationCommand(std::shared_ptr<ColorableLocationsConfig> config,
                                         IColorableLocationCompletionProvider& completion,
                                         ICurrentColorableLocationInfoHandler& current,
                                         LocationsExplorationController& exploration, IHomeLocationCaption& caption)
        : _config(std::move(config)),
          _completion(completion),
          _current(current),
          _exploration(exploration),
          _caption(caption) {}

protected:
    Task<void> Execute() override;

private:
    std::shared_ptr<ColorableLocationsConfig> _config;
    IColorableLocationCompletionProvider& _completion;
    ICurrentColorableLocationInfoHandler& _current;
    // Reset only when the current location is replaced, so exploration does not go on from the one
    // that is gone.
    LocationsExplorationController& _exploration;
    // Told after the replacement is set, so that the caption can show the new name.
    IHomeLocationCaption& _caption;
};

// The loading window's list of downloads it shows, for a window that the home screen owns.
class ILoadingDownloadsObserver {
public:
    virtual ~ILoadingDownloadsObserver() = default;
    // Adds the address to the open loading window's observed downloads; nothing when none is open.
    virtual void ObserveInLoadingWindow(const std::string& address) = 0;
};

// Waits for the current location's template while it downloads, shown in the loading window when one is open.
class WaitLocationDownloadCommand final : public Command {
public:
    WaitLocationDownloadCommand(IColorableLocationSettingsProvider& locations, IAssetsLoader& assets,
                                IAddressableDataContainer& data, ILoadingDownloadsObserver& loading)
        : _locations(locations), _assets(assets), _data(data), _loading(loading) {}

protected:
    // Ends at once for a cached template, otherwise after the download, whether it worked or not.
    // It throws on cancellation and when no current location is configured.
    Task<void> Execute() override;

private:
    IColorableLocationSettingsProvider& _locations;
    // Only tells whether the template is cached; the download itself is followed through _data.
    IAssetsLoader& _assets;
    IAddressableDataContainer& _data;
    ILoadingDownloadsObserver& _loading;
};

// ---- the scene ----

// The colouring scene's load and unload. The scene's address names the scene template in the asset catalogue.
class ColorableLocationSceneLoadingHandler final {
public:
    // SceneName() is derived from this address, so changing it changes the name used for both load
    // and unload.
    static constexpr std::string_view SceneAddress = "Assets/_Root/Scenes/Game/Coloring/ColorableLocationScene";

    ColorableLocationSceneLoadingHandler(ISceneLoader& scenes, FrameScheduler& scheduler,
                                         ColorableLocationTemplates& templates)
        : _scenes(scenes), _scheduler(scheduler), _templates(templates) {}
    // The catalogue's name of the scene: the address's last name.
    static std::string SceneName();
    // Returns once the scene is active. A failed load throws and leaves IsLoaded() as it was.
    Task<void> LoadScene();
    // Does nothing unless a load has succeeded before, so callers need not check IsLoaded() first.
    Task<void> UnloadScene();
    // True from the scene's activation until an unload begins, not until it ends.
    bool IsLoaded() const { return _loaded; }

private:
    ISceneLoader& _scenes;
    FrameScheduler& _scheduler;
    ColorableLocationTemplates& _templates;
    bool _loaded = false;
};

// Belongs before the steps built on ColoringViewCommand, which need the scene's view. A failed
// load surfaces as an exception, not as a cancelled sequence.
class InitializeColoringLocationSceneCommand final : public Command {
public:
    explicit InitializeColoringLocationSceneCommand(ColorableLocationSceneLoadingHandler& scene) : _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    ColorableLocationSceneLoadingHandler& _scene;
};

// Has to use the same handler as the step that loaded the scene: the loaded flag lives there, and
// another handler would see nothing to unload.
class CloseColoringLocationSceneCommand final : public Command {
public:
    explicit CloseColoringLocationSceneCommand(ColorableLocationSceneLoadingHandler& scene) : _scene(scene) {}

protected:
    Task<void> Execute() override;

private:
    ColorableLocationSceneLoadingHandler& _scene;
};

// The steps that need the view; each finds none when the scene is gone and then does nothing (or cancels, for the
// steps that build).
class ColoringViewCommand : public Command {
public:
    // Keeps the provider and not a view, because a command can be made before the scene is loaded
    // and can outlive it.
    explicit ColoringViewCommand(ColorableLocationViewProvider& views) : _views(views) {}

protected:
    // Looked up at each call; a pointer kept over a wait could outlive the scene.
    ColorableLocationView* View() const;
    // Null without a view and also while the view has no location, so one test covers both cases.
    ColorableLocation* CurrentLocation() const;

private:
    ColorableLocationViewProvider& _views;
};

// Waits for the build and cancels the rest of the sequence when there is still no current
// location.
class CreateAndSetUpCurrentColoringLocationPrefabCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Success is judged by CurrentLocation() here too, so a built placeholder has to count as the
// view's current location.
class CreateAndSetUpComingSoonLocationPrefabCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Lets the current location move on when it was completed before this sequence. It does not
// cancel, so the steps behind it go on with whichever location is current then.
class TryCheckColorableLocationCompletedAtTheBeginningCommand final : public Command {
public:
    TryCheckColorableLocationCompletedAtTheBeginningCommand(IColorableLocationCompletionProvider& completion,
                                                            ICurrentColorableLocationInfoHandler& current)
        : _completion(completion), _current(current) {}

protected:
    Task<void> Execute() override;

private:
    IColorableLocationCompletionProvider& _completion;
    ICurrentColorableLocationInfoHandler& _current;
};

// Splits the sequence: an unfinished location lets the steps behind this one run, while a finished
// one is announced, marked and left, and those steps are cancelled.
class TryCheckColorableLocationCompletedAfterColoringCommand final : public Command {
public:
    TryCheckColorableLocationCompletedAfterColoringCommand(IColorableLocationCompletionProvider& completion,
                                                           ICurrentColorableLocationInfoHandler& current,
                                                           ILocationColoringProgressInfoHandler& progress,
                                                           SignalBus& bus)
        : _completion(completion), _current(current), _progress(progress), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    IColorableLocationCompletionProvider& _completion;
    ICurrentColorableLocationInfoHandler& _current;
    // Records the completion, whereas _completion is only asked about it.
    ILocationColoringProgressInfoHandler& _progress;
    SignalBus& _bus;
};

// Asks by the loaded location's own ID, so the objects shown fit the scene even if the saved
// current location has moved on.
class ShowCompletedColorableObjectsOnCurrentLocationCommand final : public ColoringViewCommand {
public:
    ShowCompletedColorableObjectsOnCurrentLocationCommand(ColorableLocationViewProvider& views,
                                                          ICompletedColorableObjectsOnLocationProvider& completed)
        : ColoringViewCommand(views), _completed(completed) {}

protected:
    Task<void> Execute() override;

private:
    ICompletedColorableObjectsOnLocationProvider& _completed;
};

// Does nothing when no location is built, and then plays no sound either.
class ShowCurrentColorableObjectCommand final : public ColoringViewCommand {
public:
    ShowCurrentColorableObjectCommand(ColorableLocationViewProvider& views, ISoundsPlayer& sounds)
        : ColoringViewCommand(views), _sounds(sounds) {}

protected:
    Task<void> Execute() override;

private:
    ISoundsPlayer& _sounds;
};

// Keeps the focused objects of one loaded location active and switches off the others'. It has to
// run again after the explored index changes or another location is loaded, as nothing here
// watches for that.
class ValidateLocationsOnFocusedCommand final : public ColoringViewCommand {
public:
    ValidateLocationsOnFocusedCommand(ColorableLocationViewProvider& views, LocationsExplorationController& exploration,
                                      std::shared_ptr<ColorableLocationsConfig> config)
        : ColoringViewCommand(views), _exploration(exploration), _config(std::move(config)) {}

protected:
    Task<void> Execute() override;

private:
    // Its MoveToIndex() gives the chosen place in the configured list; a negative value stands for
    // the current location.
    LocationsExplorationController& _exploration;
    // Turns the index into an ID, so reordering this list after the choice makes the same index
    // name another location.
    std::shared_ptr<ColorableLocationsConfig> _config;
};

class TurnOnLightsOnChosenLocationCommand final : public ColoringViewCommand {
public:
    TurnOnLightsOnChosenLocationCommand(ColorableLocationViewProvider& views,
                                        LocationsExplorationController& exploration,
                                        std::shared_ptr<ColorableLocationsConfig> config)
        : ColoringViewCommand(views), _exploration(exploration), _config(std::move(config)) {}

protected:
    Task<void> Execute() override;

private:
    LocationsExplorationController& _exploration;
    std::shared_ptr<ColorableLocationsConfig> _config;
};

// Covers all objects of the location, not just the current one, so a label left on an earlier
// object goes too.
class HideAllProgressIndicatorsOnCurrentLocationCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Shows the current object's label alone but hides no other, so the hiding step has to come first
// where just one should be visible.
class ShowProgressIndicatorsOnCurrentLocationCommand final : public ColoringViewCommand {
public:
    ShowProgressIndicatorsOnCurrentLocationCommand(ColorableLocationViewProvider& views,
                                                   IColorableLocationCompletionProvider& completion)
        : ColoringViewCommand(views), _completion(completion) {}

protected:
    Task<void> Execute() override;

private:
    IColorableLocationCompletionProvider& _completion;
};

// Only sets the rotation going; the steps behind it run while the location turns.
class StartColorableLocationRotationAnimationCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// A location without a rotation animator is left as it is, so the step fits any location.
class StopColorableLocationRotationAnimationCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Belongs before the opening animations, since closing afterwards would work against them.
class SetColorableLocationInitialStateCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Gives the open state without starting the opening animations.
class SetColorableLocationOpenStateCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Does not wait for the animations; a sequence that must let them finish needs a wait step behind
// this one.
class ConductColorableLocationInitialAnimationsCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Once the others are gone, an exploration index that names one of them finds nothing loaded: the
// focus step then falls back to the current location, and the lights step lights none.
class UnloadAllExplorableLocationsExceptCurrentCommand final : public ColoringViewCommand {
public:
    using ColoringViewCommand::ColoringViewCommand;

protected:
    Task<void> Execute() override;
};

// Sets a flag on the handler that lasts beyond the sequence, until something turns it off again.
class EnableColoringCoinsSpendingCommand final : public Command {
public:
    explicit EnableColoringCoinsSpendingCommand(ILocationColoringCoinsSpendingHandler& spending)
        : _spending(spending) {}

protected:
    Task<void> Execute() override;

private:
    ILocationColoringCoinsSpendingHandler& _spending;
};

// A sequence that cancels its remaining steps also skips an enabling step among them, and spending
// then stays off.
class DisableColoringCoinsSpendingCommand final : public Command {
public:
    explicit DisableColoringCoinsSpendingCommand(ILocationColoringCoinsSpendingHandler& spending)
        : _spending(spending) {}

protected:
    Task<void> Execute() override;

private:
    ILocationColoringCoinsSpendingHandler& _spending;
};

// ---- waits ----

// A pause of one of the colouring settings' timings, read when the step is made.
template <float LocationColoringSettings::* Seconds>
class ColoringSettingsWaitCommand final : public WaitTimeCommand {
public:
    // The member pointer picks the timing at compile time, so each alias below is a type of its
    // own. The settings are read only during construction, and no reference to them is kept here.
    ColoringSettingsWaitCommand(FrameScheduler& scheduler, const LocationColoringSettings& settings)
        : WaitTimeCommand(scheduler, settings.*Seconds) {}
};

using AwaitBeforeShowingNextColorableObjectCommand =
    ColoringSettingsWaitCommand<&LocationColoringSettings::AwaitTimeBeforeShowingNextObject>;
using AwaitAfterFinishingColorableLocationsEditionCommand =
    ColoringSettingsWaitCommand<&LocationColoringSettings::AwaitTimeAfterColoringFinished>;
using AwaitBeforeShowingNextColorableLocationCommand =
    ColoringSettingsWaitCommand<&LocationColoringSettings::AwaitTimeBeforeShowingNextLocation>;
using AwaitTimeAfterSwitchingToNextLocationCommand =
    ColoringSettingsWaitCommand<&LocationColoringSettings::AwaitTimeAfterSwitchingToNextLocation>;

}  // namespace plumerin
