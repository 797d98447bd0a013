/*
 * Implements the chainable handles through which callers configure, control and await tweens. The
 * handles hold no playback state of their own: each call locks the shared TweenState, and setters,
 * controls and queries do nothing or give a fallback when there is none. Setters go through Edit
 * and reads through Query, while Sequence forwards its placing calls to a SequenceState. Awaiting
 * goes through TweenAwaiter, which keeps only a weak pointer and reports cancellation by throwing
 * OperationCancelled.
 */
#include "engine/tween/tween.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence_state.h"

namespace plumerin {

TweenAwaiter::TweenAwaiter(std::weak_ptr<detail::TweenState> state, CancellationToken token, bool killOnCancel)
    : _state(std::move(state)), _token(std::move(token)), _killOnCancel(killOnCancel) {}

bool TweenAwaiter::await_ready() {
    const auto state = _state.lock();
    if (!state) return true;
    // Recorded before the result is decided, because await_resume also runs when the coroutine
    // never suspends and must still throw for an abandoned tween.
    _abandoned = state->IsAbandoned();
    return !state->IsAlive() || state->IsComplete() || _token.IsCancelled();
}

bool TweenAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
    const auto state = _state.lock();
    // Returning false resumes the coroutine at once, so a tween that has gone cannot leave it
    // waiting.
    return state && _node.Suspend(state->Waiters, awaiting, _token);
}

void TweenAwaiter::await_resume() {
    if (_token.IsCancelled()) {
        // The kill comes before the throw, and passes false so that the tween is not completed on
        // the way out.
        if (const auto state = _state.lock(); state && _killOnCancel) state->Kill(false);
        throw OperationCancelled();
    }
    if (_abandoned) throw OperationCancelled();
    _node.ThrowIfCancelled();
}

namespace {
// Both parameters are taken by value so that the coroutine frame owns them after the caller
// returns. Cancelling ends the task but does not kill the tween.
Task<void> AwaitTween(std::weak_ptr<detail::TweenState> state, CancellationToken token) {
    co_await TweenAwaiter(std::move(state), std::move(token), false);
}
}  // namespace

template <class Self>
template <class Change>
Self& TweenControls<Self>::Edit(Change change) {
    // Without a state the change is dropped, yet the handle is still returned, so a chain of
    // setters needs no checks in between.
    if (const auto state = Lock()) change(*state);
    return static_cast<Self&>(*this);
}

template <class Self>
Self& TweenControls<Self>::SetCallback(std::function<void()> detail::TweenCallbacks::* slot,
                                       std::function<void()> callback) {
    // The slot is a pointer to a member of TweenCallbacks. Assigning to it replaces the callback
    // set earlier, so each event keeps one callback per tween.
    return Edit([&](detail::TweenState& state) { state.Callbacks.*slot = std::move(callback); });
}

template <class Self>
template <class Result, class Read>
Result TweenControls<Self>::Query(Result fallback, Read read) const {
    const auto state = Lock();
    return state ? static_cast<Result>(read(*state)) : fallback;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshoot) {
    return Edit([&](detail::TweenState& state) {
        state.Settings.EaseKind = ease;
        state.Settings.Overshoot = overshoot;
        // Clears a curve or function set earlier, so the named ease does not sit beside a stale
        // custom one.
        state.Settings.CustomEase = nullptr;
    });
}

