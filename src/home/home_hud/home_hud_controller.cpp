/*
 * Ties the bar's buttons to window types through a table of targets, each holding a window type,
 * an opener and an optional condition. A tap travels from a button through its element's event to
 * the controller, which opens or adopts the target window and only then closes the remembered
 * previous one. Window signals drive the other direction: they refresh which buttons are live,
 * mark the matching one, and show or hide the bar. The remembered current and previous types and
 * the switching flag carry state between taps.
 */
#include "home/home_hud/home_hud_controller.h"

#include "contracts/level/home_screen.h"
#include "economy/leagues/leagues_window.h"
#include "economy/leagues/tournaments_installer.h"
#include "economy/shop/shop_handler.h"
#include "engine/di/signal_bus.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas_group.h"
#include "engine/render/animation_clip_player.h"
#include "engine/scene/component_registry.h"
#include "home/home_window/home_window.h"
#include "home/shop/shop_window.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/window_signals.h"

namespace plumerin {
namespace {

// The service is taken by value so the coroutine keeps it alive across the await. The league
// starts before the window is created, so the window never opens ahead of that call.
Task<std::shared_ptr<UIWindow>> OpenLeagues(std::shared_ptr<ITournamentService> leagues, UIHandler& windows) {
    if (!leagues->GetTournamentData()->Current) leagues->StartNextLeague();
    co_return co_await windows.CreateWindow<LeaguesWindow>();
}

}  // namespace

void HomeHUDElement::Load(const TemplateAttributes& attributes) {
    _elementType = attributes.Enum("type", HomeHUDType::Home);
    _windowName = attributes.Required("windowName");
    _buttonPath = attributes.Required("button");
    _animatorPath = attributes.Required("animator");
}

Button& HomeHUDElement::GetButton() const { return Require<Button>(Object(), _buttonPath); }

// Passes the element itself along, so one handler in the controller can tell which button was
// tapped.
void HomeHUDElement::OnCreated() {
    _click = GetButton().Clicked.Connect([this] { ButtonClicked.Raise(*this); });
}

void HomeHUDElement::SetActive(bool active) {
    Require<AnimationClipPlayer>(Object(), _animatorPath).SetFlag("Show", active);
}

void HomeHUDElement::SetInteractable(bool interactable) {
    GetButton().SetInteractable(interactable);
    Require<CanvasGroup>(Object(), "").Alpha = interactable ? 1.0f : 0.5f;
}

void HomeHUDController::Load(const TemplateAttributes& attributes) { _elementPaths = attributes.Paths("elements"); }

void HomeHUDController::Construct(SignalBus& signalBus, UIHandler& windows, Container& container) {
    _signalBus = &signalBus;
    _windows = &windows;
    _container = &container;
}

std::vector<HomeHUDElement*> HomeHUDController::Elements() const {
    std::vector<HomeHUDElement*> elements;
    for (const auto& path : _elementPaths) elements.push_back(&Require<HomeHUDElement>(Object(), path));
    return elements;
}

void HomeHUDController::OnCreated() {
    for (auto* element : Elements())
        _connections.Add(element->ButtonClicked.Connect(
            [this](HomeHUDElement& clicked) { Detach(OpenHudElementWindow(clicked.ElementType())); }));
    _connections.Add(_signalBus->Subscribe<UIWindowWillAppearSignal>(
        [this](const UIWindowWillAppearSignal& signal) { SetUpHUD(std::string(signal.WindowType.ShortName())); }));
    // After a close the bar follows whichever window is now on top; when none is left, it stays as
    // it was.
    _connections.Add(_signalBus->Subscribe<UIWindowClosedSignal>([this](const UIWindowClosedSignal&) {
        if (const auto top = _windows->CurrentWindow()) SetUpHUD(top->WindowName());
    }));
    SetWindowOpener<HomeWindow>(HomeHUDType::Home);
    // With no such binding the shop gets no target, so its button stays inert.
    if (_container->HasBinding<IStarterPackHandler>()) SetWindowOpener<ShopWindow>(HomeHUDType::Shop);
    SetUpLeagues();
}

// Both lambdas share ownership of the service, so it lives as long as the target does.
// Availability is asked anew at each check rather than stored.
void HomeHUDController::SetUpLeagues() {
    const auto leagues = _container->TryResolveShared<ITournamentService>();
    if (!leagues) return;
    _targets.insert_or_assign(
        HomeHUDType::Leagues,
        Target{TypeId::Of<LeaguesWindow>(), [leagues](UIHandler& windows) { return OpenLeagues(leagues, windows); },
               [leagues] { return AreLeaguesAvailable(*leagues); }});
    RefreshButtons();
}

// A second call for the same type replaces the earlier target.
void HomeHUDController::SetWindowOpener(HomeHUDType type, TypeId windowType, WindowOpener opener) {
    _targets.insert_or_assign(type, Target{windowType, std::move(opener), nullptr});
    RefreshButtons();
}

bool HomeHUDController::CanOpen(HomeHUDType type) const {
    const auto target = _targets.find(type);
    return target != _targets.end() && Allows(target->second);
}

// Nothing here watches a target's condition, so a change in it shows on the buttons only at the
// next refresh.
void HomeHUDController::RefreshButtons() {
    for (auto* element : Elements()) element->SetInteractable(CanOpen(element->ElementType()));
}

bool HomeHUDController::IsLevelSceneLoaded() const {
    const auto scene = _container->TryResolveShared<ILoadedLevelScene>();
    return scene && scene->IsCurrentSceneLoaded();
}

// While a level scene is loaded the bar is left untouched. Otherwise the loop visits every element
// even after a match, because the others must lose their mark. A name no element carries gives
// alpha 0 and lets touches through.
void HomeHUDController::SetUpHUD(const std::string& windowName) {
    if (IsLevelSceneLoaded()) return;
    RefreshButtons();
    bool matched = false;
    for (auto* element : Elements()) {
        const bool active = element->WindowName() == windowName;
        element->SetActive(active);
        matched = matched || active;
    }
    auto& group = Require<CanvasGroup>(Object(), "");
    group.Alpha = matched ? 1.0f : 0.0f;
    group.BlocksRaycasts = matched;
}

// One switch at a time: a tap while a window is still opening is dropped, so the window the first switch leaves
// is never stranded under the second one.
Task<void> HomeHUDController::OpenHudElementWindow(HomeHUDType type) {
    const auto target = _targets.find(type);
    // The condition is checked again at the tap, since the button's look may date from an earlier
    // refresh.
    if (target == _targets.end() || _switching || !Allows(target->second)) co_return;
    if (type == HomeHUDType::Home && IsLevelSceneLoaded()) {
        // A shop opened during a level closes and nothing opens in its place.
        _previousWindow = std::exchange(_currentWindow, std::nullopt);
        ClosePreviousWindow();
        co_return;
    }
    // Set before the first await and cleared on failure too, or one failed opening would block
    // every later tap. A failure also skips the close, so the window being left stays.
    _switching = true;
    try {
        co_await OpenWindow(target->second);
    } catch (...) {
        _switching = false;
        throw;
    }
    _switching = false;
    ClosePreviousWindow();
}

bool HomeHUDController::IsOpen(std::optional<TypeId> windowType) const {
    std::shared_ptr<UIWindow> found;
    return windowType && _windows->WindowExists(*windowType, found);
}

// The remembered window counts only while a window of its type is still in the stack: one closed by other means
// (every window closes when a level ends) is opened again, and is not the one to close after the switch.
Task<void> HomeHUDController::OpenWindow(Target target) {
    // Example: with the shop remembered and open, a tap on leagues makes the shop previous and,
    // once opened, leagues current; the caller then closes the shop.
    if (_currentWindow == target.WindowType && IsOpen(_currentWindow)) co_return;
    _previousWindow = IsOpen(_currentWindow) ? _currentWindow : std::nullopt;
    // A window already in the stack is adopted instead of being created twice.
    if (IsOpen(target.WindowType)) {
        _currentWindow = target.WindowType;
        co_return;
    }
    // The current type changes only after the opening succeeds. The target is a by-value copy, so
    // replacing the table entry during this wait does not affect it.
    const auto created = co_await target.Open(*_windows);
    _currentWindow = created->WindowType();
}

// Looks the window up again by type, since it may have gone during the switch. The close is
// detached, so callers do not wait for it to finish.
void HomeHUDController::ClosePreviousWindow() {
    if (!_previousWindow) return;
    std::shared_ptr<UIWindow> window;
    if (_windows->WindowExists(*_previousWindow, window)) Detach(window->Close(true));
}

}  // namespace plumerin
