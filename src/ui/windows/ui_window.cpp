/*
 * Takes a window from its template settings to its destruction. Opening first settles the
 * animators and close buttons, then starts the opening hook and plays the animation; closing plays
 * its animation, starts the closing hook and destroys the object. Hooks that return tasks are
 * detached, so neither path waits for them. Concurrent closes meet in `_closing`, while outside
 * waiters share `_windowClosedSource`, which the base closing hook completes or OnDestroyed
 * cancels.
 */
#include "ui/windows/ui_window.h"

#include "core/tools/missing_component_adder.h"
#include "engine/base/log.h"
#include "engine/gui/button.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/ui_window_animator.h"

namespace plumerin {

// Paths are only stored here: animators and buttons are looked up on opening, the safe area at
// each request, so a wrong path shows up then and not during loading.
void UIWindow::Load(const TemplateAttributes& attributes) {
    _openAnimatorPath = attributes.String("openAnimator");
    _closeAnimatorPath = attributes.String("closeAnimator");
    _safeAreaPath = attributes.String("safeArea");
    _closeButtonPaths = attributes.Paths("closeButtons");
    _staysOnTop = attributes.Bool("staysOnTop", false);
    _opensUnderCover = attributes.Bool("underCover", false);
    _coversScreen = attributes.Bool("coversScreen", false);
}

// Once per window: the paths are spent, so a second opening does not close twice per click.
void UIWindow::ConnectCloseButtons() {
    for (const auto& path : _closeButtonPaths)
        _closeButtons.Add(Require<Button>(Object(), path).Clicked.Connect([this] { InnerClose(); }));
    _closeButtonPaths.clear();
}

UIWindowAnimator* UIWindow::FindAnimator(const std::string& path) {
    // No path means the caller falls back to a default, while a path that leads nowhere throws, so
    // a mistyped template is not hidden by that default.
    if (path.empty()) return nullptr;
    auto* node = Object().Find(path);
    if (!node) throw TemplateError(Object().Path() + ": no node '" + path + "' for the window's animator");
    auto* animator = node->GetComponent<UIWindowAnimator>();
    if (!animator) throw TemplateError(node->Path() + ": no UIWindowAnimator component");
    return animator;
}

// A window whose template names no animators animates with the first one on its own object, or with a bare one
// added here, so open and close always have one.
void UIWindow::AddMissingComponentsIfNeeded() {
    const auto fill = [this](Handle<UIWindowAnimator>& animator, const std::string& path) {
        // A handle already filled is kept, which lets both Open and Close call this.
        if (animator) return;
        animator = FindAnimator(path);
        MissingComponentAdder::TryAddAMissingComponent(animator, Object());
    };
    fill(_openAnimator, _openAnimatorPath);
    fill(_closeAnimator, _closeAnimatorPath);
}

Task<void> UIWindow::Open(bool skipAnimation) {
    AddMissingComponentsIfNeeded();
    ConnectCloseButtons();
    Detach(OnWindowOpened());
    if (!skipAnimation) co_await _openAnimator->Animate();
    // Set only after the animation, so IsOpen stays false while it plays and also when it throws.
    _opened = true;
    OnOpenAnimationFinished();
}

Task<void> UIWindow::Close(bool skipAnimation) {
    if (IsDestroyed() || Object().IsDestroying()) co_return;
    // A joining caller's skipAnimation has no effect: Close(true) during an animated close still
    // waits for that animation.
    if (_closing) {
        co_await _closing->Wait();
        co_return;
    }
    CompletionSource<> closing;
    _closing = closing;
    try {
        if (!skipAnimation) {
            // A window closed without ever being opened has no animators yet.
            AddMissingComponentsIfNeeded();
            co_await _closeAnimator->Animate();
        }
    } catch (...) {
        // A failed close leaves the window open; joined callers fail with it, and a later close starts afresh.
        _closing.reset();
        // The reset comes first, so a joined caller woken by this failure can close again without
        // joining the failed attempt.
        closing.TrySetException(std::current_exception());
        throw;
    }
    OnCloseAnimationFinished();
    // Must precede Destroy: the base hook completes `_windowClosedSource`, and a cancel from
    // OnDestroyed arriving first would end the waiters as cancelled.
    Detach(OnWindowClosed());
    Object().Destroy();
    // Goes through the local source, because the member belongs to a window whose destruction has
    // already been asked for.
    closing.TrySetResult();
}

// Several quick clicks still make one close, as the later calls join the first.
void UIWindow::InnerClose() { Detach(Close(false)); }
void UIWindow::InnerCloseImmediately() { Detach(Close(true)); }

// The hook runs only when the active flag changes, so hiding a hidden window does nothing; Show
// mirrors this.
Task<void> UIWindow::Hide() {
    if (Object().IsActiveSelf()) {
        Object().SetActive(false);
        Detach(OnWindowHidden());
    }
    return CompletedTask();
}

Task<void> UIWindow::Show() {
    if (!Object().IsActiveSelf()) {
        Object().SetActive(true);
        Detach(OnWindowShown());
    }
    return CompletedTask();
}

// Unlike Hide and Show, this checks no state: repeated calls run the hook again.
Task<void> UIWindow::Focus() {
    Detach(OnWindowFocused());
    return CompletedTask();
}

Task<void> UIWindow::UnFocus() {
    Detach(OnWindowUnFocused());
    return CompletedTask();
}

Task<void> UIWindow::AwaitWindowClosed(CancellationToken token) const { return _windowClosedSource.AsTask(token); }

void UIWindow::SubscribeClosed(std::function<void()> handler) { _closedConnections.Add(_closed.Connect(handler)); }

// Null when no path is set, the node is absent or it has no RectTransform; callers must handle it,
// since nothing throws here.
RectTransform* UIWindow::SafeAreaRectTransform() const {
    auto* node = _safeAreaPath.empty() ? nullptr : Object().Find(_safeAreaPath);
    return node ? node->GetComponent<RectTransform>() : nullptr;
}

// A window taken down without closing (its scene unloaded) ends its waiters as cancelled rather than never.
void UIWindow::OnDestroyed() { _windowClosedSource.TrySetCanceled(); }

Task<void> UIWindow::OnWindowOpened() {
    LogInfo("Opened window " + WindowName());
    return CompletedTask();
}

Task<void> UIWindow::OnWindowClosed() {
    LogInfo("Closed window " + WindowName());
    // The event goes out before the source completes, so HasClosed is still false for a handler
    // running during it.
    _closed.Raise();
    _windowClosedSource.TrySetResult();
    return CompletedTask();
}

Task<void> UIWindow::OnWindowHidden() {
    LogInfo("Hid window " + WindowName());
    return CompletedTask();
}

Task<void> UIWindow::OnWindowShown() {
    LogInfo("Showed window " + WindowName());
    return CompletedTask();
}

Task<void> UIWindow::OnWindowFocused() {
    LogInfo("Focused window " + WindowName());
    return CompletedTask();
}

Task<void> UIWindow::OnWindowUnFocused() {
    LogInfo("Unfocused window " + WindowName());
    return CompletedTask();
}

void UIWindow::OnOpenAnimationFinished() { LogInfo("Window Open Animation Finished for window " + WindowName()); }

void UIWindow::OnCloseAnimationFinished() { LogInfo("Window Close Animation Finished for window " + WindowName()); }

}  // namespace plumerin
