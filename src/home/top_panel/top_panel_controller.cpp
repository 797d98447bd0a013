/*
 * Fills the coin and lives counters and picks which of them stand over the current window. A
 * window signal reaches SetUpTopPanel, which asks the settings for that window's counters and
 * switches each counter's object on or off. That switch drives the rest: an enabled counter draws
 * its present value and connects to its source and button, a disabled one drops those connections.
 * The lives counter has several looks built from the same child objects, so a redraw hides them
 * all before turning on those it needs.
 */
#include "home/top_panel/top_panel_controller.h"

#include "economy/inventory/inventory_controller.h"
#include "economy/lives/lives_config.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/base/text.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component_registry.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/lives/lives_window.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_signals.h"

#include <algorithm>

namespace plumerin {

void BaseTopPanelElement::Load(const TemplateAttributes& attributes) {
    _elementType = attributes.Enum("type", TopPanelElementType::Coins);
    _iconPath = attributes.Required("icon");
    _counterPath = attributes.Required("counter");
}

RectTransform& BaseTopPanelElement::Icon() const { return Require<RectTransform>(Object(), _iconPath); }
Label& BaseTopPanelElement::CounterText() const { return Require<Label>(Object(), _counterPath); }
SceneObject& BaseTopPanelElement::CounterObject() const { return RequireNode(Object(), _counterPath); }
void BaseTopPanelElement::SetCounter(int value) { CounterText().SetText(std::to_string(value)); }

void CoinsTopPanelElement::Load(const TemplateAttributes& attributes) {
    BaseTopPanelElement::Load(attributes);
    _inventoryType = attributes.Enum("inventoryType", InventoryType::Coins);
    _plusPath = attributes.Required("plus");
}

void CoinsTopPanelElement::Construct(IInventoryController& inventory, Lazy<HomeHUDController> homeHUD) {
    _inventory = &inventory;
    _homeHUD = std::move(homeHUD);
}

void CoinsTopPanelElement::OnEnabled() {
    // The count is read straight away because changes made while the counter was hidden reached no
    // listener. The connections below end in OnDisabled, so showing the counter again does not
    // connect it twice.
    SetCounter(_inventory->GetInventoryMemberCount(_inventoryType));
    _connections.Add(Require<Button>(Object(), _plusPath).Clicked.Connect([this] { OpenShopWindow(); }));
    _connections.Add(_inventory->AddInventoryMemberCountChangeListener(
        _inventoryType, [this](std::int32_t count) { SetCounter(count); }));
}

void CoinsTopPanelElement::OpenShopWindow() { Detach(_homeHUD.Get().OpenHudElementWindow(HomeHUDType::Shop)); }

void LivesTopPanelElement::Load(const TemplateAttributes& attributes) {
    BaseTopPanelElement::Load(attributes);
    _livesTextPath = attributes.Required("lives");
    _timerPath = attributes.Required("timer");
    _infinitePath = attributes.Required("infinite");
    _plusSymbolPath = attributes.Required("plusSymbol");
    _buttonPath = attributes.Required("button");
}

void LivesTopPanelElement::Construct(ILivesDataHandler& lives, LivesConfig& config, WallClock& clock,
                                     UIHandler& windows) {
    _lives = &lives;
    _config = &config;
    _clock = &clock;
    _windows = &windows;
}

SceneObject& LivesTopPanelElement::Part(const std::string& path) const { return RequireNode(Object(), path); }
TextTimer& LivesTopPanelElement::Timer() const { return Require<TextTimer>(Object(), _timerPath); }

void LivesTopPanelElement::OnEnabled() {
    UpdateLivesCounter();
    _connections.Add(Require<Button>(Object(), _buttonPath).Clicked.Connect([this] { OpenLivesWindow(); }));
    _connections.Add(_lives->LivesUpdated([this] { UpdateLivesCounter(); }));
}

void LivesTopPanelElement::OpenLivesWindow() { Detach(_windows->CreateWindow<LivesWindow>()); }

// The label does not recount when its countdown runs out: the lives service's next update redraws it.
void LivesTopPanelElement::UpdateLivesCounter() {
    auto& livesText = Require<Label>(Object(), _livesTextPath);
    // Starts from a blank state, since the previous one may have lit other parts: going from 3
    // lives to infinite must remove the plus and the number.
    for (const auto* path : {&_infinitePath, &_plusSymbolPath, &_livesTextPath}) Part(*path).SetActive(false);
    CounterObject().SetActive(false);
    // A countdown left running could write over the "FULL" text set below.
    Timer().StopTimer();
    const auto now = _clock->UtcNow();
    const auto& data = _lives->LivesData();
    // Infinite lives outrank the count, even a full one. An end time equal to now or past no
    // longer counts, so the ordinary states below apply.
    if (data.InfiniteLivesEndTime && *data.InfiniteLivesEndTime > now) {
        Part(_infinitePath).SetActive(true);
        Part(_livesTextPath).SetActive(true);
        Timer().SetTime(*data.InfiniteLivesEndTime - now);
        return;
    }
    const int max = _lives->MaxLives();
    // A count above the maximum also reads as full: with a maximum of 5, both 5 and 6 show "FULL".
    if (data.Lives >= max) {
        Part(_livesTextPath).SetActive(true);
        livesText.SetText("FULL");
        return;
    }
    if (data.Lives != 0) {
        Part(_plusSymbolPath).SetActive(true);
        CounterObject().SetActive(true);
        SetCounter(data.Lives);
        return;
    }
    Part(_livesTextPath).SetActive(true);
    // Counts from the last refill, not from now: with a refill time of 1800 seconds and a last
    // refill 600 seconds ago, 1200 seconds are left.
    Timer().SetTime(data.LastLifeRefillTime + TimeSpan::FromSeconds(_config->LifeRefillTimeSeconds) - now);
}

void TopPanelController::Load(const TemplateAttributes& attributes) {
    _elementPaths = attributes.Paths("elements");
    _slidePath = attributes.String("slide");
}

void TopPanelController::Construct(UIHandler& windows, SignalBus& signalBus, TopPanelConfig& config) {
    _windows = &windows;
    _signalBus = &signalBus;
    _config = &config;
}

// A window that is about to open decides by its own name; after a close the new top window decides.
void TopPanelController::OnCreated() {
    _connections.Add(_signalBus->Subscribe<UIWindowWillAppearSignal>(
        [this](const UIWindowWillAppearSignal& signal) { SetUpTopPanel(std::string(signal.WindowType.ShortName())); }));
    _connections.Add(
        _signalBus->Subscribe<UIWindowClosedSignal>([this](const UIWindowClosedSignal&) { SetUpTopPanel({}); }));
}

// Looks the counters up anew on each call and keeps the order of `elements`, so the first match in
// GetTopElementIcon is the first one listed.
std::vector<BaseTopPanelElement*> TopPanelController::Elements() const {
    std::vector<BaseTopPanelElement*> elements;
    for (const auto& path : _elementPaths) elements.push_back(&Require<BaseTopPanelElement>(Object(), path));
    return elements;
}

UIElementMoveBetweenTargetsAnimator& TopPanelController::Slide() const {
    return Require<UIElementMoveBetweenTargetsAnimator>(Object(), _slidePath);
}

RectTransform* TopPanelController::GetTopElementIcon(TopPanelElementType type) const {
    for (auto* element : Elements())
        if (element->ElementType() == type) return &element->Icon();
    return nullptr;
}

void TopPanelController::PlayHideAnimation() { Detach(Slide().SlideToInitialPosition()); }
void TopPanelController::PlayShowAnimation() { Detach(Slide().SlideToFinalPosition()); }

void TopPanelController::SetUpTopPanel(const std::string& windowName) {
    std::string name = windowName;
    // Trimming only decides whether the name is blank; a name with text is looked up with its
    // spaces intact.
    if (TrimAscii(name).empty()) {
        const auto top = _windows->CurrentWindow();
        if (!top) return;
        // Opening uses the type's short name and this path WindowName(), so both must match the
        // settings key for a window to keep the same counters.
        name = top->WindowName();
    }
    const auto shown = _config->GetElementsForWindow(name);
    // A window missing from the settings gives an empty list, which hides every counter. With only
    // Coins listed, the coin counter is switched on and the lives counter off.
    for (auto* element : Elements())
        element->Object().SetActive(std::ranges::find(shown, element->ElementType()) != shown.end());
    Slide().MoveToInitialPositionImmediately();
}

}  // namespace plumerin
