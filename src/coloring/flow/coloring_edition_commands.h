// The steps of a colouring visit: the colouring window's looks and effects, the effects in the scene, the
// exploration's location steps, and the bookkeeping that keeps the end of a visit in step with a location switch
// and with the last location's exploration.
#pragma once

#include "coloring/flow/coloring_commands.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace plumerin {

class ColorableLocationFactory;
class ComponentRegistry;
class ILocationsAnalyticsService;
class LocationColoringAvailabilityProvider;
class LocationColoringWindow;
class TemplateLibrary;

// What a colouring visit is doing, for the runs that must wait for one another: the visit's end waits for a
// location switch that its last coin started, and after the last location the visit ends with the exploration
// that the end of the locations opens.
class LocationColoringEditionState final {
public:
    bool EditionRunning() const { return _editionRunning; }
    void SetEditionRunning(bool running) { _editionRunning = running; }
    int RunningLocationSwitches() const { return _switches; }
    void SwitchStarted() { ++_switches; }
    void SwitchEnded() { _switches = _switches > 0 ? _switches - 1 : 0; }
    bool EditionEndsWithExploration() const { return _endsWithExploration; }
    void SetEditionEndsWithExploration(bool ends) { _endsWithExploration = ends; }

private:
    bool _editionRunning = false;
    bool _endsWithExploration = false;
    int _switches = 0;
};

class BeginLocationColoringEditionCommand final : public Command {
public:
    explicit BeginLocationColoringEditionCommand(LocationColoringEditionState& state) : _state(state) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
};

// Fires CurrentColorableLocationEditionFinishedSignal for the visit that is running, once.
class FireLocationColoringEditionFinishedCommand final : public Command {
public:
    FireLocationColoringEditionFinishedCommand(LocationColoringEditionState& state, SignalBus& bus)
        : _state(state), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
    SignalBus& _bus;
};

// Counts the switch run while it lasts, however it ends.
class TrackLocationSwitchCommand final : public Command {
public:
    TrackLocationSwitchCommand(CommandRun& run, LocationColoringEditionState& state) : _run(run), _state(state) {}

protected:
    Task<void> Execute() override;

private:
    CommandRun& _run;
    LocationColoringEditionState& _state;
};

// The visit's end is fired inside the spending tick, before the tick's coins reach the object. It waits a frame
// for that payment and the runs it starts; it then waits for a location switch to end, so the window that switch
// uses stays until it is done, and it gives way to the last location's sequence, which ends the visit when its
// exploration is left.
class AwaitLocationSwitchBeforeFinishingEditionCommand final : public Command {
public:
    AwaitLocationSwitchBeforeFinishingEditionCommand(LocationColoringEditionState& state, FrameScheduler& scheduler)
        : _state(state), _scheduler(scheduler) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
    FrameScheduler& _scheduler;
};

// The last location was completed during a visit: the exploration that follows is the visit's end.
class MarkEditionEndsWithExplorationCommand final : public Command {
public:
    explicit MarkEditionEndsWithExplorationCommand(LocationColoringEditionState& state) : _state(state) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
};

// When the last location's sequence stops before its exploration opens (no placeholder to show), the visit it was
// to end goes home the plain way instead of waiting for an exploration that never comes.
class FinishEditionOnEarlyEndCommand final : public Command {
public:
    FinishEditionOnEarlyEndCommand(CommandRun& run, LocationColoringEditionState& state, SignalBus& bus)
        : _run(run), _state(state), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    CommandRun& _run;
    LocationColoringEditionState& _state;
    SignalBus& _bus;
};

// Leaving that exploration ends the visit; any other exploration ends nothing.
class FinishEditionEndedByExplorationCommand final : public Command {
public:
    FinishEditionEndedByExplorationCommand(LocationColoringEditionState& state, SignalBus& bus)
        : _state(state), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
    SignalBus& _bus;
};

// Colouring and exploration need a built location; without one (a start-up that found no location to show) the
// run stops, and a colouring visit is ended so the home pop-ups go on.
class CancelColoringWithoutLocationCommand final : public ColoringViewCommand {
public:
    CancelColoringWithoutLocationCommand(ColorableLocationViewProvider& views, LocationColoringEditionState& state,
                                         SignalBus& bus)
        : ColoringViewCommand(views), _state(state), _bus(bus) {}

protected:
    Task<void> Execute() override;

private:
    LocationColoringEditionState& _state;
    SignalBus& _bus;
};

class ResetLocationsExplorationCommand final : public Command {
public:
    explicit ResetLocationsExplorationCommand(LocationsExplorationController& exploration)
        : _exploration(exploration) {}

protected:
    Task<void> Execute() override;

private:
    LocationsExplorationController& _exploration;
};

// ---- the colouring window ----

