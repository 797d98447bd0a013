/*
 * Pages through the configured locations one at a time and passes the choice to the exploration
 * controller. Opening connects the buttons, settles a starting index and draws it; each slide then
 * moves the index, redraws and hands the new index on. Leaving is only announced as a signal on
 * the bus, while closing drops the connections and resets the controller. Construct has to come
 * before opening, because opening uses the config and the controller without null checks.
 */
#include "coloring/ui/locations_explore_window.h"

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/flow/locations_exploration.h"
#include "coloring/progress/coloring_progress.h"
#include "engine/base/text.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/scene/component_registry.h"

#include <algorithm>

namespace plumerin {

void LocationsExploreWindow::Load(const TemplateAttributes& attributes) {
    UIWindow::Load(attributes);
    _namePath = attributes.String("name", _namePath);
    _leftPath = attributes.String("left", _leftPath);
    _rightPath = attributes.String("right", _rightPath);
    _finishPath = attributes.String("finish", _finishPath);
}

// The three references are kept as bare pointers, so their objects have to outlive the window's
// use of them; only the config is co-owned.
void LocationsExploreWindow::Construct(LocationsExplorationController& exploration,
                                       std::shared_ptr<ColorableLocationsConfig> config,
                                       ICurrentColorableLocationInfoHandler& current, SignalBus& bus) {
    _exploration = &exploration;
    _config = std::move(config);
    _current = &current;
    _bus = &bus;
}

// No index chosen means the saved current location, so a window opened after a reset still starts where the
// player stands.
Task<void> LocationsExploreWindow::OnWindowOpened() {
    _buttons.Add(Require<Button>(Object(), _leftPath).Clicked.Connect([this] { OnSlideLeftButtonClicked(); }));
    _buttons.Add(Require<Button>(Object(), _rightPath).Clicked.Connect([this] { OnSlideRightButtonClicked(); }));
    _buttons.Add(Require<Button>(Object(), _finishPath).Clicked.Connect([this] {
        FinishColorableLocationsExplorationButton();
    }));
    SetSlideButtonsInteractable(true);
    _maxLocationsCount = _config->Count();
    _chosenLocationIndex = _exploration->MoveToIndex();
    // A negative lookup result is raised to 0, so the window then starts at the first location.
    if (_chosenLocationIndex < 0)
        _chosenLocationIndex = std::max(_config->IndexOf(_current->CurrentColorableLocationInfo().ID), 0);
    ShowChosenLocation();
    co_await UIWindow::OnWindowOpened();
}

Task<void> LocationsExploreWindow::OnWindowClosed() {
    // Each opening connects the three handlers anew; without this, a reopened window would handle
    // one tap twice and slide two places.
    _buttons.Clear();
    SetSlideButtonsInteractable(false);
    _exploration->Reset();
    return UIWindow::OnWindowClosed();
}

void LocationsExploreWindow::SetSlideButtonsInteractable(bool interactable) {
    Require<Button>(Object(), _leftPath).SetInteractable(interactable);
    Require<Button>(Object(), _rightPath).SetInteractable(interactable);
}

void LocationsExploreWindow::ShowChosenLocation() {
    const bool hasLeft = _chosenLocationIndex != 0;
    // With 3 locations, index 0 hides the left arrow and index 2 hides the right one, since 2 + 1
    // equals 3. A single location hides both.
    const bool hasRight = _chosenLocationIndex + 1 != _maxLocationsCount;
    auto& left = Require<Button>(Object(), _leftPath);
    auto& right = Require<Button>(Object(), _rightPath);
    left.SetInteractable(hasLeft);
    left.Object().SetActive(hasLeft);
    right.SetInteractable(hasRight);
    right.Object().SetActive(hasRight);
    std::string caption;
    const auto& entries = _config->Info.ColorableLocationConfigurations;
    if (_chosenLocationIndex >= 0 && _chosenLocationIndex < static_cast<int>(entries.size())) {
        const auto& entry = entries[static_cast<std::size_t>(_chosenLocationIndex)];
        // A name of nothing but blanks counts as missing and gives way to the ID; any other name
        // is shown untrimmed.
        caption = TrimAscii(entry.Name).empty() ? entry.ID : entry.Name;
    }
    Require<Label>(Object(), _namePath).SetText(std::move(caption));
}

void LocationsExploreWindow::Slide(int step) {
    if (_maxLocationsCount <= 0) return;
    // At index 4 of 5, a step of 1 gives 5, which is clamped back to 4; the redraw and the report
    // to the controller still follow.
    _chosenLocationIndex = std::clamp(_chosenLocationIndex + step, 0, _maxLocationsCount - 1);
    ShowChosenLocation();
    _exploration->SetMoveToIndex(_chosenLocationIndex);
}

void LocationsExploreWindow::OnSlideLeftButtonClicked() { Slide(-1); }

void LocationsExploreWindow::OnSlideRightButtonClicked() { Slide(1); }

void LocationsExploreWindow::FinishColorableLocationsExplorationButton() {
    _bus->Fire<FinishColorableLocationsExplorationSignal>();
}

void RegisterLocationsExploreWindowComponents(ComponentRegistry& registry) {
    registry.Register<LocationsExploreWindow>("LocationsExploreWindow");
}

}  // namespace plumerin
