#include "ui/windows/ui_handler.h"

#include "engine/async/when_all.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/assets/assets_loader.h"
#include "ui/windows/ui_builder_factory.h"
#include "ui/windows/window_signals.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {
namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

}  // namespace

void UIHandler::Load(const TemplateAttributes& attributes) {
    _windowsRootPath = attributes.String("windowsRoot");
    _coversRootPath = attributes.String("coversRoot");
}

void UIHandler::Construct(SignalBus& signalBus, UIBuilderFactory& uiBuilderFactory, IAssetsLoader& assetsLoader,
                          TemplateLibrary& templates) {
    _signalBus = &signalBus;
    _uiBuilderFactory = &uiBuilderFactory;
    _assetsLoader = &assetsLoader;
    _templates = &templates;
}

Task<void> UIHandler::Raise(WindowNotAvailableException error) {
    co_await CompletedTask();
    throw error;
}

Task<std::shared_ptr<UIWindow>> UIHandler::CreateWindowOfType(TypeId windowType, bool skipAnimation,
                                                              std::string overriddenPrefabPath, Opener open) {
    for (;;) {
        // A closing window still stands in the stack until its close is reported: wait for that, then look again.
        if (auto existing = Find(windowType)) {
            if (!existing->IsClosing()) co_return existing;
            try {
                co_await existing->Close(skipAnimation);
            } catch (const std::exception& error) {
                // The window stays open; the next look answers with it.
                LogWarning("The close of " + existing->WindowName() + " failed, so it stays open: " + error.what());
            }
            continue;
        }
        // The same type is loading: its window will be in the stack when the load ends, or its error is ours.
        const auto pending = _pending.find(windowType);
        if (pending == _pending.end()) break;
        const auto loading = pending->second;
        co_await loading.Wait();
    }
    CompletionSource<> loading;
    _pending.emplace(windowType, loading);
    std::shared_ptr<UIWindow> window;
    try {
        const auto fetched = co_await FetchWindowTemplate(std::string(windowType.ShortName()), overriddenPrefabPath);
        window = CreateInstance(windowType, fetched);
    } catch (...) {
        _pending.erase(windowType);
        loading.TrySetException(std::current_exception());
        throw;
    }
    const Handle<UIWindow> previous = CurrentWindow();
    _existingWindows.emplace_back(window);
    _pending.erase(windowType);
    loading.TrySetResult();
    co_await open(*window);
    TryFire<UIWindowOpenedSignal>(*window);
    WindowFocused.Raise(std::string(windowType.ShortName()));
    TryFire<UIWindowFocusedSignal>(*window, previous.Get());
    co_return window;
}

Task<UIHandler::FetchedTemplate> UIHandler::FetchWindowTemplate(std::string name, std::string overriddenPrefabPath) {
    const std::string folder = IsBlank(overriddenPrefabPath) ? std::string(DefaultWindowPath) : overriddenPrefabPath;
    const std::string address = folder + name + "/" + name + std::string(WindowPrefabFileExtension);
    if (auto node = co_await _assetsLoader->LoadAsync<TemplateNode>(address)) co_return FetchedTemplate{node, address};
    // The loader tracked the failed load under the address.
    _assetsLoader->TryRelease(address);
    const std::string packed = std::string(PackedWindowsFolder) + name;
    if (!_templates->Exists(packed))
        throw TemplateError("No template for the window " + name + ": nothing at '" + address + "' nor at '" + packed +
                            "'");
    co_return FetchedTemplate{std::make_shared<TemplateNode>(_templates->Get(packed)), packed};
}

std::shared_ptr<UIWindow> UIHandler::CreateInstance(TypeId windowType, const FetchedTemplate& fetched) {
    auto window = _uiBuilderFactory->Create(*fetched.Node, WindowsRoot());
    if (!(window->WindowType() == windowType)) {
        window->Object().Destroy();
        throw TemplateError(fetched.Address + ": holds a " + window->WindowName() + ", not a " +
                            std::string(windowType.ShortName()));
    }
    window->SubscribeClosed(
        [self = Handle<UIHandler>(this), closed = std::weak_ptr<UIWindow>(window), address = fetched.Address] {
            if (self) self->OnWindowClosed(closed, address);
        });
    PlaceAmongCovers(*window);
    TryFire<UIWindowWillAppearSignal>(*window);
    return window;
}

