/*
 * Drives coroutines by hand on one thread, with no waiting in real time. A completion source, a
 * scheduler tick or a cancellation resumes the waiting coroutine inside the call itself, so each
 * check can follow directly. Ownership matters too: a waiter is cancelled once the last copy of
 * its source is gone.
 */
#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/async/when_all.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

Task<int> AnswerWhenSet(CompletionSource<int> source, std::vector<std::string>& trace) {
    trace.push_back("waiting");
    const int value = co_await source.Wait();
    trace.push_back("resumed " + std::to_string(value));
    co_return value * 2;
}

TEST(Task, StartsEagerlyAndResumesInsideTheCompletingCall) {
    std::vector<std::string> trace;
    CompletionSource<int> source;
    auto task = AnswerWhenSet(source, trace);
    EXPECT_EQ(trace, std::vector<std::string>{"waiting"});
    EXPECT_FALSE(task.IsDone());
    source.TrySetResult(21);
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting", "resumed 21"}));
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Get(), 42);
    EXPECT_FALSE(source.TrySetResult(5)) << "the first answer wins";
}

// Takes the waiting side only: a frame that held the source itself would keep it answerable forever.
Task<void> WaitOn(Task<void> answer, bool& cancelled) {
    try {
        co_await answer;
    } catch (const OperationCancelled&) {
        cancelled = true;
    }
}

TEST(Task, DroppingTheLastSourceCancelsItsWaiters) {
    bool cancelled = false;
    Task<void> task;
    {
        CompletionSource<> source;
        // AsTask passes on the waiting side alone, so the end of this block destroys the only
        // source. That resumes WaitOn, whose catch sets the flag before the block is left.
        task = WaitOn(source.AsTask(), cancelled);
        EXPECT_FALSE(task.IsDone());
    }
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(task.IsDone());
}

TEST(Scheduler, DelaysEndInDueOrderAndShutdownCancelsTheRest) {
    FrameScheduler scheduler;
    std::vector<int> order;
    auto wait = [](FrameScheduler& s, double seconds, int id, std::vector<int>& out) -> Task<void> {
        co_await s.Delay(seconds);
        out.push_back(id);
    };
    auto late = wait(scheduler, 0.3, 3, order);
    auto early = wait(scheduler, 0.1, 1, order);
    auto middle = wait(scheduler, 0.2, 2, order);
    auto never = wait(scheduler, 5.0, 4, order);
    // Twenty ticks make about 0.333 s: past the delays of 0.1, 0.2 and 0.3 s, far short of 5 s.
    for (int i = 0; i < 20; ++i) scheduler.Tick(1.0 / 60.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(never.IsDone());
    scheduler.Shutdown();
    ASSERT_TRUE(never.IsDone());
    EXPECT_THROW(never.Get(), OperationCancelled);
}

TEST(Scheduler, CancelledTokenEndsADelayAtOnce) {
    FrameScheduler scheduler;
    CancellationSource source;
    // The lambda is a temporary that dies with this statement while its coroutine lives on.
    // Scheduler and token therefore come in as parameters, which the coroutine frame keeps, and
    // not as captures.
    auto task = [](FrameScheduler& s, CancellationToken token) -> Task<void> { co_await s.Delay(10, token); }(
                                                                   scheduler, source.Token());
    source.Cancel();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Get(), OperationCancelled);
}

TEST(WhenAll, WaitsForEveryTaskAndRethrowsTheFirstError) {
    CompletionSource<> a;
    CompletionSource<> b;
    auto fails = [](CompletionSource<> s) -> Task<void> {
        co_await s.Wait();
        throw std::runtime_error("broken");
    };
    auto all = WhenAll(fails(a), b.AsTask());
    a.TrySetResult();
    // The first task has already thrown, yet its error is held back until the second one ends too.
    EXPECT_FALSE(all.IsDone());
    b.TrySetResult();
    ASSERT_TRUE(all.IsDone());
    EXPECT_THROW(all.Get(), std::runtime_error);
}

}  // namespace
}  // namespace plumerin
