// The one window manager: builds windows of a type from their templates, keeps them stacked, closes them, gives
// the focus back to the window below, and reports every step of a window's life on the signal bus.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "engine/di/signal_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/window_exceptions.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plumerin {

class IAssetsLoader;
class UIBuilderFactory;

class UIHandler : public Component {
public:
    static constexpr std::string_view DefaultWindowPath = "Assets/_Root/Prefabs/UI/Windows/";
    static constexpr std::string_view WindowPrefabFileExtension = ".prefab";
    // Where a window's template is looked for when the asset loader has none at its address.
    static constexpr std::string_view PackedWindowsFolder = "Windows/";

    // `windowsRoot`: the path of the object every window is created under (this object by default).
    // `coversRoot`: the object loading screens, and the windows opened over them, are moved under: above the bars
    // and the effects.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& signalBus, UIBuilderFactory& uiBuilderFactory, IAssetsLoader& assetsLoader,
                   TemplateLibrary& templates);

    // Ends when the window is open, or at once with the window of that type that already is. A request for a
    // closing window's type waits for the close and builds a new one; a request while the same type is loading
    // waits for that load and gets its window.
    template <class T>
    Task<std::shared_ptr<T>> CreateWindow(bool skipAnimation = false, std::string overriddenPrefabPath = {});
    // As CreateWindow, handing the record to the new window before it opens; a window already open keeps its own.
    template <class TX, class TY>
    Task<std::shared_ptr<TX>> CreateWindowWithParams(TY parameters, bool skipAnimation = false,
                                                     std::string overriddenPrefabPath = {});

    // The window that was closed, or none when no window of exactly that type was open.
    template <class T>
    Task<std::shared_ptr<T>> CloseWindow(bool skipAnimation = false);
    // Ends when every window open at the call has closed.
    Task<void> CloseAllWindows(bool skipAnimation);

    bool WindowExists(TypeId windowType, std::shared_ptr<UIWindow>& foundWindow) const;
    template <class T>
    bool WindowExists(std::shared_ptr<T>& foundWindow) const;
    template <class T>
    bool WindowExists() const {
        std::shared_ptr<T> found;
        return WindowExists(found);
    }
    // The top window, none when no window is open.
    std::shared_ptr<UIWindow> CurrentWindow() const;
    bool AreAnyWindowsOpened() const { return CurrentWindow() != nullptr; }
    // A window that covers the screen is open and shown: its fade-in has played and its fade-out not begun.
    bool IsScreenCovered() const;
    // The objects of the windows that cover the screen now, as above.
    std::vector<const SceneObject*> ScreenCovers() const;
    // Bottom first.
    std::vector<std::shared_ptr<UIWindow>> OpenWindows() const;
    template <class T>
    void HideWindow();
    template <class T>
    void EnableWindow();

    // The refocus after `previousWindow` closed.
    void TryFocusLastWindow(const UIWindow* previousWindow);

    // The type name of each window that becomes the top window.
    Event<std::string> WindowFocused;

private:
    using Opener = std::function<Task<void>(UIWindow&)>;
    struct FetchedTemplate {
        std::shared_ptr<const TemplateNode> Node;
        std::string Address;
    };

    Task<std::shared_ptr<UIWindow>> CreateWindowOfType(TypeId windowType, bool skipAnimation,
                                                       std::string overriddenPrefabPath, Opener open);
    Task<FetchedTemplate> FetchWindowTemplate(std::string name, std::string overriddenPrefabPath);
    std::shared_ptr<UIWindow> CreateInstance(TypeId windowType, const FetchedTemplate& fetched);
    void OnWindowClosed(const std::weak_ptr<UIWindow>& closed, const std::string& address);
    std::shared_ptr<UIWindow> Find(TypeId windowType) const;
    std::vector<std::shared_ptr<UIWindow>> LiveWindows() const;
    SceneObject& WindowsRoot() const;
    void PlaceAmongCovers(UIWindow& window);
    void ReturnFromCovers(const SceneObject& closed);
    template <class S, class... Args>
    void TryFire(const Args&... arguments);

    template <class T>
    static Task<std::shared_ptr<T>> As(Task<std::shared_ptr<UIWindow>> task) {
        co_return std::static_pointer_cast<T>(co_await task);
    }
    template <class T>
    static Task<std::shared_ptr<T>> NotAWindow() {
        co_await Raise(WindowNotAvailableException("The given windowType isn't a subclass of UIWindow: " +
                                                   std::string(TypeId::Of<T>().ShortName())));
        co_return nullptr;
    }
    static Task<void> Raise(WindowNotAvailableException error);

    std::string _windowsRootPath;
    std::string _coversRootPath;
    std::vector<Handle<UIWindow>> _existingWindows;
    // The creations whose template is still loading, by window type; each ends when its window is in the stack.
    std::unordered_map<TypeId, CompletionSource<>> _pending;
    SignalBus* _signalBus = nullptr;
    UIBuilderFactory* _uiBuilderFactory = nullptr;
    IAssetsLoader* _assetsLoader = nullptr;
    TemplateLibrary* _templates = nullptr;
};

template <class T>
Task<std::shared_ptr<T>> UIHandler::CreateWindow(bool skipAnimation, std::string overriddenPrefabPath) {
    if constexpr (std::derived_from<T, UIWindow>) {
        return As<T>(CreateWindowOfType(TypeId::Of<T>(), skipAnimation, std::move(overriddenPrefabPath),
                                        [skipAnimation](UIWindow& window) { return window.Open(skipAnimation); }));
    } else {
        return NotAWindow<T>();
    }
}

template <class TX, class TY>
Task<std::shared_ptr<TX>> UIHandler::CreateWindowWithParams(TY parameters, bool skipAnimation,
                                                            std::string overriddenPrefabPath) {
    if constexpr (std::derived_from<TX, UIWindowWithParams<TY>>) {
        // The instance's type is checked to be exactly TX before it opens.
        auto open = [parameters = std::move(parameters), skipAnimation](UIWindow& window) {
            return static_cast<TX&>(window).OpenWithParams(parameters, skipAnimation);
        };
        return As<TX>(
            CreateWindowOfType(TypeId::Of<TX>(), skipAnimation, std::move(overriddenPrefabPath), std::move(open)));
    } else {
        return NotAWindow<TX>();
    }
}

template <class T>
Task<std::shared_ptr<T>> UIHandler::CloseWindow(bool skipAnimation) {
    auto window = Find(TypeId::Of<T>());
    if (!window) co_return nullptr;
    co_await window->Close(skipAnimation);
    co_return std::static_pointer_cast<T>(window);
}

template <class T>
bool UIHandler::WindowExists(std::shared_ptr<T>& foundWindow) const {
    auto window = Find(TypeId::Of<T>());
    foundWindow = std::static_pointer_cast<T>(window);
    return window != nullptr;
}

template <class T>
void UIHandler::HideWindow() {
    if (auto window = Find(TypeId::Of<T>())) Detach(window->Hide());
}

template <class T>
void UIHandler::EnableWindow() {
    if (auto window = Find(TypeId::Of<T>())) Detach(window->Show());
}

// A signal that nothing declared is dropped without complaint.
template <class S, class... Args>
void UIHandler::TryFire(const Args&... arguments) {
    if (_signalBus->IsDeclared<S>()) _signalBus->Fire(S(arguments...));
}

}  // namespace plumerin
