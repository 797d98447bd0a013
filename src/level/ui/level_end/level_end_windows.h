// The windows of a level's end beside the revive offer: the completed level, the failed level, and the
// confirmation before a restart that costs a life.
#pragma once

#include "contracts/level/game_window.h"
#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "ui/windows/ui_window.h"

#include <optional>

namespace plumerin {

class ILevelFlowController;
class LevelCompletedView;

// Shows the completed-level panel and starts its count as it opens; it stays until the exit closes every window.
class LevelCompletedWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<LevelCompletedWindow>(); }

    LevelCompletedView& View() const;
    void NextLevelButton();
    void GetPrizesForAdWatchButton();

protected:
    Task<void> OnWindowOpened() override;
};

class LevelFailedWindow final : public UIWindow {
public:
    void Construct(Lazy<ILevelFlowController> flow) { _flow = std::move(flow); }
    TypeId WindowType() const override { return TypeId::Of<LevelFailedWindow>(); }

    // Closes the window before the way home starts.
    void ReturnHomeButton();

protected:
    Task<void> OnWindowOpened() override;

private:
    std::optional<Lazy<ILevelFlowController>> _flow;
    ConnectionGroup _buttons;
    bool _left = false;
};

// Asks before a restart. Only its own controls answer: restart is true, its close false, and a window destroyed
// without an answer answers false too, so whoever waits always hears back.
class RestartWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<RestartWindow>(); }

    Task<bool> AwaitUserRestartResponse();
    void RestartClicked();
    void CloseWindow();

protected:
    Task<void> OnWindowOpened() override;
    Task<void> OnWindowClosed() override;
    void OnDestroyed() override;

private:
    CompletionSource<bool> _response;
    ConnectionGroup _buttons;
};

// The in-level settings' question before a restart: opens `RestartWindow` and waits for its answer. Only the
// window's own answer is held while waiting, so a window that goes away ends the wait with false.
class UIHandler;

class RestartWindowConfirmation final : public IRestartConfirmation {
public:
    explicit RestartWindowConfirmation(UIHandler& windows) : _windows(windows) {}
    Task<bool> AwaitUserRestartResponse() override;

private:
    UIHandler& _windows;
};

}  // namespace plumerin
