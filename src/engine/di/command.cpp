/*
 * Ends runs and lets a step hold its run: a locked command finishes only after its body and then
 * its release.
 */
#include "engine/di/command.h"

#include "engine/base/log.h"

#include <exception>

namespace plumerin {

void CommandRun::End(CommandRunEnd how) {
    // Moved out first, so a second End finds no callbacks to repeat.
    auto callbacks = std::move(_onEnded);
    _onEnded.clear();
    for (auto& callback : callbacks) {
        try {
            callback(how);
        } catch (const std::exception& error) {
            LogError(std::string("A command run's end handler failed: ") + error.what());
        }
    }
}

Task<void> Command::ExecuteCommand(CancellationToken runToken) {
    co_await Execute();
    if (_locked) co_await _release.Wait(runToken);
}

std::function<void()> Command::Unlocker() {
    // The weak pointer lets the callback outlive the command without keeping it alive.
    return [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<Command>(weak.lock())) self->UnlockExecution();
    };
}

}  // namespace plumerin