// A step on the open colouring window; nothing when it is not open.
class ColoringWindowCommand : public Command {
public:
    explicit ColoringWindowCommand(UIHandler& windows) : _windows(windows) {}

protected:
    std::shared_ptr<LocationColoringWindow> Window() const;

private:
    UIHandler& _windows;
};

class ShowColorableLocationCompletionViewCommand final : public ColoringWindowCommand {
public:
    using ColoringWindowCommand::ColoringWindowCommand;

protected:
    Task<void> Execute() override;
};

class HideColorableLocationCompletionViewCommand final : public ColoringWindowCommand {
public:
    using ColoringWindowCommand::ColoringWindowCommand;

protected:
    Task<void> Execute() override;
};

class ShowColorableLocationProgressViewCommand final : public ColoringWindowCommand {
public:
    using ColoringWindowCommand::ColoringWindowCommand;

protected:
    Task<void> Execute() override;
};

class ShowLocationCompletionEffectsCommand final : public ColoringWindowCommand {
public:
    using ColoringWindowCommand::ColoringWindowCommand;

protected:
    Task<void> Execute() override;
};

// ---- effects in the scene ----

// Makes the effect template at a world point of the colouring scene; it goes with the scene.
class ColoringSceneEffectCommand : public ColoringViewCommand {
public:
    ColoringSceneEffectCommand(ColorableLocationViewProvider& views, LocationColoringSettings& settings,
                               ISoundsPlayer& sounds, TemplateLibrary& templates, ComponentRegistry& components)
        : ColoringViewCommand(views),
          _settings(settings),
          _sounds(sounds),
          _templates(templates),
          _components(components) {}

protected:
    void ShowEffect(const std::string& address, glm::vec3 position) const;
    LocationColoringSettings& Settings() const { return _settings; }
    ISoundsPlayer& Sounds() const { return _sounds; }

private:
    LocationColoringSettings& _settings;
    ISoundsPlayer& _sounds;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
};

class ShowColorableObjectCompletionEffectsCommand final : public ColoringSceneEffectCommand {
public:
    static constexpr const char* Sound = "Location_building_completion_2.1.ogg";
    using ColoringSceneEffectCommand::ColoringSceneEffectCommand;

protected:
    Task<void> Execute() override;
};

class ShowLocationSwitchEffectsCommand final : public ColoringSceneEffectCommand {
public:
    static constexpr const char* Sound = "TL_Switching_the_location_1.1.ogg";
    using ColoringSceneEffectCommand::ColoringSceneEffectCommand;

protected:
    Task<void> Execute() override;
};

// ---- analytics ----

class SendColorableObjectFinishedAnalyticsEventCommand final : public ColoringViewCommand {
public:
    SendColorableObjectFinishedAnalyticsEventCommand(ColorableLocationViewProvider& views,
                                                     ILocationsAnalyticsService& analytics)
        : ColoringViewCommand(views), _analytics(analytics) {}

protected:
    Task<void> Execute() override;

private:
    ILocationsAnalyticsService& _analytics;
};

class SendLocationFinishedAnalyticsEventCommand final : public Command {
public:
    SendLocationFinishedAnalyticsEventCommand(ICurrentColorableLocationInfoHandler& current,
                                              ILocationsAnalyticsService& analytics)
        : _current(current), _analytics(analytics) {}

protected:
    Task<void> Execute() override;

private:
    ICurrentColorableLocationInfoHandler& _current;
    ILocationsAnalyticsService& _analytics;
};

// ---- availability ----

class FireStartLocationColoringEditionSignalIfConditionsMet final : public Command {
public:
    FireStartLocationColoringEditionSignalIfConditionsMet(SignalBus& bus,
                                                          LocationColoringAvailabilityProvider& availability)
        : _bus(bus), _availability(availability) {}

protected:
    Task<void> Execute() override;

private:
    SignalBus& _bus;
    LocationColoringAvailabilityProvider& _availability;
};

// ---- exploration ----

class LaunchAnotherLocationForExploringCommand final : public ColoringViewCommand {
public:
    LaunchAnotherLocationForExploringCommand(ColorableLocationViewProvider& views,
                                             LocationsExplorationController& exploration)
        : ColoringViewCommand(views), _exploration(exploration) {}

protected:
    Task<void> Execute() override;

private:
    LocationsExplorationController& _exploration;
};

class SetUpNewExplorableLocationCommand final : public ColoringViewCommand {
public:
    SetUpNewExplorableLocationCommand(ICurrentColorableLocationInfoHandler& current,
                                      ColorableLocationViewProvider& views,
                                      ICompletedColorableObjectsOnLocationProvider& completed,
                                      IColorableLocationCompletionProvider& completion)
        : ColoringViewCommand(views), _current(current), _completed(completed), _completion(completion) {}

protected:
    Task<void> Execute() override;

private:
    ICurrentColorableLocationInfoHandler& _current;
    ICompletedColorableObjectsOnLocationProvider& _completed;
    IColorableLocationCompletionProvider& _completion;
};

}  // namespace plumerin
