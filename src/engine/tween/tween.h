// Handles to tweens and sequences: small values that set a tween up, steer it and wait for it.
// Every call on a dead tween does nothing (and a query reads as stopped), so a handle may outlive its tween.
#pragma once

#include "engine/async/task.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_state.h"

#include <functional>
#include <memory>

namespace plumerin {

class SceneObject;
class Component;
class Sequence;
class Tween;
class TweenRunner;

// Ends when the tween completes or is killed (both return normally). Its own token firing throws
// OperationCancelled, as does the runner going away.
class TweenAwaiter {
public:
    TweenAwaiter(std::weak_ptr<detail::TweenState> state, CancellationToken token, bool killOnCancel);
    bool await_ready();
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume();

private:
    std::weak_ptr<detail::TweenState> _state;
    CancellationToken _token;
    bool _killOnCancel;
    bool _abandoned = false;
    WaitNode _node;
};

// The calls a tween and a sequence share; each setter returns the caller's own type, so calls chain.
template <class Self>
class TweenControls {
public:
    // ---- set-up, before the tween starts ----
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Maps progress (0 to 1) through the curve.
    Self& SetEase(Curve curve);
    Self& SetEase(std::function<float(float)> ease);
    Self& SetDelay(float seconds);
    // `count` cycles, -1 for endless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Reads the duration as units (or degrees) per second and turns it into seconds when the tween starts.
    Self& SetSpeedBased(bool speedBased = true);
    Self& SetTimeScale(float scale);
    // Takes the given value as an offset from the start value.
    Self& SetRelative(bool relative = true);
    // Keeps a completed tween so that it can be restarted; it then stays until killed.
    Self& SetAutoKill(bool autoKill);
    // Plays from the given value to the current one, and shows the given value at once.
    Self& From();
    // A key for KillTweensOf; an object or component also kills the tween when it is destroyed.
    Self& SetTarget(const void* key);
    Self& SetTarget(const SceneObject& object);
    Self& SetTarget(const Component& component);

    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    // After each cycle, the last one included.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // When the tween dies: killed, or completed and let go.
    Self& OnKill(std::function<void()> callback);

    // ---- control; a tween inside a sequence is steered by its sequence and ignores these ----
    void Pause() const;
    void Play() const;
    void Restart() const;
    void Complete() const;
    // Stops the tween where it is, or at its end with `complete`, and releases its waiters.
    void Kill(bool complete = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played past the delay, every cycle together.
    float Elapsed() const;
    // Seconds of one cycle; a sequence's is derived from its children.
    float Duration() const;

    [[nodiscard]] TweenAwaiter Wait(CancellationToken token = {}) const;
    // Like Wait, but the token firing also kills the tween.
    [[nodiscard]] TweenAwaiter WaitOrKill(CancellationToken token) const;
    Task<void> AsTask(CancellationToken token = {}) const;

protected:
    std::shared_ptr<detail::TweenState> Lock() const { return _state.lock(); }

private:
    friend Self;
    friend class Sequence;
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}
    template <class Change>
    Self& Edit(Change change);
    Self& SetCallback(std::function<void()> detail::TweenCallbacks::* slot, std::function<void()> callback);
    // What `read` says of a live state, or `fallback` for a dead one.
    template <class Result, class Read>
    Result Query(Result fallback, Read read) const;

    std::weak_ptr<detail::TweenState> _state;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

private:
    friend class TweenRunner;
    friend class Sequence;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : TweenControls(std::move(state)) {}
};

// Tweens and callbacks on one timeline. Children are placed as they are when added; a started sequence
// takes no more. A child that cannot join (dead, started, in another sequence) is left out with a warning.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    template <class T>
    Sequence& Append(const TweenControls<T>& tween) {
        return Place(tween.Lock(), Placing::Append, 0.0f);
    }
    // Starts together with the last appended tween.
    template <class T>
    Sequence& Join(const TweenControls<T>& tween) {
        return Place(tween.Lock(), Placing::Join, 0.0f);
    }
    // At `time` seconds from the start of the sequence.
    template <class T>
    Sequence& Insert(float time, const TweenControls<T>& tween) {
        return Place(tween.Lock(), Placing::Insert, time);
    }
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    operator Tween() const { return Tween(Lock()); }  // NOLINT(google-explicit-constructor)

private:
    friend class TweenRunner;
    enum class Placing { Append, Join, Insert };
    explicit Sequence(std::weak_ptr<detail::TweenState> state) : TweenControls(std::move(state)) {}
    Sequence& Place(const std::shared_ptr<detail::TweenState>& child, Placing placing, float time);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace plumerin
