/*
 * Checks how work handed to another thread answers a coroutine. The result comes back through a
 * MainThreadQueue, so a waiting task moves on when the test drains that queue. The queue is
 * declared before the worker that is built on it, and so outlives it.
 */
#include "engine/async/background_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace plumerin {
namespace {

// Drains until the task ends, as frames would.
template <class T>
void Pump(MainThreadQueue& queue, const Task<T>& task) {
    // Gives up after 2000 rounds of at least 1 ms, so a lost answer fails the caller's check
    // instead of hanging the run.
    for (int i = 0; i < 2000 && !task.IsDone(); ++i) {
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(BackgroundWorker, AnswersOnTheMainThreadWithTheValueOrTheError) {
    MainThreadQueue queue;
    BackgroundWorker worker(queue);
    const auto mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    auto sum = [](BackgroundWorker& w, std::thread::id& where) -> Task<int> {
        const int value = co_await w.Run<int>([] { return 40 + 2; });
        where = std::this_thread::get_id();
        co_return value;
    }(worker, resumedOn);
    auto broken = worker.Run<void>([] { throw std::runtime_error("no route to host"); });
    Pump(queue, sum);
    Pump(queue, broken);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Get(), 42);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_THROW(broken.Get(), std::runtime_error);
}

TEST(BackgroundWorker, WorkNeverStartedEndsItsWaiterWhenTheWorkerGoes) {
    MainThreadQueue queue;
    Task<int> waiting;
    {
        BackgroundWorker worker(queue, 1);
        auto slow = worker.Run<int>([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return 1;
        });
        // The 50 ms job still holds the worker when the block ends, so this one has not been
        // started.
        waiting = worker.Run<int>([] { return 2; });
        Detach(std::move(slow));
    }
    queue.Close();
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_THROW(waiting.Get(), OperationCancelled);
}

}  // namespace
}  // namespace plumerin
