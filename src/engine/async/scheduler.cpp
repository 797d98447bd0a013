/*
 * Coroutines wait here by linking a node into one of two lists: timers, sorted by due time, or
 * next-frame waits in arrival order. Tick advances the clock and finishes what is due, resuming
 * each coroutine inline. Polled conditions and CancelAfter are coroutines built on the same waits.
 */
#include "engine/async/scheduler.h"

namespace plumerin {

FrameScheduler::Awaiter::Awaiter(FrameScheduler& scheduler, WaitList& list, double sortKey, bool sorted,
                                 CancellationToken token)
    : _scheduler(scheduler), _list(list), _sorted(sorted), _token(std::move(token)) {
    _node.SortKey = sortKey;
}

bool FrameScheduler::Awaiter::await_ready() const { return _scheduler._shutDown || _token.IsCancelled(); }

bool FrameScheduler::Awaiter::await_suspend(std::coroutine_handle<> awaiting) {
    return _node.Suspend(_list, awaiting, _token, _sorted);
}

void FrameScheduler::Awaiter::await_resume() const {
    // When await_ready returned true the node never suspended and its outcome is still Pending, so
    // shutdown and token are tested again here.
    if (_scheduler._shutDown || _token.IsCancelled()) throw OperationCancelled();
    _node.ThrowIfCancelled();
}

FrameScheduler::Awaiter FrameScheduler::Delay(double seconds, CancellationToken token) {
    return {*this, _timers, _now + seconds, true, std::move(token)};
}

FrameScheduler::Awaiter FrameScheduler::NextFrame(CancellationToken token) {
    return {*this, _nextFrame, 0.0, false, std::move(token)};
}

void FrameScheduler::Tick(double deltaSeconds) {
    if (_shutDown) return;
    _delta = deltaSeconds;
    _now += deltaSeconds;
    ++_frame;
    // Only waits that were pending before this tick end in it; whatever they start waits for the next one.
    WaitList due;
    while (!_timers.Empty() && _timers.Front()->SortKey <= _now) _timers.MoveFrontTo(due);
    // Both lists are set aside before anything resumes: at _now 2.0 a resumed coroutine's Delay(0)
    // gets key 2.0 and would otherwise end in this same tick.
    WaitList yielded;
    yielded.Splice(_nextFrame);
    due.FinishAll(WaitOutcome::Completed);
    yielded.FinishAll(WaitOutcome::Completed);
}

void FrameScheduler::Shutdown() {
    // Set before finishing anyone: a resumed coroutine that waits again then throws at once
    // instead of relinking, which could keep FinishAll looping.
    _shutDown = true;
    _timers.FinishAll(WaitOutcome::Cancelled);
    _nextFrame.FinishAll(WaitOutcome::Cancelled);
}

Task<void> FrameScheduler::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    while (!condition()) co_await NextFrame(token);
}

Task<void> FrameScheduler::WaitWhile(std::function<bool()> condition, CancellationToken token) {
    while (condition()) co_await NextFrame(token);
}

namespace {
Task<void> CancelLater(FrameScheduler& scheduler, CancellationSource source, double seconds) {
    // Shutdown makes this throw, so Cancel is then not reached.
    co_await scheduler.Delay(seconds, source.Token());
    source.Cancel();
}
}  // namespace

CancellationSource FrameScheduler::CancelAfter(double seconds) {
    CancellationSource source;
    Detach(CancelLater(*this, source, seconds));
    return source;
}

}  // namespace plumerin
