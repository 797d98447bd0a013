/*
 * Turns elapsed time into a cycle number and an eased progress, and shows them through the virtual
 * Apply. Advance adds scaled time and calls Goto, which starts the tween once, locates the
 * playhead, renders, then fires the Update, StepComplete and Complete callbacks. Callbacks may
 * kill the tween, so _dead is tested again after them. Retire and Abandon are the two ways to die.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumerin::detail {

namespace {
// Game time arrives as a sum of float frame steps; a cycle this close to its end counts as ended.
constexpr double kEndTolerance = 1e-5;
}  // namespace

double TweenState::Elapsed() const { return std::clamp(_time - Settings.Delay, 0.0, Span() - Settings.Delay); }

double TweenState::Span() const {
    if (Settings.Loops < 0) return std::numeric_limits<double>::infinity();
    // Zero loops count as one. A Delay of 1, a Duration of 2 and 3 loops span 7; at a _time of 8
    // Elapsed then gives 6.
    return Settings.Delay + Settings.Duration * std::max(Settings.Loops, 1);
}

void TweenState::SetTarget(const void* key, const CancellationToken& destroyed) {
    _target = key;
    _targetWatch.Reset();
    std::weak_ptr<TweenState> weak = weak_from_this();
    // Registering on a fired token kills at once, so a tween on a destroyed object never runs.
    _targetWatch = destroyed.Register([weak] {
        if (auto self = weak.lock()) self->Kill(false);
    });
}

void TweenState::Advance(double deltaSeconds) {
    if (_dead || !_playing || _complete) return;
    Goto(_time + deltaSeconds * Settings.TimeScale);
}

void TweenState::Goto(double time) {
    if (_dead) return;
    // Callbacks may drop every other owner of this state.
    const auto keep = shared_from_this();
    _time = time;
    const double active = time - Settings.Delay;
    if (active < 0.0) {
        if (_started) RenderStart();
        return;
    }
    if (!_started && !Start()) return;
    // Located only after Start, which may change Duration.
    const Playhead at = Locate(active);
    // A cycle passed over in this step is finished first, so a sequence fires everything in it.
    if (at.Loop > _loop) {
        Render(_loop, Settings.Duration);
        if (_dead) return;
    }
    _loop = at.Loop;
    Render(at.Loop, at.Offset);
    if (_dead) return;
    Fire(Callbacks.Update);
    const int cyclesDone = at.Finished ? at.Loop + 1 : at.Loop;
    while (_stepsDone < cyclesDone && !_dead) {
        // Counted before firing, so a callback that calls Complete does not report the same cycle
        // twice.
        ++_stepsDone;
        Fire(Callbacks.StepComplete);
    }
    if (at.Finished && !_complete && !_dead) Finish();
}

bool TweenState::Start() {
    _started = true;
    Prepare();
    if (_dead) return false;
    if (Settings.SpeedBased) {
        const double speed = Settings.Duration;
        // At 5 units per second a distance of 20 gives 4 seconds; a speed of zero gives a cycle
        // without length.
        Settings.Duration = speed > 0.0 ? Distance() / speed : 0.0;
        Settings.SpeedBased = false;
    }
    Fire(Callbacks.Start);
    return !_dead;
}

TweenState::Playhead TweenState::Locate(double active) const {
    const double duration = Settings.Duration;
    const bool endless = Settings.Loops < 0;
    const int loops = std::max(Settings.Loops, 1);
    if (duration <= 0.0) return {endless ? 0 : loops - 1, 0.0, !endless};
    // Tested before the division: with 3 loops of 0.5 seconds, an active time of 1.5 would floor
    // to cycle 3, past the last one, 2.
    if (!endless && active >= duration * loops - kEndTolerance) return {loops - 1, duration, true};
    const int loop = static_cast<int>(std::floor(active / duration));
    return {loop, active - duration * loop, false};
}

void TweenState::Render(int loop, double offset) {
    const double duration = Settings.Duration;
    float t = duration > 0.0 ? static_cast<float>(std::min(offset / duration, 1.0)) : 1.0f;
    // Flipped before easing, so the way back retraces the same curve.
    if (Settings.Loop == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    const float eased =
        Settings.CustomEase ? Settings.CustomEase(t) : Evaluate(Settings.EaseKind, t, Settings.Overshoot);
    Apply(eased, loop);
}

void TweenState::Finish() {
    _complete = true;
    Fire(Callbacks.Complete);
    if (_dead) return;
    Waiters.FinishAll(WaitOutcome::Completed);
    // A nested tween stays alive after completing, so that a looping sequence can play it again.
    if (Settings.AutoKill && !_nested) Retire();
}

void TweenState::Restart() {
    if (_dead || _nested) return;
    // Once set, _started stays set: the start value read the first time is reused and OnStart does
    // not fire again.
    Rewind();
    _time = 0.0;
    _playing = true;
}

void TweenState::Complete() {
    if (_dead || _complete || _nested) return;
    const auto keep = shared_from_this();
    // With _loop at 4 this leaves 5 loops, which makes Span finite.
    if (Settings.Loops < 0) Settings.Loops = std::max(_loop, 0) + 1;
    Goto(Span());
}

void TweenState::Kill(bool complete) {
    if (_dead) return;
    const auto keep = shared_from_this();
    if (complete) Complete();
    // Complete may already have retired the tween through Finish; this call then returns at once,
    // so OnKill fires only once.
    Retire();
}

void TweenState::Retire() {
    if (_dead) return;
    _dead = true;
    _playing = false;
    _targetWatch.Reset();
    ForEachChild([](TweenState& child) { child.Retire(); });
    Fire(Callbacks.Kill);
    // A killed tween releases its waiters: they carry on as if it had ended.
    Waiters.FinishAll(WaitOutcome::Completed);
}

void TweenState::Abandon() {
    _abandoned = true;
    _dead = true;
    _playing = false;
    _targetWatch.Reset();
    ForEachChild([](TweenState& child) { child.Abandon(); });
    // Comes last, so a resumed waiter finds the tween dead.
    Waiters.FinishAll(WaitOutcome::Cancelled);
}

void TweenState::Rewind() {
    _complete = false;
    _stepsDone = 0;
    _loop = 0;
    RenderStart();
}

void TweenState::RenderStart() {
    if (_started && !_dead) Apply(0.0f, 0);
}

void TweenState::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    const auto copy = callback;
    copy();
}

}  // namespace plumerin::detail
