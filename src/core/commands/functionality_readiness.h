// Readiness marks: one flow tells another that a part of the game has finished setting itself up.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/base/enum.h"
#include "engine/di/command.h"

#include <map>
#include <set>

namespace plumerin {

PLUMERIN_ENUM(FunctionalitiesToAwaitTypes, int, Unknown = 0, LocationColoring = 1)

class IFunctionalityReadinessProvider {
public:
    virtual ~IFunctionalityReadinessProvider() = default;
    // A kind that was never set is a lookup fault.
    virtual bool IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const = 0;
    virtual void SetSceneReadinessStatus(FunctionalitiesToAwaitTypes kind, bool ready) = 0;

    // Runs that will set a kind's mark say so while they last; a run may hand over to one it starts. When the
    // last of them ends with the mark still unset, nothing is going to set it: the kind is given up until its mark
    // is set or another run begins, so that waits for it end instead of holding their flows for ever.
    virtual void BeginPreparation(FunctionalitiesToAwaitTypes kind) = 0;
    virtual void EndPreparation(FunctionalitiesToAwaitTypes kind) = 0;
    virtual bool IsGivenUp(FunctionalitiesToAwaitTypes kind) const = 0;
};

class FunctionalityReadinessProvider final : public IFunctionalityReadinessProvider {
public:
    bool IsFunctionalityReady(FunctionalitiesToAwaitTypes kind) const override;
    void SetSceneReadinessStatus(FunctionalitiesToAwaitTypes kind, bool ready) override;
    void BeginPreparation(FunctionalitiesToAwaitTypes kind) override;
    void EndPreparation(FunctionalitiesToAwaitTypes kind) override;
    bool IsGivenUp(FunctionalitiesToAwaitTypes kind) const override { return _givenUp.contains(kind); }

private:
    std::map<FunctionalitiesToAwaitTypes, bool> _ready{{FunctionalitiesToAwaitTypes::LocationColoring, false}};
    std::map<FunctionalitiesToAwaitTypes, int> _preparing;
    std::set<FunctionalitiesToAwaitTypes> _givenUp;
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

// Put first in a run that ends by setting the kind's mark: when the run ends, in whatever way, its preparation
// ends, and an early end gives the kind up rather than leave its waits hanging.
class TrackFunctionalityPreparationCommand final : public Command {
public:
    TrackFunctionalityPreparationCommand(IFunctionalityReadinessProvider& readiness, CommandRun& run,
                                         FunctionalitiesToAwaitTypes kind)
        : _readiness(readiness), _run(run), _kind(kind) {}

protected:
    Task<void> Execute() override;

private:
    IFunctionalityReadinessProvider& _readiness;
    CommandRun& _run;
    FunctionalitiesToAwaitTypes _kind;
};

// Tests the mark at once, then once a frame, with no time limit; it also ends when the kind is given up.
class AwaitFunctionalityReadinessCommand final : public Command {
public:
    AwaitFunctionalityReadinessCommand(IFunctionalityReadinessProvider& readiness, FrameScheduler& scheduler,
                                       FunctionalitiesToAwaitTypes kind)
        : _readiness(readiness), _scheduler(scheduler), _kind(kind) {}

protected:
    Task<void> Execute() override;

private:
    IFunctionalityReadinessProvider& _readiness;
    FrameScheduler& _scheduler;
    FunctionalitiesToAwaitTypes _kind;
};

}  // namespace plumerin