void UIHandler::OnWindowClosed(const std::weak_ptr<UIWindow>& closed, const std::string& address) {
    _assetsLoader->TryRelease(address);
    const auto window = closed.lock();
    if (!window) return;
    std::erase_if(_existingWindows, [&](const Handle<UIWindow>& entry) { return entry.Get() == window.get(); });
    if (window->StaysOnTop()) ReturnFromCovers(window->Object());
    TryFire<UIWindowClosedSignal>(*window);
    TryFocusLastWindow(window.get());
}

// The window second from the top is told it lost the focus, and the top one that it has it.
void UIHandler::TryFocusLastWindow(const UIWindow* previousWindow) {
    const auto windows = LiveWindows();
    if (windows.size() >= 2) {
        const auto& below = windows[windows.size() - 2];
        Detach(below->UnFocus());
        TryFire<UIWindowUnFocusedSignal>(*below);
    }
    if (windows.empty()) return;
    const auto& top = windows.back();
    Detach(top->Focus());
    TryFire<UIWindowFocusedSignal>(*top, previousWindow);
    WindowFocused.Raise(top->WindowName());
}

Task<void> UIHandler::CloseAllWindows(bool skipAnimation) {
    std::vector<Task<void>> closes;
    for (const auto& window : LiveWindows()) closes.push_back(window->Close(skipAnimation));
    co_await WhenAll(std::move(closes));
}

bool UIHandler::WindowExists(TypeId windowType, std::shared_ptr<UIWindow>& foundWindow) const {
    foundWindow = Find(windowType);
    return foundWindow != nullptr;
}

std::shared_ptr<UIWindow> UIHandler::CurrentWindow() const {
    const auto windows = LiveWindows();
    return windows.empty() ? nullptr : windows.back();
}

std::vector<std::shared_ptr<UIWindow>> UIHandler::OpenWindows() const { return LiveWindows(); }

bool UIHandler::IsScreenCovered() const { return !ScreenCovers().empty(); }

std::vector<const SceneObject*> UIHandler::ScreenCovers() const {
    std::vector<const SceneObject*> covers;
    for (const auto& window : LiveWindows())
        if (window->CoversScreen() && window->IsOpen() && window->Object().IsActiveInHierarchy())
            covers.push_back(&window->Object());
    return covers;
}

std::shared_ptr<UIWindow> UIHandler::Find(TypeId windowType) const {
    for (const auto& window : LiveWindows())
        if (window->WindowType() == windowType) return window;
    return nullptr;
}

// A window on its way out of the world (closed, or its scene unloaded) no longer counts.
std::vector<std::shared_ptr<UIWindow>> UIHandler::LiveWindows() const {
    std::vector<std::shared_ptr<UIWindow>> windows;
    for (const auto& entry : _existingWindows) {
        auto window = entry.Lock();
        if (window && !window->Object().IsDestroying()) windows.push_back(std::move(window));
    }
    return windows;
}

// A loading screen is drawn over the bars and the effects. While one stands, the screen it prepares (the home or
// the level) goes beneath it, and any other window (a notice that needs the player) over it.
void UIHandler::PlaceAmongCovers(UIWindow& window) {
    if (_coversRootPath.empty()) return;
    const bool covered = std::ranges::any_of(
        LiveWindows(), [&](const auto& open) { return open.get() != &window && open->StaysOnTop(); });
    if (window.StaysOnTop() || (covered && !window.OpensUnderCover()))
        window.Object().SetParent(&RequireNode(Object(), _coversRootPath));
}

// With the last loading screen gone, the windows opened over it go back among the others, still over them.
void UIHandler::ReturnFromCovers(const SceneObject& closed) {
    if (_coversRootPath.empty()) return;
    if (std::ranges::any_of(LiveWindows(), [](const auto& open) { return open->StaysOnTop(); })) return;
    const auto children = RequireNode(Object(), _coversRootPath).Children();
    for (const auto& child : children)
        if (child.get() != &closed && !child->IsDestroying()) child->SetParent(&WindowsRoot());
}

SceneObject& UIHandler::WindowsRoot() const {
    return _windowsRootPath.empty() ? Object() : RequireNode(Object(), _windowsRootPath);
}

}  // namespace plumerin
