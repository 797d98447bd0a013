// The running state of one tween or sequence: timing, loops, easing, callbacks and waiters. Handles refer to it.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/wait_list.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace plumerin {

enum class LoopType {
    Restart,      // each cycle starts over from the start value
    Yoyo,         // every second cycle plays backwards
    Incremental,  // each cycle continues from where the last one ended
};

namespace detail {

struct TweenSettings {
    // Seconds for one cycle; with SpeedBased, units per second until the tween starts.
    double Duration = 0.0;
    double Delay = 0.0;
    int Loops = 1;  // -1 loops forever
    LoopType Loop = LoopType::Restart;
    double TimeScale = 1.0;
    bool SpeedBased = false;
    bool Relative = false;
    bool AutoKill = true;
    Ease EaseKind = Ease::OutQuad;
    float Overshoot = kDefaultOvershoot;
    std::function<float(float)> CustomEase;
};

struct TweenCallbacks {
    std::function<void()> Start;
    std::function<void()> Update;
    std::function<void()> StepComplete;
    std::function<void()> Complete;
    std::function<void()> Kill;
};

// A bare state animates nothing: it serves as an interval, or as a callback at a point of a sequence.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    TweenSettings Settings;
    TweenCallbacks Callbacks;
    WaitList Waiters;

    bool IsAlive() const { return !_dead; }
    bool IsComplete() const { return _complete; }
    bool IsStarted() const { return _started; }
    bool IsPlaying() const { return !_dead && _playing && !_complete; }
    bool IsNested() const { return _nested; }
    // Left behind by a runner that shut down; waiting on it is cancelled.
    bool IsAbandoned() const { return _abandoned; }
    // Time played past the delay, all cycles together.
    double Elapsed() const;
    // Delay plus every cycle; infinite for endless loops.
    double Span() const;
    const void* Target() const { return _target; }

    void SetTarget(const void* key, const CancellationToken& destroyed);
    // Hands control to a sequence, which plays it on its own timeline from then on.
    void MarkNested() { _nested = true; }
    void Pause() { _playing = false; }
    void Play() { _playing = true; }

    // Moves a top-level tween on by game seconds, scaled by its own time scale.
    void Advance(double deltaSeconds);
    // Plays to `time` on this tween's own timeline (delay included), firing what it passes.
    void Goto(double time);
    void Restart();
    // Jumps to the end; an endless tween ends with its current cycle.
    void Complete();
    void Kill(bool complete);
    // Ends without callbacks and cancels the waiters: the runner is going away.
    void Abandon();
    // The given value becomes the start and the current one the end; takes effect at once.
    virtual void From() {}
    // Puts every child back to its start value and forgets the completions, for a sequence's next cycle.
    virtual void Rewind();
    // Shows the start value again without firing anything.
    virtual void RenderStart();
    // Whether `other` is this tween or nested anywhere inside it.
    virtual bool Contains(const TweenState& other) const { return &other == this; }
    virtual void ForEachChild(const std::function<void(TweenState&)>& /*visit*/) {}

protected:
    // Reads the values a tween starts from; called once, when its delay has passed.
    virtual void Prepare() {}
    // How far the tween goes, in the units a speed is given in.
    virtual double Distance() const { return 0.0; }
    // Shows eased progress `eased` (which may overshoot) of cycle `loop`.
    virtual void Apply(float /*eased*/, int /*loop*/) {}

private:
    struct Playhead {
        int Loop = 0;
        double Offset = 0.0;
        bool Finished = false;
    };

    bool Start();
    Playhead Locate(double active) const;
    void Render(int loop, double offset);
    void Finish();
    void Retire();
    // Runs a callback from a copy, so that it may replace or drop itself.
    static void Fire(const std::function<void()>& callback);

    const void* _target = nullptr;
    CancellationRegistration _targetWatch;
    double _time = 0.0;
    int _loop = 0;
    int _stepsDone = 0;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _dead = false;
    bool _nested = false;
    bool _abandoned = false;
};

}  // namespace detail
}  // namespace plumerin
