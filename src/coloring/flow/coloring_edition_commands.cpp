/*
 * Carries out the steps that command runs string together for a colouring visit. Runs that overlap
 * meet in one shared LocationColoringEditionState: one step counts location switches, another
 * marks that an exploration will end the visit, and the finishing steps read both before they
 * report the end. The window and scene steps look up their target each time they execute and do
 * nothing to it when it is missing. A step that finds its run pointless cancels the commands after
 * it.
 */
#include "coloring/flow/coloring_edition_commands.h"

#include "coloring/flow/coloring_availability.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_location_view.h"
#include "coloring/scene/colorable_object.h"
#include "coloring/ui/location_coloring_window.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {
namespace {

// However a visit ends, it is over, no exploration is left to end it, and the pop-up pass hears so once.
void EndEdition(LocationColoringEditionState& state, SignalBus& bus) {
    // Both flags are cleared before the signal goes out, so a receiver that reads the state
    // already finds no visit running.
    state.SetEditionRunning(false);
    state.SetEditionEndsWithExploration(false);
    bus.Fire<CurrentColorableLocationEditionFinishedSignal>();
}

}  // namespace

// ---- the visit ----

Task<void> BeginLocationColoringEditionCommand::Execute() {
    _state.SetEditionRunning(true);
    // A mark left from an earlier visit would make
    // AwaitLocationSwitchBeforeFinishingEditionCommand cancel the normal end of this one.
    _state.SetEditionEndsWithExploration(false);
    return CompletedTask();
}

Task<void> FireLocationColoringEditionFinishedCommand::Execute() {
    EndEdition(_state, _bus);
    return CompletedTask();
}

Task<void> TrackLocationSwitchCommand::Execute() {
    _state.SwitchStarted();
    // The count drops whichever way the run ends; a switch cancelled halfway would otherwise keep
    // the visit's end waiting forever. Two overlapping switches count 0, 1, 2, and both must end
    // before the wait is over. The callback holds the state and not this command, so the state
    // must outlive the run.
    _run.OnEnded([state = &_state](CommandRunEnd) { state->SwitchEnded(); });
    return CompletedTask();
}

Task<void> AwaitLocationSwitchBeforeFinishingEditionCommand::Execute() {
    co_await _scheduler.NextFrame();
    // The mark may have been set during the frame just waited. Cancelling stops the commands that
    // follow, but not this coroutine, hence the co_return that skips the wait below.
    if (_state.EditionEndsWithExploration()) {
        CancelNextCommandsExecution();
        co_return;
    }
    auto& state = _state;
    co_await _scheduler.WaitWhile([&state] { return state.RunningLocationSwitches() > 0; });
    // Checked a second time because the mark can also be set while the switch is being waited for;
    // without this the visit would be ended here and again when the exploration is left.
    if (_state.EditionEndsWithExploration()) CancelNextCommandsExecution();
}

Task<void> MarkEditionEndsWithExplorationCommand::Execute() {
    // Without a running visit the mark stays off, so leaving an exploration opened on its own does
    // not report the end of a visit.
    if (_state.EditionRunning()) _state.SetEditionEndsWithExploration(true);
    return CompletedTask();
}

Task<void> FinishEditionOnEarlyEndCommand::Execute() {
    // The mark is read when the run ends, not when this step executes, so a mark set by a later
    // command of the same run still counts. A completed run keeps the mark for
    // FinishEditionEndedByExplorationCommand to use.
    _run.OnEnded([state = &_state, bus = &_bus](CommandRunEnd how) {
        if (how == CommandRunEnd::Completed || !state->EditionEndsWithExploration()) return;
        // Cleared before the signal asks for the end, since a finishing run that still saw the
        // mark would cancel itself and the visit would stay open.
        state->SetEditionEndsWithExploration(false);
        bus->Fire<FinishCurrentColorableLocationEditionSignal>();
    });
    return CompletedTask();
}

Task<void> FinishEditionEndedByExplorationCommand::Execute() {
    if (!_state.EditionEndsWithExploration()) return CompletedTask();
    // EndEdition also clears the mark, so executing this step again reports nothing.
    EndEdition(_state, _bus);
    return CompletedTask();
}

Task<void> CancelColoringWithoutLocationCommand::Execute() {
    if (CurrentLocation()) return CompletedTask();
    LogWarning("No colourable location is built, so there is nothing to colour or explore.");
    CancelNextCommandsExecution();
    // The rest of the run is cancelled in either case, but the finished signal is sent just for a
    // visit that had begun; an exploration alone has none to end.
    if (_state.EditionRunning()) {
        EndEdition(_state, _bus);
    }
    return CompletedTask();
}

Task<void> ResetLocationsExplorationCommand::Execute() {
    // Puts the index back to -1, so the next focus works out the current location afresh.
    _exploration.Reset();
    return CompletedTask();
}

// ---- the colouring window ----

