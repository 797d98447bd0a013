/*
 * Handles the windows that end or interrupt a level: completed, failed and restart. The completed
 * window leaves all its work to the panel inside it, and the failed window turns either of its
 * buttons into a single return home. The restart window turns a press, a close or its destruction
 * into one yes-or-no answer, which RestartWindowConfirmation opens the window for and awaits.
 */
#include "level/ui/level_end/level_end_windows.h"

#include "contracts/level/level_flow.h"
#include "engine/gui/button.h"
#include "engine/scene/component_registry.h"
#include "level/ui/level_end/level_completed_view.h"
#include "ui/windows/ui_handler.h"

namespace plumerin {

LevelCompletedView& LevelCompletedWindow::View() const {
    return Require<LevelCompletedView>(Object(), "SafeArea/Panel");
}

void LevelCompletedWindow::NextLevelButton() { View().NextLevelButton(); }
void LevelCompletedWindow::GetPrizesForAdWatchButton() { View().GetPrizesForAdWatchButton(); }

Task<void> LevelCompletedWindow::OnWindowOpened() {
    // Detached, so the panel's pause and counting do not hold up the opening.
    Detach(View().SetupViewAsync());
    return UIWindow::OnWindowOpened();
}

Task<void> LevelFailedWindow::OnWindowOpened() {
    // The frame's cross is a way out too, and home is the only way out there is.
    for (const auto* path : {"SafeArea/Body/Home", "SafeArea/Popup/Frame/Close"})
        _buttons.Add(Require<Button>(Object(), path).Clicked.Connect([this] { ReturnHomeButton(); }));
    return UIWindow::OnWindowOpened();
}

void LevelFailedWindow::ReturnHomeButton() {
    // Two buttons lead here, and a second press must not close the window or send the signal
    // again.
    if (_left) return;
    _left = true;
    InnerClose();
    if (_flow) _flow->Get().FireReturnHomeSignal();
}

Task<bool> RestartWindow::AwaitUserRestartResponse() {
    // Each call starts a new answer; the buttons then settle this one, and a task taken earlier is
    // no longer reached by them.
    _response = CompletionSource<bool>();
    return _response.AsTask();
}

Task<void> RestartWindow::OnWindowOpened() {
    _buttons.Add(Require<Button>(Object(), "SafeArea/Body/Restart").Clicked.Connect([this] { RestartClicked(); }));
    _buttons.Add(Require<Button>(Object(), "SafeArea/Popup/Frame/Close").Clicked.Connect([this] { CloseWindow(); }));
    return UIWindow::OnWindowOpened();
}

void RestartWindow::RestartClicked() {
    // The first answer wins: when restart and close are pressed in quick succession, the second
    // TrySetResult fails and its handler does nothing more.
    if (!_response.TrySetResult(true)) return;
    InnerClose();
}

void RestartWindow::CloseWindow() {
    if (!_response.TrySetResult(false)) return;
    InnerClose();
}

Task<void> RestartWindow::OnWindowClosed() {
    _buttons.Clear();
    // Covers a close that came from neither button, which counts as no. After a press the answer
    // is already set, and this changes nothing.
    _response.TrySetResult(false);
    return UIWindow::OnWindowClosed();
}

void RestartWindow::OnDestroyed() {
    // Destruction without a close must answer too, or whoever awaits the response would wait
    // forever.
    _response.TrySetResult(false);
    UIWindow::OnDestroyed();
}

Task<bool> RestartWindowConfirmation::AwaitUserRestartResponse() {
    auto window = co_await _windows.CreateWindow<RestartWindow>();
    // A window that could not be created counts as no restart.
    if (!window) co_return false;
    auto answer = window->AwaitUserRestartResponse();
    // The answer's task is taken first, then the window is released, so this coroutine does not
    // keep it alive while waiting for the player.
    window.reset();
    co_return co_await std::move(answer);
}

}  // namespace plumerin
