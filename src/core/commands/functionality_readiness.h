// Readiness marks: one flow tells another that a part of the game has finished setting itself up.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/base/enum.h"
#include "engine/di/command.h"

#include <map>

namespace plumerin {

PLUMERIN_ENUM(FunctionalitiesToAwaitTypes, int, Unknown = 0, LocationColoring = 1)

class IFunctionalityReadinessProvider {
public:
    virtual ~IFunctionalityReadinessProvider() = default;
    // A kind that was never set is a lookup fault.
    virtual bool IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const = 0;
    virtual void SetSceneReadinessStatus(FunctionalitiesToAwaitTypes kind, bool ready) = 0;
};

class FunctionalityReadinessProvider final : public IFunctionalityReadinessProvider {
public:
    bool IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const override;
    void SetSceneReadinessStatus(FunctionalitiesToAwaitTypes kind, bool ready) override { _ready[kind] = ready; }

private:
    std::map<FunctionalitiesToAwaitTypes, bool> _ready{{FunctionalitiesToAwaitTypes::LocationColoring, false}};
};

class SetFunctionalityReadinessStatusCommand final : public Command {
public:
    SetFunctionalityReadinessStatusCommand(IFunctionalityReadinessProvider& readiness, FunctionalitiesToAwaitTypes kind,
                                           bool ready)
        : _readiness(readiness), _kind(kind), _ready(ready) {}

protected:
    Task<void> Execute() override {
        _readiness.SetSceneReadinessStatus(_kind, _ready);
        return CompletedTask();
    }

private:
    IFunctionalityReadinessProvider& _readiness;
    FunctionalitiesToAwaitTypes _kind;
    bool _ready;
};

// Tests the mark at once, then once a frame, with no time limit.
class AwaitFunctionalityReadinessCommand final : public Command {
public:
    AwaitFunctionalityReadinessCommand(IFunctionalityReadinessProvider& readiness, FrameScheduler& scheduler,
                                       FunctionalitiesToAwaitTypes kind)
        : _readiness(readiness), _scheduler(scheduler), _kind(kind) {}

protected:
    Task<void> Execute() override {
        while (!_readiness.IsFunctionalityReady(_kind)) co_await _scheduler.NextFrame();
    }

private:
    IFunctionalityReadinessProvider& _readiness;
    FrameScheduler& _scheduler;
    FunctionalitiesToAwaitTypes _kind;
};

}  // namespace plumerin
