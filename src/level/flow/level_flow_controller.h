// The one way level signals are fired, and the level flow's own small steps.
#pragma once

#include "contracts/level/level_flow.h"
#include "engine/di/command.h"

namespace plumerin {

class FrameScheduler;
class ILevelSceneLoadingHandler;
class ILocationCoinsHandler;
class IFunctionalityAvailabilityProvider;
class SignalBus;

class LevelFlowController final : public ILevelFlowController {
public:
    explicit LevelFlowController(SignalBus& bus) : _bus(bus) {}

    void FirePlayLevelSignal() override;
    void FireReturnHomeSignal() override;
    void FireExitLevelSignal() override;
    void FireLevelReadySignal() override;
    void FireLevelStartedSignal() override;
    void FireLevelFailingSignal() override;
    void FireReviveLevelAndPlaySignal() override;
    void FireLevelFailedSignal() override;
    void FireLevelCompletingSignal() override;
    void FireLevelSkippedSignal() override;
    void FireLevelCompletedSignal(bool levelSkipped) override;
    void FireLevelPausingSignal() override;
    void FireLevelPausedSignal() override;
    void FireLevelResumingSignal() override;
    void FireLevelResumedSignal() override;
    void FireLevelRestartingSignal() override;
    void FireLevelRestartedSignal() override;
    void FireReturnHomeWithoutLivesSignal() override;
    void FireLevelExitWithResetProgressSignal() override;

private:
    SignalBus& _bus;
};

// A step that calls one operation of the controller and ends at once.
template <void (ILevelFlowController::*Fire)()>
class FireLevelSignalCommand : public Command {
public:
    void Construct(ILevelFlowController& flow) { _flow = &flow; }

protected:
    Task<void> Execute() override {
        (_flow->*Fire)();
        return CompletedTask();
    }

private:
    ILevelFlowController* _flow = nullptr;
};

class FireLevelReadySignalCommand final : public FireLevelSignalCommand<&ILevelFlowController::FireLevelReadySignal> {};
class FireLevelPausedSignalCommand final : public FireLevelSignalCommand<&ILevelFlowController::FireLevelPausedSignal> {
};
class FireLevelResumedSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelResumedSignal> {};
class FireLevelRestartingSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelRestartingSignal> {};
class FireLevelRestartedSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelRestartedSignal> {};
class FireReturnHomeSignalCommand final : public FireLevelSignalCommand<&ILevelFlowController::FireReturnHomeSignal> {};
class FireExitLevelSignalCommand final : public FireLevelSignalCommand<&ILevelFlowController::FireExitLevelSignal> {};
class FireLevelCompletingSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelCompletingSignal> {};
class FireLevelFailedSignalCommand final : public FireLevelSignalCommand<&ILevelFlowController::FireLevelFailedSignal> {
};
class FireLevelFailingSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelFailingSignal> {};
class FireLevelPausingSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelPausingSignal> {};
class FireLevelStartedSignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireLevelStartedSignal> {};
class FireReviveLevelAndPlaySignalCommand final
    : public FireLevelSignalCommand<&ILevelFlowController::FireReviveLevelAndPlaySignal> {};

// Carries the completing signal's skip flag over to the completed one.
class FireLevelCompletedSignalCommand final : public Command {
public:
    FireLevelCompletedSignalCommand(ILevelFlowController& flow, const LevelCompletingSignal& signal)
        : _flow(flow), _skipped(signal.LevelSkipped) {}

protected:
    Task<void> Execute() override {
        _flow.FireLevelCompletedSignal(_skipped);
        return CompletedTask();
    }

private:
    ILevelFlowController& _flow;
    bool _skipped;
};

// Fires the level's start once its board stands. A level that can never stand (its scene or its data failed)
// ends the wait and takes the player home instead of leaving the loading screen up for good.
class FireLevelStartedWithAwaitSignalCommand final : public Command {
public:
    FireLevelStartedWithAwaitSignalCommand(ILevelSceneLoadingHandler& scenes, ILevelFlowController& flow,
                                           FrameScheduler& frames)
        : _scenes(scenes), _flow(flow), _frames(frames) {}

protected:
    Task<void> Execute() override;

private:
    ILevelSceneLoadingHandler& _scenes;
    ILevelFlowController& _flow;
    FrameScheduler& _frames;
};

// Holds a restart until the new copy's board stands, so what follows reaches the new board and not the old one.
class AwaitCurrentLevelBoardCommand final : public Command {
public:
    AwaitCurrentLevelBoardCommand(ILevelSceneLoadingHandler& scenes, FrameScheduler& frames)
        : _scenes(scenes), _frames(frames) {}

protected:
    Task<void> Execute() override;

private:
    ILevelSceneLoadingHandler& _scenes;
    FrameScheduler& _frames;
};

// After a win the location coins stay for colouring only while colouring can spend them.
class ClearLocationCoinsIfColoringUnavailableCommand final : public Command {
public:
    ClearLocationCoinsIfColoringUnavailableCommand(ILocationCoinsHandler& coins,
                                                   IFunctionalityAvailabilityProvider& coloring)
        : _coins(coins), _coloring(coloring) {}

protected:
    Task<void> Execute() override;

private:
    ILocationCoinsHandler& _coins;
    IFunctionalityAvailabilityProvider& _coloring;
};

}  // namespace plumerin
