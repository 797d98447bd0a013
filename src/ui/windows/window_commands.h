// The window and blocker steps of the flows: each is one call on the window manager or the blocker, and the
// no-wait variants start it and let their run go on at once.
#pragma once

#include "engine/di/command.h"
#include "engine/scene/handle.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"

#include <string>

namespace plumerin {

// Opens a window of the type, with the record TParams when one is given, and waits until it is open.
template <class TUIWindow, class TParams = void>
class OpenWindowWithAwaitCommandWrapper : public Command {
public:
    OpenWindowWithAwaitCommandWrapper(UIHandler& uiHandler, TParams windowParameters, bool skipAnimation = false,
                                      std::string overriddenPrefabPath = {})
        : _uiHandler(uiHandler),
          _windowParameters(std::move(windowParameters)),
          _skipAnimation(skipAnimation),
          _overriddenPrefabPath(std::move(overriddenPrefabPath)) {}

protected:
    Task<void> Execute() override {
        co_await _uiHandler.CreateWindowWithParams<TUIWindow, TParams>(_windowParameters, _skipAnimation,
                                                                       _overriddenPrefabPath);
    }

private:
    UIHandler& _uiHandler;
    TParams _windowParameters;
    bool _skipAnimation;
    std::string _overriddenPrefabPath;
};

template <class TUIWindow>
class OpenWindowWithAwaitCommandWrapper<TUIWindow, void> : public Command {
public:
    explicit OpenWindowWithAwaitCommandWrapper(UIHandler& uiHandler, bool skipAnimation = false,
                                               std::string overriddenPrefabPath = {})
        : _uiHandler(uiHandler),
          _skipAnimation(skipAnimation),
          _overriddenPrefabPath(std::move(overriddenPrefabPath)) {}

protected:
    Task<void> Execute() override {
        co_await _uiHandler.CreateWindow<TUIWindow>(_skipAnimation, _overriddenPrefabPath);
    }

private:
    UIHandler& _uiHandler;
    bool _skipAnimation;
    std::string _overriddenPrefabPath;
};

// Starts the waiting step's work and ends at once. The work runs on in the window manager, which outlives the
// step; its errors are logged as those of a detached task.
template <class TWaiting>
class NoWaitCommand : public TWaiting {
public:
    using TWaiting::TWaiting;

protected:
    Task<void> Execute() override {
        Detach(TWaiting::Execute());
        return CompletedTask();
    }
};

template <class TUIWindow, class TParams = void>
class OpenWindowCommandWrapper final : public NoWaitCommand<OpenWindowWithAwaitCommandWrapper<TUIWindow, TParams>> {
public:
    using NoWaitCommand<OpenWindowWithAwaitCommandWrapper<TUIWindow, TParams>>::NoWaitCommand;
};

template <class TUIWindow>
class CloseWindowWithAwaitCommandWrapper : public Command {
public:
    explicit CloseWindowWithAwaitCommandWrapper(UIHandler& uiHandler, bool skipAnimation = false)
        : _uiHandler(uiHandler), _skipAnimation(skipAnimation) {}

protected:
    Task<void> Execute() override { co_await _uiHandler.CloseWindow<TUIWindow>(_skipAnimation); }

private:
    UIHandler& _uiHandler;
    bool _skipAnimation;
};

template <class TUIWindow>
class CloseWindowCommandWrapper final : public NoWaitCommand<CloseWindowWithAwaitCommandWrapper<TUIWindow>> {
public:
    using NoWaitCommand<CloseWindowWithAwaitCommandWrapper<TUIWindow>>::NoWaitCommand;
};

class CloseAllWindowsWithAwaitCommand : public Command {
public:
    explicit CloseAllWindowsWithAwaitCommand(UIHandler& uiHandler, bool skipAnimation = false)
        : _uiHandler(uiHandler), _skipAnimation(skipAnimation) {}

protected:
    Task<void> Execute() override { return _uiHandler.CloseAllWindows(_skipAnimation); }

private:
    UIHandler& _uiHandler;
    bool _skipAnimation;
};

class CloseAllWindowsCommand final : public NoWaitCommand<CloseAllWindowsWithAwaitCommand> {
public:
    using NoWaitCommand<CloseAllWindowsWithAwaitCommand>::NoWaitCommand;
};

// Waits until the open window of the type has closed; goes on at once when none is open.
template <class TUIWindow>
class AwaitWindowClosedCommand final : public Command {
public:
    explicit AwaitWindowClosedCommand(UIHandler& uiHandler) : _uiHandler(uiHandler) {}

protected:
    Task<void> Execute() override {
        std::shared_ptr<TUIWindow> window;
        if (_uiHandler.WindowExists(window)) co_await window->AwaitWindowClosed();
    }

private:
    UIHandler& _uiHandler;
};

class EnableUIBlockerCommand final : public Command {
public:
    void Construct(UIBlocker& uiBlocker) { _uiBlocker = &uiBlocker; }

protected:
    Task<void> Execute() override {
        _uiBlocker->BlockUI();
        return CompletedTask();
    }

private:
    UIBlocker* _uiBlocker = nullptr;
};

class DisableUIBlockerCommand final : public Command {
public:
    void Construct(UIBlocker& uiBlocker) { _uiBlocker = &uiBlocker; }

protected:
    Task<void> Execute() override {
        _uiBlocker->UnBlockUI();
        return CompletedTask();
    }

private:
    UIBlocker* _uiBlocker = nullptr;
};

// Put right after EnableUIBlockerCommand in a run whose own later step switches the blocker off: when the run is
// cut short or fails before that step, the blocker goes off with it, so an early end never leaves the interface
// dead.
class DisableUIBlockerOnEarlyEndCommand final : public Command {
public:
    explicit DisableUIBlockerOnEarlyEndCommand(CommandRun& run) : _run(run) {}
    void Construct(UIBlocker& uiBlocker) { _uiBlocker = &uiBlocker; }

protected:
    Task<void> Execute() override {
        _run.OnEnded([blocker = Handle<UIBlocker>(_uiBlocker)](CommandRunEnd how) {
            if (how == CommandRunEnd::Completed) return;
            if (auto alive = blocker.Lock()) alive->UnBlockUI();
        });
        return CompletedTask();
    }

private:
    CommandRun& _run;
    UIBlocker* _uiBlocker = nullptr;
};

}  // namespace plumerin
