// The screen of exploring the locations: the name of the one shown, a button to each neighbour and the way home.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/template.h"
#include "ui/windows/ui_window.h"

#include <memory>
#include <string>

namespace plumerin {

class ColorableLocationsConfig;
class ComponentRegistry;
class ICurrentColorableLocationInfoHandler;
class LocationsExplorationController;
class SignalBus;

class LocationsExploreWindow final : public UIWindow {
public:
    // Paths: `name`, `left`, `right`, `finish`.
    void Load(const TemplateAttributes& attributes);
    void Construct(LocationsExplorationController& exploration, std::shared_ptr<ColorableLocationsConfig> config,
                   ICurrentColorableLocationInfoHandler& current, SignalBus& bus);
    TypeId WindowType() const override { return TypeId::Of<LocationsExploreWindow>(); }

    void OnSlideLeftButtonClicked();
    void OnSlideRightButtonClicked();
    void FinishColorableLocationsExplorationButton();
    // Counted from 0 in the order of the config's entries; closing the window leaves the last
    // value in place.
    int ChosenLocationIndex() const { return _chosenLocationIndex; }

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;

private:
    // Draws from the index and the count alone, so both have to be set before the call.
    void ShowChosenLocation();
    // Adds `step` to the index and holds the result between 0 and the count less 1; with no
    // locations it does nothing.
    void Slide(int step);
    // Changes whether the arrows respond, not whether they are visible; ShowChosenLocation decides
    // both for each end of the list.
    void SetSlideButtonsInteractable(bool interactable);

    std::string _namePath = "SafeArea/Name/Caption";
    std::string _leftPath = "SafeArea/Left";
    std::string _rightPath = "SafeArea/Right";
    std::string _finishPath = "SafeArea/Home";
    LocationsExplorationController* _exploration = nullptr;
    std::shared_ptr<ColorableLocationsConfig> _config;
    ICurrentColorableLocationInfoHandler* _current = nullptr;
    SignalBus* _bus = nullptr;
    // Filled at opening and emptied at closing; the handlers in it capture this window.
    ConnectionGroup _buttons;
    int _chosenLocationIndex = 0;
    // Read from the config at each opening; while it is 0, Slide returns at once.
    int _maxLocationsCount = 0;
};

void RegisterLocationsExploreWindowComponents(ComponentRegistry& registry);

}  // namespace plumerin
