/*
 * Runs the colouring sequences as small commands that share no state directly, only the location
 * list, the current location and the loaded scene. At start-up the remote list is filtered and
 * applied, completed locations are put in front, and a current location that is out of place or
 * gone is moved or replaced; these steps edit one list, so their order decides what later ones
 * see. The scene steps need a loaded scene and find its view anew on each run. A step that cannot
 * provide what the rest relies on cancels the commands behind it.
 */
#include "coloring/flow/coloring_commands.h"

#include "coloring/flow/coloring_signals.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "coloring/spending/coins_spending.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/sounds/sounds_player.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "ui/assets/addressable_data_container.h"
#include "ui/assets/assets_loader.h"
#include "ui/scenes/scene_loader.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

// ---- the remote list ----

Task<std::optional<ColorableLocationsSettingsWrapper>> LocationColoringRemoteConfigFetcher::GetRelevantRemoteConfig() {
    co_return co_await _remote.GetConfigByBuildConfiguration<ColorableLocationsSettingsWrapper>(
        "ColorableLocationsConfig");
}

// Takes the list by value and edits that copy, so the list in force stays untouched until
// ApplyRemoteConfig and both early returns leave colouring as it was.
void LocationColoringRemoteConfigProcessor::ProcessConfig(ColorableLocationsSettingsWrapper remote) {
    auto& entries = remote.ColorableLocationConfigurations;
    if (entries.empty()) return;
    // An entry without a template could not be built, so it goes whatever its completion state.
    std::erase_if(entries, [&](const auto& entry) { return !_assets.CheckAssetExistence(entry.FullPrefabPath); });
    // A disabled location stays only when it is already completed: disabled and unfinished is
    // dropped, disabled and finished is kept.
    std::erase_if(entries,
                  [&](const auto& entry) { return entry.Disabled && !_completion.IsLocationCompleted(entry.ID); });
    const std::string current = _current.CurrentColorableLocationInfo().ID;
    // If the filters dropped the current location, no entry matches and none is added back;
    // LocationExistenceVerificationCommand deals with a current ID that the list lacks.
    for (auto& entry : entries) {
        if (entry.ID != current) continue;
        LogWarning(
            "<color=yellow>Cancelling current location settings changes from the remote source in order to avoid "
            "breaking local progress changes.</color>");
        const auto* packed = _config->FindLocation(current);
        if (!packed) {
            LogError("Local location settings cannot be null! Check it please!");
            continue;
        }
        // Overwrites the whole entry in place: its settings come from the list in force, its
        // position from the remote one. With the remote order B, A and A current, A stays second.
        entry = *packed;
    }
    if (!entries.empty()) {
        // A list the game cannot play (two placeholders, one ID twice, ...) would stop colouring at every launch:
        // the packed list stays in force instead.
        if (const auto fault = FindLocationListFault(remote)) {
            LogError("The remote ColorableLocationsConfig is not applied: " + *fault);
            return;
        }
    }
    _config->ApplyRemoteConfig(remote);
    // Ticks are capped by the cached prices while objects complete by the configured ones: both follow the list.
    _caching.RefreshCachedCompletionAmounts();
}

Task<void> TryApplyLocationColoringRemoteConfigsCommand::Execute() {
    // Without a remote list nothing is processed and the list in force stays.
    if (auto remote = co_await _fetcher.GetRelevantRemoteConfig()) _processor.ProcessConfig(std::move(*remote));
}

// ---- start-up order ----

Task<void> TryOrderCompleteIncompleteLocationsIfNecessary::Execute() {
    auto& entries = _config->Info.ColorableLocationConfigurations;
    std::vector<ColorableLocationConfigurations> completed;
    std::vector<ColorableLocationConfigurations> others;
    // One pass keeps the order inside both groups: with A open, B done, C open and D done the list
    // becomes B, D, A, C.
    for (const auto& entry : entries) (_completion.IsLocationCompleted(entry.ID) ? completed : others).push_back(entry);
    completed.insert(completed.end(), others.begin(), others.end());
    entries = std::move(completed);
    return CompletedTask();
}

