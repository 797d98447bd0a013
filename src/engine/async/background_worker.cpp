/*
 * Runs queued jobs on a fixed set of threads that share one queue, one mutex and one stop flag.
 */
#include "engine/async/background_worker.h"

namespace plumerin {

BackgroundWorker::BackgroundWorker(MainThreadQueue& mainThread, int threads) : _mainThread(mainThread) {
    for (int i = 0; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
}

BackgroundWorker::~BackgroundWorker() {
    // Declared outside the lock, since destroying a dropped job can resume its waiter, which may
    // call Enqueue and need the mutex.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void BackgroundWorker::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void BackgroundWorker::Loop() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Tested before the queue, so stopping wins over waiting jobs.
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so other threads can take or add jobs meanwhile.
        job();
    }
}

}  // namespace plumerin
