// General steps any sequence may bind: waits, cancelling the rest, saving, resetting and initialising services.
#pragma once

#include "core/saves/saveable.h"
#include "engine/async/scheduler.h"
#include "engine/base/date_time.h"
#include "engine/di/command.h"
#include "engine/di/signal_bus.h"

#include <memory>

namespace plumerin {

// Waits a time of game time, then lets its run go on. Sequences bind steps derived from it.
class WaitTimeCommand : public Command {
public:
    WaitTimeCommand(FrameScheduler& scheduler, TimeSpan wait) : _scheduler(scheduler), _wait(wait) {}
    WaitTimeCommand(FrameScheduler& scheduler, float seconds)
        : WaitTimeCommand(scheduler, TimeSpan::FromSeconds(seconds)) {}

protected:
    Task<void> Execute() override { co_await _scheduler.Delay(_wait.TotalSeconds()); }

private:
    FrameScheduler& _scheduler;
    TimeSpan _wait;
};

// Lets one frame be drawn before its run goes on, so what the steps before it put on screen shows before the
// heavy steps after it begin.
class WaitNextFrameCommand final : public Command {
public:
    explicit WaitNextFrameCommand(FrameScheduler& scheduler) : _scheduler(scheduler) {}

protected:
    Task<void> Execute() override { co_await _scheduler.NextFrame(); }

private:
    FrameScheduler& _scheduler;
};

class CancelAllNextCommandsCommand final : public Command {
protected:
    Task<void> Execute() override {
        CancelNextCommandsExecution();
        return CompletedTask();
    }
};

// Waits for the next firing of T; one fired before the step began is not seen.
template <class T>
class WaitForSignalCommand final : public Command {
public:
    explicit WaitForSignalCommand(SignalBus& bus) : _bus(bus) {}

protected:
    Task<void> Execute() override {
        CompletionSource<T> fired;
        auto waiting = fired.Wait();
        // Only the subscription keeps the source, so a bus that goes away ends the wait instead of leaving it.
        auto connection = _bus.Subscribe<T>([fired](const T& signal) mutable { fired.TrySetResult(signal); });
        fired = CompletionSource<T>();
        co_await waiting;
    }

private:
    SignalBus& _bus;
};

template <class T>
class SaveDataCommandWrapper final : public Command {
public:
    void Construct(T& saveable) { _saveable = &saveable; }

protected:
    Task<void> Execute() override { return static_cast<ISaveable&>(*_saveable).Save(); }

private:
    T* _saveable = nullptr;
};

template <class T>
class ResetDataCommandWrapper final : public Command {
public:
    void Construct(T& resettable) { _resettable = &resettable; }

protected:
    Task<void> Execute() override {
        static_cast<IResettable&>(*_resettable).Reset();
        return CompletedTask();
    }

private:
    T* _resettable = nullptr;
};

template <class T>
class InitializeWithConfigCommand final : public Command {
public:
    explicit InitializeWithConfigCommand(T& target) : _target(target) {}

protected:
    Task<void> Execute() override { return static_cast<IInitializableWithConfig&>(_target).Initialize(); }

private:
    T& _target;
};

}  // namespace plumerin