Task<void> MoveCurrentLocationForwardIfNecessaryCommand::Execute() {
    auto& entries = _config->Info.ColorableLocationConfigurations;
    // Needs a current location that is in the list, because this index is used for the erase
    // below.
    const int c = _locations.GetLocationIndex(_current.CurrentColorableLocationInfo().ID);
    int f = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!_completion.IsLocationCompleted(entries[i].ID)) {
            f = static_cast<int>(i);
            break;
        }
    }
    if (f < 0) {
        LogInfo("No incomplete location found so no need to move the current location forward in line.");
        return CompletedTask();
    }
    if (f == c) return CompletedTask();
    LogWarning(
        "<color=yellow>The order of the locations list has changed and the current location no longer comes after "
        "complete locations which means that there are incomplete locations in between. We need to move the current "
        "location forward in line.</color>");
    // Copied out first, because erase destroys the element and shifts those behind it.
    auto moved = entries[static_cast<std::size_t>(c)];
    entries.erase(entries.begin() + c);
    // Erasing moves everything behind c down by one. With c = 1 and f = 4 the target becomes 3;
    // with c = 3 and f = 1 it stays 1. Both ways the current location lands directly in front of
    // the first incomplete one.
    const int at = f > c ? f - 1 : f;
    entries.insert(entries.begin() + at, std::move(moved));
    return CompletedTask();
}

Task<void> LocationExistenceVerificationCommand::Execute() {
    const std::string id = _current.CurrentColorableLocationInfo().ID;
    // An ID the list still holds is left alone, even when that location is completed or disabled.
    if (_config->IndexOf(id) >= 0) return CompletedTask();
    LogError("Location with ID " + id +
             " doesn't exist. It may have been removed from the Settings Asset. Please take a look at this.");
    const auto& entries = _config->Info.ColorableLocationConfigurations;
    // Points into the shared list, which must not change before the ID is read below.
    const ColorableLocationConfigurations* replacement = nullptr;
    for (const auto& entry : entries) {
        if (!entry.IsPlaceholder && !entry.Disabled && !_completion.IsLocationCompleted(entry.ID)) {
            replacement = &entry;
            break;
        }
    }
    if (!replacement) {
        LogError("No default location has been found!");
        // Second choice is a finished location. The loop does not stop at a match, so the last one
        // wins: with A and C finished, C is taken.
        for (const auto& entry : entries)
            if (!entry.IsPlaceholder && !entry.Disabled && _completion.IsLocationCompleted(entry.ID))
                replacement = &entry;
    }
    if (!replacement) {
        LogError("No completed location has been found! Cancelling all next setup commands. Please fix this!");
        // The steps behind this one would work with a current ID that the list does not hold.
        CancelNextCommandsExecution();
        return CompletedTask();
    }
    _current.SetColorableLocationExplicitly(replacement->ID);
    _exploration.Reset();
    // Home may already stand at start-up, naming the location that is gone.
    _caption.RefreshLocationCaption();
    return CompletedTask();
}

Task<void> WaitLocationDownloadCommand::Execute() {
    const auto* entry = _locations.GetCurrentColorableLocationSettings();
    if (!entry) throw std::runtime_error("No configured current location to wait for");
    // A copy, so the address stays valid over the waits below even if the entry behind the pointer
    // is replaced meanwhile.
    const std::string address = entry->FullPrefabPath;
    if (co_await _assets.IsAssetCached(address)) co_return;
    _loading.ObserveInLoadingWindow(address);
    // A failed download ends the wait like a finished one: the location is then built from what is at hand, or its
    // building step stops the scene's run, and the way home goes on either way.
    try {
        (void)co_await _data.TryObserveDownloadProgress(address);
    } catch (const OperationCancelled&) {
        // Cancellation has to reach the caller, so this handler stands before the general one,
        // which could take it for a failed download.
        throw;
    } catch (const std::exception& fault) {
        LogWarning("The download of the location " + address + " failed: " + fault.what());
    }
}

// ---- the scene ----

std::string ColorableLocationSceneLoadingHandler::SceneName() {
    // Keeps the text between the last slash and the next dot, here ColorableLocationScene. Without
    // a slash, npos + 1 wraps to 0 and the whole text is kept; without a dot, substr runs to the
    // end.
    std::string_view name = SceneAddress;
    name = name.substr(name.rfind('/') + 1);
    return std::string(name.substr(0, name.find('.')));
}

