// The pass over the home actions: ordered by priority, spaced by a pause, input blocked between them.
#pragma once

#include "engine/di/command.h"
#include "ui/automatic_actions/automatic_sequence_action.h"

#include <memory>
#include <vector>

namespace plumerin {

class FrameScheduler;
class UIBlocker;

class IAutomaticActionsSequenceByPriorityHandler {
public:
    virtual ~IAutomaticActionsSequenceByPriorityHandler() = default;
    // One pass; ends when every action that applied has run.
    virtual Task<void> LaunchAutomaticActionIfAny(bool isFirstStart) = 0;
    // True while a pass is under way, between its actions too.
    virtual bool IsRunning() const = 0;
};

class AutomaticActionsSequenceByPriorityHandler final : public IAutomaticActionsSequenceByPriorityHandler {
public:
    AutomaticActionsSequenceByPriorityHandler(UIBlocker& blocker, FrameScheduler& scheduler)
        : _blocker(blocker), _scheduler(scheduler) {}

    void Init(float pauseSeconds) { _pauseSeconds = pauseSeconds; }
    void RegisterSequenceActionInitially(std::shared_ptr<IAutomaticSequenceActionByPriority> action);
    Task<void> LaunchAutomaticActionIfAny(bool isFirstStart) override;
    bool IsRunning() const override { return *_running > 0; }

private:
    UIBlocker& _blocker;
    // Shared with the passes under way: one cut by shutdown ends after this handler is gone.
    std::shared_ptr<int> _running = std::make_shared<int>(0);
    FrameScheduler& _scheduler;
    std::vector<std::shared_ptr<IAutomaticSequenceActionByPriority>> _actions;
    float _pauseSeconds = 0.5f;
};

class StartAutomaticActionsSequenceIfAvailable final : public Command {
public:
    StartAutomaticActionsSequenceIfAvailable(bool isFirstStart, IAutomaticActionsSequenceByPriorityHandler& handler)
        : _isFirstStart(isFirstStart), _handler(handler) {}

protected:
    Task<void> Execute() override { return _handler.LaunchAutomaticActionIfAny(_isFirstStart); }

private:
    bool _isFirstStart;
    IAutomaticActionsSequenceByPriorityHandler& _handler;
};

}  // namespace plumerin
