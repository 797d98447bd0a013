// The index of the location the camera is to show, and the object the colouring cameras follow, slid from one
// location to the next.
#pragma once

#include "coloring/config/coloring_config.h"
#include "engine/async/task.h"
#include "engine/di/command.h"
#include "engine/tween/tween.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>

namespace plumerin {

class ColorableLocationViewProvider;
class ICurrentColorableLocationInfoHandler;
class IColorableLocationSettingsProvider;
class SignalBus;
class TweenRunner;

// Holds one chosen index and one slide for the commands below. The usual order is to choose an
// index, have the location loaded, then move; a move made before anything is loaded does nothing.
// The services passed by reference must outlive the controller, while the config and settings are
// shared.
class LocationsExplorationController final {
public:
    LocationsExplorationController(SignalBus& bus, IColorableLocationSettingsProvider& locations,
                                   ICurrentColorableLocationInfoHandler& current, ColorableLocationViewProvider& views,
                                   std::shared_ptr<ColorableLocationsConfig> config,
                                   std::shared_ptr<LocationColoringSettings> settings, TweenRunner& tweens)
        : _bus(bus),
          _locations(locations),
          _current(current),
          _views(views),
          _config(std::move(config)),
          _settings(std::move(settings)),
          _tweens(tweens) {}

    // -1 when none is chosen: the current location is meant.
    int MoveToIndex() const { return _moveToIndex; }
    // For a choice others must react to: stores the index and fires
    // NewExplorableLocationIndexChosenSignal, even if the index is the same as before.
    void SetMoveToIndex(int index);
    // Stores the index without a signal, for runs that carry out the following steps themselves.
    // No range check is made here; GetPositionToMoveTo copes with an index outside the list.
    void ExplicitlySetMoveToIndex(int index) { _moveToIndex = index; }
    void Reset() { _moveToIndex = -1; }
    // Stops a running slide and places the followed object at the target. Without a view, a loaded
    // location or a followed object, nothing moves and a running slide goes on.
    void MoveToCurrentSelectedIndexAbruptly();
    // Ends when the slide arrives, or when a newer slide replaces it.
    Task<void> MoveToCurrentSelectedIndexSmoothly();

private:
    // Not a plain getter: it replaces an index of -1 with that of the current location. Returns
    // nullopt when there is no view or no location is loaded.
    std::optional<glm::vec3> GetPositionToMoveTo();

    SignalBus& _bus;
    IColorableLocationSettingsProvider& _locations;
    ICurrentColorableLocationInfoHandler& _current;
    ColorableLocationViewProvider& _views;
    std::shared_ptr<ColorableLocationsConfig> _config;
    std::shared_ptr<LocationColoringSettings> _settings;
    TweenRunner& _tweens;
    int _moveToIndex = -1;
    // The latest slide, kept so that the next move can kill it; two live slides would pull the
    // same object towards different points.
    Tween _slideTween;
};

// Finishes at once, so the next command already finds the camera's target in place.
class AbruptlyFocusOnChosenColoringLocationCommand final : public Command {
public:
    explicit AbruptlyFocusOnChosenColoringLocationCommand(LocationsExplorationController& exploration)
        : _exploration(exploration) {}

protected:
    Task<void> Execute() override {
        _exploration.MoveToCurrentSelectedIndexAbruptly();
        return CompletedTask();
    }

private:
    LocationsExplorationController& _exploration;
};

class SmoothlyFocusOnChosenColoringLocationCommand final : public Command {
public:
    explicit SmoothlyFocusOnChosenColoringLocationCommand(LocationsExplorationController& exploration)
        : _exploration(exploration) {}

protected:
    // Hands back the slide's own task, so the run does not go on until the slide has arrived or
    // been replaced.
    Task<void> Execute() override { return _exploration.MoveToCurrentSelectedIndexSmoothly(); }

private:
    LocationsExplorationController& _exploration;
};

// Fixes the index to the location that is current when the step executes, so it must come after
// the current location info has moved on to the new one.
class ExplicitlySetMoveToIndexForNewLocationCommand final : public Command {
public:
    ExplicitlySetMoveToIndexForNewLocationCommand(LocationsExplorationController& exploration,
                                                  IColorableLocationSettingsProvider& locations,
                                                  ICurrentColorableLocationInfoHandler& current)
        : _exploration(exploration), _locations(locations), _current(current) {}

protected:
    Task<void> Execute() override;

private:
    LocationsExplorationController& _exploration;
    IColorableLocationSettingsProvider& _locations;
    ICurrentColorableLocationInfoHandler& _current;
};

// Chooses the first config entry marked as a placeholder: with the mark on entries 4 and 5, the
// index becomes 4. With none marked it logs an error, leaves the index alone and cancels the rest
// of the run.
class SetComingSoonLocationMoveToIndexCommand final : public Command {
public:
    SetComingSoonLocationMoveToIndexCommand(LocationsExplorationController& exploration,
                                            std::shared_ptr<ColorableLocationsConfig> config)
        : _exploration(exploration), _config(std::move(config)) {}

protected:
    Task<void> Execute() override;

private:
    LocationsExplorationController& _exploration;
    std::shared_ptr<ColorableLocationsConfig> _config;
};

}  // namespace plumerin