Task<void> ColorableLocationSceneLoadingHandler::LoadScene() {
    const std::string name = SceneName();
    const auto loading = _scenes.LoadSceneAsync(name);
    while (!loading->IsDone()) co_await _scheduler.NextFrame();
    // Done does not mean loaded: a failure throws here, before the scene is activated or marked as
    // loaded.
    if (loading->Status() == ContentStatus::Failed)
        throw std::runtime_error("The colouring scene could not be loaded: " + loading->Error());
    _scenes.ActivateScene(name);
    _loaded = true;
}

Task<void> ColorableLocationSceneLoadingHandler::UnloadScene() {
    if (!_loaded) co_return;
    // Cleared before the wait, so a second call made while the unload runs returns at once instead
    // of unloading twice.
    _loaded = false;
    co_await _scenes.UnloadSceneAsync(SceneName());
    // The scene's end takes its locations but not the templates they were made from.
    _templates.ReleaseAll();
}

Task<void> InitializeColoringLocationSceneCommand::Execute() { return _scene.LoadScene(); }
Task<void> CloseColoringLocationSceneCommand::Execute() { return _scene.UnloadScene(); }

ColorableLocationView* ColoringViewCommand::View() const { return _views.View(); }

ColorableLocation* ColoringViewCommand::CurrentLocation() const {
    auto* view = _views.View();
    return view ? view->CurrentColorableLocation() : nullptr;
}

Task<void> CreateAndSetUpCurrentColoringLocationPrefabCommand::Execute() {
    if (auto* view = View()) co_await view->CreateCurrentLocation();
    // Looked up again after the wait, so a missing view, a failed build and a scene closed
    // meanwhile all end here.
    if (!CurrentLocation()) {
        LogError("Stopping the next commands, because the location cannot be created with the given parameters.");
        CancelNextCommandsExecution();
    }
}

Task<void> CreateAndSetUpComingSoonLocationPrefabCommand::Execute() {
    if (auto* view = View()) co_await view->CreatePlaceholderLocation();
    if (!CurrentLocation()) {
        LogError("Stopping the next commands, because the placeholder location cannot be created.");
        CancelNextCommandsExecution();
    }
}

Task<void> TryCheckColorableLocationCompletedAtTheBeginningCommand::Execute() {
    if (_completion.IsLocationCompleted(_current.CurrentColorableLocationInfo().ID))
        _current.TryMoveToNextColorableLocationAtTheBeginning();
    return CompletedTask();
}

Task<void> TryCheckColorableLocationCompletedAfterColoringCommand::Execute() {
    // A copy, since the current location changes further down.
    const std::string id = _current.CurrentColorableLocationInfo().ID;
    if (!_completion.IsLocationCompleted(id)) return CompletedTask();
    // Sent before the mark and the move, which matters to a listener that asks for the current
    // location or its completion.
    _bus.Fire<ColoringLocationCompletedSignal>();
    _progress.MarkLocationAsComplete(id);
    _current.TryMoveToNextColorableLocationAfterColoring();
    CancelNextCommandsExecution();
    return CompletedTask();
}

Task<void> ShowCompletedColorableObjectsOnCurrentLocationCommand::Execute() {
    // Detached, so the sequence goes on without waiting for the objects to be shown.
    if (auto* location = CurrentLocation())
        location->ShowCompletedColorableObjects(_completed.GetCompletedObjectsInfo(location->ID())).Detach();
    return CompletedTask();
}

Task<void> ShowCurrentColorableObjectCommand::Execute() {
    auto* location = CurrentLocation();
    if (!location) return CompletedTask();
    // Not waited for, so the object appears without a delay from the sound.
    _sounds.PlayShort("New_object_drop_on_location_2.1.ogg").Detach();
    location->ShowCurrentColorableObject();
    return CompletedTask();
}

