/*
 * Callbacks gather under a mutex but run outside it, so running work can post more, which waits
 * for the next drain.
 */
#include "engine/async/main_thread_queue.h"

namespace plumerin {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    if (!_closed) _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        ready.swap(_pending);
    }
    for (auto& work : ready) work();
}

void MainThreadQueue::Close() {
    // Declared before the lock, so dropped callbacks are destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(_mutex);
    _closed = true;
    dropped.swap(_pending);
}

}  // namespace plumerin
