#include "engine/di/command.h"

namespace plumerin {

Task<void> Command::ExecuteCommand(CancellationToken runToken) {
    co_await Execute();
    if (_locked) co_await _release.Wait(runToken);
}

std::function<void()> Command::Unlocker() {
    return [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<Command>(weak.lock())) self->UnlockExecution();
    };
}

}  // namespace plumerin
