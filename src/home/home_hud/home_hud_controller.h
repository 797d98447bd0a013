// The bar at the bottom of the home screen: one button each for the home, shop and leagues windows. It shows while
// one of those is the top window, marks that window's button, and switches between them, closing the one left.
#pragma once

#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "ui/windows/ui_handler.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plumerin {

class Button;
class SignalBus;

PLUMERIN_ENUM(HomeHUDType, int, Home = 0, Shop = 1, Leagues = 2)

class HomeHUDElement final : public Component {
public:
    // `type`, `windowName` (the type name of its window), `button` (path), `animator` (path of the clip player
    // whose "Show" flag marks the top window's button).
    void Load(const TemplateAttributes& attributes);

    HomeHUDType ElementType() const { return _elementType; }
    const std::string& WindowName() const { return _windowName; }
    Button& GetButton() const;
    void SetActive(bool active);
    // An inert button shows faded.
    void SetInteractable(bool interactable);

    Event<HomeHUDElement&> ButtonClicked;

protected:
    void OnCreated() override;

private:
    HomeHUDType _elementType = HomeHUDType::Home;
    std::string _windowName;
    std::string _buttonPath;
    std::string _animatorPath;
    ScopedConnection _click;
};

class HomeHUDController final : public Component {
public:
    // Opens a window of one type and answers with it; ends when it is open.
    using WindowOpener = std::function<Task<std::shared_ptr<UIWindow>>(UIHandler&)>;

    // `elements`: the paths of the buttons, comma-separated.
    void Load(const TemplateAttributes& attributes);
    // Without level play bound, no level scene can be loaded.
    void Construct(SignalBus& signalBus, UIHandler& windows, Container& container);

    // The windows the bar switches to. A button whose window has no opener yet stays inert.
    void SetWindowOpener(HomeHUDType type, TypeId windowType, WindowOpener opener);
    template <class TWindow>
    void SetWindowOpener(HomeHUDType type) {
        SetWindowOpener(type, TypeId::Of<TWindow>(), &CreateWindowOf<TWindow>);
    }
    bool CanOpen(HomeHUDType type) const;
    Task<void> OpenHudElementWindow(HomeHUDType type);
    void ClosePreviousWindow();
    // Shows the bar, with that window's button marked, when one of its buttons belongs to the window.
    void SetUpHUD(const std::string& windowName);

protected:
    void OnCreated() override;
    void OnDestroyed() override { _connections.Clear(); }

private:
    struct Target {
        TypeId WindowType;
        WindowOpener Open;
        // A switch is made only while this allows it; none always allows it.
        std::function<bool()> CanSwitch;
    };

    template <class TWindow>
    static Task<std::shared_ptr<UIWindow>> CreateWindowOf(UIHandler& windows) {
        co_return co_await windows.CreateWindow<TWindow>();
    }
    Task<void> OpenWindow(Target target);
    // Leagues open once they are available, starting the first league when none is current.
    void SetUpLeagues();
    bool Allows(const Target& target) const { return !target.CanSwitch || target.CanSwitch(); }
    bool IsLevelSceneLoaded() const;
    // A window of that exact type is in the stack.
    bool IsOpen(std::optional<TypeId> windowType) const;
    std::vector<HomeHUDElement*> Elements() const;
    // A button is live only once its window can be opened.
    void RefreshButtons();

    std::vector<std::string> _elementPaths;
    SignalBus* _signalBus = nullptr;
    UIHandler* _windows = nullptr;
    Container* _container = nullptr;
    std::map<HomeHUDType, Target> _targets;
    std::optional<TypeId> _previousWindow;
    std::optional<TypeId> _currentWindow;
    bool _switching = false;
    ConnectionGroup _connections;
};

}  // namespace plumerin
