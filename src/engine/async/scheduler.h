// Game-time waits: delays, the next frame and conditions polled each frame. The main loop ticks it.
#pragma once

#include "engine/async/task.h"
#include "engine/async/wait_list.h"

#include <cstdint>
#include <functional>

namespace plumerin {

class FrameScheduler {
public:
    FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler() { Shutdown(); }

    // Game seconds since start; advances only in Tick.
    double Now() const { return _now; }
    std::uint64_t FrameCount() const { return _frame; }
    double DeltaTime() const { return _delta; }

    // Advances game time, then resumes due delays (in due order), last frame's yields and met conditions.
    void Tick(double deltaSeconds);
    // Cancels every waiter, now and from now on; nothing stays suspended on this scheduler.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

    class Awaiter {
    public:
        Awaiter(FrameScheduler& scheduler, WaitList& list, double sortKey, bool sorted, CancellationToken token);
        bool await_ready() const;
        bool await_suspend(std::coroutine_handle<> awaiting);
        void await_resume() const;

    private:
        FrameScheduler& _scheduler;
        WaitList& _list;
        bool _sorted;
        CancellationToken _token;
        WaitNode _node;
    };

    // Ends after `seconds` of game time; zero or less ends at the next tick.
    Awaiter Delay(double seconds, CancellationToken token = {});
    Awaiter NextFrame(CancellationToken token = {});
    // Polls `condition` once per tick after the timers; ends the first time it holds (checked at once, too).
    Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
    Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
    // A source that this scheduler cancels after `seconds`.
    CancellationSource CancelAfter(double seconds);

private:
    double _now = 0.0;
    double _delta = 0.0;
    std::uint64_t _frame = 0;
    bool _shutDown = false;
    WaitList _timers;
    WaitList _nextFrame;
};

}  // namespace plumerin