std::shared_ptr<LocationColoringWindow> ColoringWindowCommand::Window() const {
    std::shared_ptr<LocationColoringWindow> window;
    // WindowExists hands the window over through its argument, and the short circuit keeps
    // IsClosing from being called when there is none. A window that is closing counts as absent,
    // so no step starts an animation on it.
    if (!_windows.WindowExists(window) || window->IsClosing()) return nullptr;
    return window;
}

Task<void> ShowColorableLocationCompletionViewCommand::Execute() {
    // The shared pointer lives in the coroutine until the wait is over, so the window object
    // outlasts its own animation even if it is closed meanwhile.
    if (auto window = Window()) co_await window->ShowLocationSwitchUIView();
}

Task<void> HideColorableLocationCompletionViewCommand::Execute() {
    if (auto window = Window()) co_await window->HideLocationSwitchUIView();
}

Task<void> ShowColorableLocationProgressViewCommand::Execute() {
    if (auto window = Window()) co_await window->ShowLocationColoringUIView();
}

Task<void> ShowLocationCompletionEffectsCommand::Execute() {
    if (auto window = Window()) window->ShowLocationCompletionUIEffects();
    return CompletedTask();
}

// ---- effects in the scene ----

void ColoringSceneEffectCommand::ShowEffect(const std::string& address, glm::vec3 position) const {
    auto* view = View();
    // An empty address in the settings means no effect, and is caught before the template lookup.
    if (!view || address.empty()) return;
    auto effect = _components.Instantiate(_templates.Get(address));
    view->Object().AddChild(effect);
    // Placed after it is parented, so the given point is the last word on where the effect stands.
    effect->GetTransform().SetPosition(position);
}

Task<void> ShowColorableObjectCompletionEffectsCommand::Execute() {
    auto* location = CurrentLocation();
    auto* object = location ? location->CurrentColorableObject() : nullptr;
    if (object)
        ShowEffect(Settings().ColorableObjectCompletionEffect, object->ObjectCenter().GetTransform().Position());
    // Plays even when no object was found to show the effect on. Detached, so the run goes on
    // without waiting for the sound to finish.
    Sounds().PlayShort(Sound).Detach();
    return CompletedTask();
}

Task<void> ShowLocationSwitchEffectsCommand::Execute() {
    if (auto* location = CurrentLocation()) ShowEffect(Settings().LocationSwitchEffect, location->Position());
    Sounds().PlayShort(Sound).Detach();
    return CompletedTask();
}

// ---- analytics ----

Task<void> SendColorableObjectFinishedAnalyticsEventCommand::Execute() {
    auto* location = CurrentLocation();
    // Both IDs are read at this moment, so the step must come before the next object becomes the
    // current one. With no location or object, no event is sent.
    auto* object = location ? location->CurrentColorableObject() : nullptr;
    if (location && object) _analytics.PushObjectFinished(location->ID(), object->ID());
    return CompletedTask();
}

Task<void> SendLocationFinishedAnalyticsEventCommand::Execute() {
    // Takes the ID from the current location info, so it must execute before a switch moves that
    // info on to the next location.
    _analytics.PushLocationFinished(_current.CurrentColorableLocationInfo().ID);
    return CompletedTask();
}

// ---- availability ----

Task<void> FireStartLocationColoringEditionSignalIfConditionsMet::Execute() {
    if (_availability.IsFunctionalityAvailable())
        _bus.Fire<StartCurrentColorableLocationEditionSignal>();
    else
        CancelNextCommandsExecution();
    return CompletedTask();
}

// ---- exploration ----

Task<void> LaunchAnotherLocationForExploringCommand::Execute() {
    // Waits for the creation, so that the following steps find the location among the loaded ones.
    // The index is passed as it stands; -1 is not resolved here.
    if (auto* view = View()) co_await view->CreateLocation(_exploration.MoveToIndex());
}

Task<void> SetUpNewExplorableLocationCommand::Execute() {
    auto* view = View();
    if (!view) return CompletedTask();
    const auto loaded = view->AllLoadedExplorableLocations();
    if (loaded.empty()) return CompletedTask();
    // The last loaded location is taken to be the new one, so this step belongs right after the
    // one that creates it.
    auto* location = loaded.back();
    if (auto* rotation = location->RotationAnimator(); rotation && !rotation->IsAnimationPlaying())
        rotation->StartAnimation();
    for (auto* object : location->AllColorableObjects())
        if (auto* label = object->Indicator()) label->Hide();
    location->ShowCompletedColorableObjects(_completed.GetCompletedObjectsInfo(location->ID())).Detach();
    // Three outcomes: a completed location keeps just its completed objects, the current
    // unfinished one also shows the object being coloured, and an unfinished one that is not
    // current is put in its closed state.
    const bool completed = _completion.IsLocationCompleted(location->ID());
    const bool current = location->ID() == _current.CurrentColorableLocationInfo().ID;
    if (current && !completed) {
        location->ShowCurrentColorableObject();
    } else if (!current && !completed) {
        if (auto* initial = location->InitialAnimator()) initial->SetLocationClosedState();
    }
    return CompletedTask();
}

}  // namespace plumerin
