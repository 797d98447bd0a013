// The base of every window: an opening hook and animation, a closing animation, hook and destruction, focus and
// visibility hooks, and a wait for the close that any number of callers may share.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class RectTransform;
class UIWindowAnimator;

// Marks the window types.
class IWindow {
public:
    virtual ~IWindow() = default;
};

// Marks the parameter records of windows.
class IWindowParameters {
public:
    virtual ~IWindowParameters() = default;
};

class UIWindow : public Component, public IWindow {
public:
    // `openAnimator`, `closeAnimator`: paths of the animators (by default the first on this object, or a bare one);
    // `safeArea`: the path of the panel fitted to the safe area; `closeButtons`: paths of the buttons whose click
    // closes the window, comma-separated, for windows whose way out is all the behaviour they have; `staysOnTop`:
    // a loading screen, drawn over the bars and over the screens prepared beneath it; `underCover`: a screen that a
    // loading screen standing when it opens keeps hidden until it goes; `coversScreen`: an opaque backdrop over the
    // whole screen, so nothing of the 3D world shows while the window is open.
    void Load(const TemplateAttributes& attributes);

    // The exact type of the window, which names its template and its signals.
    virtual TypeId WindowType() const = 0;
    std::string WindowName() const { return std::string(WindowType().ShortName()); }

    Task<void> Open(bool skipAnimation = false);
    // Animation, closing hook, destruction. A close while one is under way joins it; after it, ends at once.
    Task<void> Close(bool skipAnimation = false);
    // For the window's own buttons: starts a close that nobody waits for.
    void InnerClose();
    void InnerCloseImmediately();
    Task<void> Hide();
    Task<void> Show();
    Task<void> Focus();
    Task<void> UnFocus();
    // Ends when the window has closed: at once when it has, and for every caller that waits.
    Task<void> AwaitWindowClosed(CancellationToken token = {}) const;
    // The open animation has played and no close has begun.
    bool IsOpen() const { return _opened && !_closing; }
    // A close has begun and not yet failed.
    bool IsClosing() const { return _closing.has_value(); }
    bool HasClosed() const { return _windowClosedSource.IsDone(); }
    // A loading screen covers the screen being prepared under it, though that screen is the newer window.
    bool StaysOnTop() const { return _staysOnTop; }
    bool OpensUnderCover() const { return _opensUnderCover; }
    // Opaque over the whole screen: the world behind it need not be drawn while it is open and shown.
    bool CoversScreen() const { return _coversScreen; }

    // The closing hook raises it once; the connection lasts as long as the window.
    void SubscribeClosed(std::function<void()> handler);
    RectTransform* SafeAreaRectTransform() const;

protected:
    void OnDestroyed() override;

    // Started and not awaited; an override calls the base.
    virtual Task<void> OnWindowOpened();
    // The base reports the close to the window manager and to everyone waiting; an override must call it.
    virtual Task<void> OnWindowClosed();
    virtual Task<void> OnWindowHidden();
    virtual Task<void> OnWindowShown();
    virtual Task<void> OnWindowFocused();
    virtual Task<void> OnWindowUnFocused();
    virtual void OnOpenAnimationFinished();
    virtual void OnCloseAnimationFinished();

private:
    void AddMissingComponentsIfNeeded();
    void ConnectCloseButtons();
    UIWindowAnimator* FindAnimator(const std::string& path);

    std::string _openAnimatorPath;
    std::string _closeAnimatorPath;
    std::string _safeAreaPath;
    std::vector<std::string> _closeButtonPaths;
    bool _staysOnTop = false;
    bool _opensUnderCover = false;
    bool _coversScreen = false;
    ConnectionGroup _closeButtons;
    Handle<UIWindowAnimator> _openAnimator;
    Handle<UIWindowAnimator> _closeAnimator;
    Event<> _closed;
    ConnectionGroup _closedConnections;
    CompletionSource<> _windowClosedSource;
    std::optional<CompletionSource<>> _closing;
    bool _opened = false;
};

// A window opened with a record; the record is in place when the opening hook runs.
template <class TParams>
class UIWindowWithParams : public UIWindow {
public:
    Task<void> OpenWithParams(TParams parameters, bool skipAnimation = false) {
        _windowParameters = std::move(parameters);
        return Open(skipAnimation);
    }

protected:
    // None until the first OpenWithParams.
    const std::optional<TParams>& WindowParameters() const { return _windowParameters; }

private:
    std::optional<TParams> _windowParameters;
};

}  // namespace plumerin
