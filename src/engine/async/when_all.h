// Waiting for several running tasks at once.
#pragma once

#include "engine/async/task.h"

#include <exception>
#include <vector>

namespace plumerin {

// Ends when every task has ended; then rethrows the first error, if any. The tasks already run (they are eager).
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

template <class... Tasks>
Task<void> WhenAll(Task<void> first, Tasks... rest) {
    std::vector<Task<void>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    co_await WhenAll(std::move(tasks));
}

}  // namespace plumerin
