// Blocking work (network, disk) off the main thread; its answer resumes the waiting task on the main thread.
#pragma once

#include "engine/async/completion_source.h"
#include "engine/async/main_thread_queue.h"
#include "engine/async/task.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plumerin {

class BackgroundWorker {
public:
    BackgroundWorker(MainThreadQueue& mainThread, int threads = 2);
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    // Waits for running work to end; work not yet started is dropped and its waiters end as cancelled.
    ~BackgroundWorker();

    // Runs `work` on a worker thread. The task resumes on the main thread (at the next drain) with the result or
    // the error. `work` must own everything it touches: it may still run after the waiter has gone.
    template <class T>
    Task<T> Run(std::function<T()> work, CancellationToken token = {});

private:
    void Enqueue(std::function<void()> job);
    void Loop();

    MainThreadQueue& _mainThread;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

template <class T>
Task<T> BackgroundWorker::Run(std::function<T()> work, CancellationToken token) {
    CompletionSource<T> answer;
    // The source travels with the job, so dropping an unstarted job cancels the waiter.
    auto shared = std::make_shared<CompletionSource<T>>(answer);
    MainThreadQueue& mainThread = _mainThread;
    // Moved into the job: a copy left in this frame would keep the answer pending for ever.
    Enqueue([work = std::move(work), shared = std::move(shared), &mainThread]() mutable {
        std::exception_ptr error;
        std::shared_ptr<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                value = std::make_shared<bool>(true);
            } else {
                value = std::make_shared<T>(work());
            }
        } catch (...) {
            error = std::current_exception();
        }
        mainThread.Post([shared, value, error] {
            if (error)
                shared->TrySetException(error);
            else if constexpr (std::is_void_v<T>)
                shared->TrySetResult();
            else
                shared->TrySetResult(std::move(*value));
        });
    });
    auto waiting = answer.Wait(std::move(token));
    answer = CompletionSource<T>();  // only the job holds the source now
    co_return co_await waiting;
}

}  // namespace plumerin