namespace {

// The location the chosen index names when it is loaded; the current one for no index.
ColorableLocation* ChosenLocation(ColorableLocationView& view, int index, const ColorableLocationsConfig& config) {
    if (index < 0) return view.CurrentColorableLocation();
    // An index past the end means no location, unlike a negative one, which means the current
    // location. With 3 entries, 2 names the last and 3 gives null.
    if (index >= config.Count()) return nullptr;
    const auto& id = config.Info.ColorableLocationConfigurations[static_cast<std::size_t>(index)].ID;
    // The index counts in the configured list, not among the loaded locations, so the match goes
    // by ID.
    for (auto* location : view.AllLoadedExplorableLocations())
        if (location->ID() == id) return location;
    return nullptr;
}

// The handles do not keep their objects alive, so each is locked first and those already gone are
// skipped.
void SetAll(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto alive = object.Lock()) alive->SetActive(active);
}

}  // namespace

Task<void> ValidateLocationsOnFocusedCommand::Execute() {
    auto* view = View();
    if (!view) return CompletedTask();
    auto* chosen = ChosenLocation(*view, _exploration.MoveToIndex(), *_config);
    // Without this fallback, an index that names no loaded location would switch off the focused
    // objects everywhere.
    if (!chosen) chosen = view->CurrentColorableLocation();
    for (auto* location : view->AllLoadedExplorableLocations()) SetAll(location->FocusedObjects(), location == chosen);
    return CompletedTask();
}

Task<void> TurnOnLightsOnChosenLocationCommand::Execute() {
    auto* view = View();
    if (!view) return CompletedTask();
    // All lights go off first, so those of the location explored before do not stay on beside the
    // chosen one's.
    for (auto* location : view->AllLoadedExplorableLocations()) SetAll(location->LightSources(), false);
    if (auto* chosen = ChosenLocation(*view, _exploration.MoveToIndex(), *_config))
        SetAll(chosen->LightSources(), true);
    return CompletedTask();
}

Task<void> HideAllProgressIndicatorsOnCurrentLocationCommand::Execute() {
    if (auto* location = CurrentLocation())
        for (auto* object : location->AllColorableObjects())
            if (auto* label = object->Indicator()) label->Hide();
    return CompletedTask();
}

Task<void> ShowProgressIndicatorsOnCurrentLocationCommand::Execute() {
    auto* location = CurrentLocation();
    // A completed location gets no indicator, even if it still names a current object.
    if (!location || _completion.IsLocationCompleted(location->ID())) return CompletedTask();
    if (auto* object = location->CurrentColorableObject())
        if (auto* label = object->Indicator()) label->Show();
    return CompletedTask();
}

Task<void> StartColorableLocationRotationAnimationCommand::Execute() {
    if (auto* location = CurrentLocation())
        if (auto* rotation = location->RotationAnimator()) rotation->StartAnimation();
    return CompletedTask();
}

Task<void> StopColorableLocationRotationAnimationCommand::Execute() {
    if (auto* location = CurrentLocation())
        if (auto* rotation = location->RotationAnimator()) rotation->StopAnimation();
    return CompletedTask();
}

Task<void> SetColorableLocationInitialStateCommand::Execute() {
    // Both lookups may give null: no location is built, or the location has no such animator. The
    // step then ends without effect.
    if (auto* location = CurrentLocation())
        if (auto* animator = location->InitialAnimator()) animator->SetLocationClosedState();
    return CompletedTask();
}

Task<void> SetColorableLocationOpenStateCommand::Execute() {
    if (auto* location = CurrentLocation())
        if (auto* animator = location->InitialAnimator()) animator->SetLocationOpenState();
    return CompletedTask();
}

Task<void> ConductColorableLocationInitialAnimationsCommand::Execute() {
    if (auto* location = CurrentLocation())
        if (auto* animator = location->InitialAnimator()) animator->ConductLocationOpenAnimations().Detach();
    return CompletedTask();
}

Task<void> UnloadAllExplorableLocationsExceptCurrentCommand::Execute() {
    if (auto* view = View()) view->UnloadAllLocationsExceptCurrentOne();
    return CompletedTask();
}

Task<void> EnableColoringCoinsSpendingCommand::Execute() {
    _spending.SetCanSpendCoinsNow(true);
    return CompletedTask();
}

Task<void> DisableColoringCoinsSpendingCommand::Execute() {
    _spending.SetCanSpendCoinsNow(false);
    return CompletedTask();
}

}  // namespace plumerin
