// The step of every flow: a command made afresh for one run of a sequence, awaited before the next step.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/async/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace plumerin {

class ICommand {
public:
    virtual ~ICommand() = default;
    // True when the step asked that the rest of its run be skipped.
    virtual bool HasBeenCancelled() const = 0;
    // Ends when the body has finished and, if the step held its run, when it has been released.
    // `runToken` fires only when the whole sequence goes away (at shutdown), ending a hold that nothing released.
    virtual Task<void> ExecuteCommand(CancellationToken runToken) = 0;
};

// How a run of a sequence ended: every step done, the rest skipped by a step, or stopped by a step's error.
enum class CommandRunEnd { Completed, Cancelled, Failed };

// One run of a sequence, offered to each of its steps by type. A step that begins something only a later step of
// the run finishes (a readiness mark, the blocker) leaves a callback here, so an early end can undo it. A run ended
// by shutdown tells no one: the services a callback would reach may be gone.
class CommandRun {
public:
    void OnEnded(std::function<void(CommandRunEnd)> callback) { _onEnded.push_back(std::move(callback)); }
    // Called once by the pipeline; a failing callback is logged and the others still run.
    void End(CommandRunEnd how);

private:
    std::vector<std::function<void(CommandRunEnd)>> _onEnded;
};

class Command : public ICommand, public std::enable_shared_from_this<Command> {
public:
    bool HasBeenCancelled() const final { return _cancelled; }
    Task<void> ExecuteCommand(CancellationToken runToken) final;

protected:
    // The step's body.
    virtual Task<void> Execute() = 0;

    // Holds the run after the body until UnlockExecution; call it before the body returns.
    void LockExecution() { _locked = true; }
    // Releases a held run; before the body ends it means there is no hold at all.
    void UnlockExecution() { _release.TrySetResult(true); }
    // Skips every later step of this run.
    void CancelNextCommandsExecution() { _cancelled = true; }
    // UnlockExecution as a callback that stays harmless after this command is gone.
    std::function<void()> Unlocker();

private:
    CompletionSource<bool> _release;
    bool _locked = false;
    bool _cancelled = false;
};

}  // namespace plumerin