template <class Self>
Self& TweenControls<Self>::SetEase(Curve curve) {
    // The lambda owns the curve, so the caller's copy need not outlive the tween.
    return SetEase([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
}

template <class Self>
Self& TweenControls<Self>::SetEase(std::function<float(float)> ease) {
    return Edit([&](detail::TweenState& state) { state.Settings.CustomEase = std::move(ease); });
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    return Edit([&](detail::TweenState& state) { state.Settings.Delay = std::max(seconds, 0.0f); });
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    return Edit([&](detail::TweenState& state) {
        // Any negative count is stored as -1, meaning endless, and zero becomes one: -5 gives -1,
        // 0 gives 1 and 3 stays 3.
        state.Settings.Loops = count < 0 ? -1 : std::max(count, 1);
        state.Settings.Loop = type;
    });
}

template <class Self>
Self& TweenControls<Self>::SetSpeedBased(bool speedBased) {
    return Edit([&](detail::TweenState& state) {
        // Ignored once the tween has started. Placing a tween in a sequence also switches this off
        // and reads the speed as a duration.
        if (!state.IsStarted()) state.Settings.SpeedBased = speedBased;
    });
}

template <class Self>
Self& TweenControls<Self>::SetTimeScale(float scale) {
    // A negative scale becomes 0 instead of running time backwards.
    return Edit([&](detail::TweenState& state) { state.Settings.TimeScale = std::max(scale, 0.0f); });
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
    // Call this before From, which for a property tween reads the flag at once and fixes both
    // ends; a later change no longer moves them.
    return Edit([&](detail::TweenState& state) { state.Settings.Relative = relative; });
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    return Edit([&](detail::TweenState& state) { state.Settings.AutoKill = autoKill; });
}

template <class Self>
Self& TweenControls<Self>::From() {
    return Edit([](detail::TweenState& state) {
        // A property tween swaps its ends here and writes the new start immediately. With a
        // current value of 2 and a target of 10 it jumps to 10 and runs back to 2; if relative, it
        // starts from 12.
        if (!state.IsStarted()) state.From();
    });
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* key) {
    // The key comes with an empty token. A pointer to a scene object or component also lands in
    // this overload, so pass a reference to hand over its destroy token.
    return Edit([&](detail::TweenState& state) { state.SetTarget(key, {}); });
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const SceneObject& object) {
    return Edit([&](detail::TweenState& state) { state.SetTarget(&object, object.DestroyToken()); });
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Component& component) {
    return Edit([&](detail::TweenState& state) { state.SetTarget(&component, component.DestroyToken()); });
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    return SetCallback(&detail::TweenCallbacks::Start, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    return SetCallback(&detail::TweenCallbacks::Update, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    return SetCallback(&detail::TweenCallbacks::StepComplete, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    return SetCallback(&detail::TweenCallbacks::Complete, std::move(callback));
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    return SetCallback(&detail::TweenCallbacks::Kill, std::move(callback));
}

template <class Self>
void TweenControls<Self>::Pause() const {
    // A nested tween is positioned by its sequence's playhead, so pausing or playing it alone is
    // ignored.
    if (const auto state = Lock(); state && !state->IsNested()) state->Pause();
}

template <class Self>
void TweenControls<Self>::Play() const {
    if (const auto state = Lock(); state && !state->IsNested()) state->Play();
}

template <class Self>
void TweenControls<Self>::Restart() const {
    if (const auto state = Lock()) state->Restart();
}

template <class Self>
void TweenControls<Self>::Complete() const {
    if (const auto state = Lock()) state->Complete();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (const auto state = Lock()) state->Kill(complete);
}

template <class Self>
bool TweenControls<Self>::IsAlive() const {
    return Query(false, [](const detail::TweenState& state) { return state.IsAlive(); });
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    return Query(false, [](const detail::TweenState& state) { return state.IsPlaying(); });
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return Query(false, [](const detail::TweenState& state) { return state.IsComplete(); });
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    return Query(0.0f, [](const detail::TweenState& state) { return state.Elapsed(); });
}

template <class Self>
float TweenControls<Self>::Duration() const {
    return Query(0.0f, [](const detail::TweenState& state) { return state.Settings.Duration; });
}

template <class Self>
TweenAwaiter TweenControls<Self>::Wait(CancellationToken token) const {
    // The flag decides what cancellation does to the tween: here it is left alone, in WaitOrKill
    // it is killed.
    return {_state, std::move(token), false};
}

template <class Self>
TweenAwaiter TweenControls<Self>::WaitOrKill(CancellationToken token) const {
    return {_state, std::move(token), true};
}

template <class Self>
Task<void> TweenControls<Self>::AsTask(CancellationToken token) const {
    return AwaitTween(_state, std::move(token));
}

// The member templates are defined in this source file, so each handle type needs an explicit
// instantiation here or its callers will not link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Sequence& Sequence::Place(const std::shared_ptr<detail::TweenState>& child, Placing placing, float time) {
    // The cast is unchecked and relies on a Sequence handle always holding a SequenceState.
    const auto state = std::static_pointer_cast<detail::SequenceState>(Lock());
    if (!state || !child) return *this;
    switch (placing) {
        case Placing::Append:
            state->Append(child);
            break;
        case Placing::Join:
            // Joins at the start of the last appended child: after appending 2 s and then 3 s, a
            // joined tween starts at 2.
            state->Join(child);
            break;
        case Placing::Insert:
            // `time` matters only here. The result is dropped in all three cases, so a refused
            // child shows up as a logged warning while the chain carries on.
            state->Insert(time, child);
            break;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Lengthens the timeline without moving the start that Join uses, so a Join after an interval
    // still lines up with the last appended child.
    if (const auto state = std::static_pointer_cast<detail::SequenceState>(Lock())) state->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (const auto state = std::static_pointer_cast<detail::SequenceState>(Lock())) state->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto state = std::static_pointer_cast<detail::SequenceState>(Lock()))
        state->InsertCallback(state->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (const auto state = std::static_pointer_cast<detail::SequenceState>(Lock()))
        state->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace plumerin
