/*
 * Builds tween states, puts them on the runner's lists and returns weak handles to them. A factory
 * makes its state, may give it a shape, and passes it through Adopt into _joining; those bound to
 * an object then go through Track. Update moves _joining into _tweens, advances the top-level
 * states and drops the dead and nested ones. The lists hold the shared pointers that keep a fresh
 * tween alive, so Adopt has to come before its handle is used.
 */
#include "engine/tween/tween_runner.h"

#include "engine/tween/sequence_state.h"
#include "engine/tween/waves.h"

#include <algorithm>

namespace plumerin {

namespace {

// Ties a tween to its object: it dies with it, or at once when the object is gone already.
Tween Track(Tween tween, const Handle<SceneObject>& object) {
    if (const auto live = object.Lock())
        tween.SetTarget(*live);
    else
        tween.Kill();
    return tween;
}

const glm::vec3& LocalPosition(const SceneObject& object) { return object.GetTransform().LocalPosition(); }
void SetLocalPosition(SceneObject& object, const glm::vec3& value) { object.GetTransform().SetLocalPosition(value); }
const glm::vec3& LocalScale(const SceneObject& object) { return object.GetTransform().LocalScale(); }
void SetLocalScale(SceneObject& object, const glm::vec3& value) { object.GetTransform().SetLocalScale(value); }
glm::vec3 LocalEuler(const SceneObject& object) { return object.GetTransform().LocalEulerAngles(); }
void SetLocalEuler(SceneObject& object, const glm::vec3& value) { object.GetTransform().SetLocalEulerAngles(value); }

}  // namespace

void TweenRunner::Update(float deltaSeconds) {
    if (_shutDown) return;
    // A tween made by a callback further down waits in _joining until the next call, so it takes
    // no part of the current delta.
    for (auto& state : _joining) _tweens.push_back(std::move(state));
    _joining.clear();
    // Over a snapshot: callbacks and resumed waiters may make or kill tweens meanwhile.
    const auto snapshot = _tweens;
    // IsNested is asked just before each step, because an earlier callback may have put this tween
    // into a sequence, which then plays it.
    for (const auto& state : snapshot)
        if (!state->IsNested()) state->Advance(deltaSeconds);
    // Completed tweens with AutoKill off are still alive and stay listed.
    std::erase_if(_tweens, [](const auto& state) { return !state->IsAlive() || state->IsNested(); });
}

void TweenRunner::Shutdown() {
    _shutDown = true;
    // Taken out first: a cancelled waiter may still make tweens, which are then born dead.
    while (!_tweens.empty() || !_joining.empty()) {
        // Abandon may resume waiters, and what they make lands in _joining through Adopt, hence
        // the outer loop. With _shutDown already set those arrive dead, and the next round merely
        // drops them.
        auto states = std::move(_tweens);
        states.insert(states.end(), _joining.begin(), _joining.end());
        _tweens.clear();
        _joining.clear();
        for (const auto& state : states)
            if (state->IsAlive()) state->Abandon();
    }
}

template <class T, class Read, class Write>
std::shared_ptr<detail::PropertyTween<T>> TweenRunner::ObjectProperty(const Handle<SceneObject>& object, T target,
                                                                      Read read, Write write) {
    // Both go through the handle, so nothing touches an object after its destruction.
    auto getter = [object, read]() -> T {
        const auto live = object.Lock();
        return live ? T(read(*live)) : T{};
    };
    auto setter = [object, write](const T& value) {
        if (const auto live = object.Lock()) write(*live, value);
    };
    return std::make_shared<detail::PropertyTween<T>>(std::move(getter), std::move(setter), target);
}

Tween TweenRunner::Move(AnimatedObject object, glm::vec3 target, float duration, Space space) {
    const auto worldPosition = [](const SceneObject& o) { return o.GetTransform().Position(); };
    const auto setWorldPosition = [](SceneObject& o, const glm::vec3& v) { o.GetTransform().SetPosition(v); };
    auto state = space == Space::World ? ObjectProperty(object.Get(), target, worldPosition, setWorldPosition)
                                       : ObjectProperty(object.Get(), target, LocalPosition, SetLocalPosition);
    return Track(Adopt(std::move(state), duration), object.Get());
}

Tween TweenRunner::MovePath(AnimatedObject object, std::vector<glm::vec3> points, float duration, PathOptions options) {
    return Track(Adopt(std::make_shared<detail::PathTween>(object.Get(), std::move(points), options), duration),
                 object.Get());
}

Tween TweenRunner::Scale(AnimatedObject object, glm::vec3 target, float duration) {
    return Track(Adopt(ObjectProperty(object.Get(), target, LocalScale, SetLocalScale), duration), object.Get());
}

Tween TweenRunner::Rotate(AnimatedObject object, glm::quat target, float duration) {
    const auto rotation = [](const SceneObject& o) { return o.GetTransform().LocalRotation(); };
    const auto setRotation = [](SceneObject& o, const glm::quat& q) { o.GetTransform().SetLocalRotation(q); };
    return Track(Adopt(ObjectProperty(object.Get(), target, rotation, setRotation), duration), object.Get());
}

Tween TweenRunner::RotateEuler(AnimatedObject object, glm::vec3 degrees, float duration) {
    return Track(Adopt(ObjectProperty(object.Get(), degrees, LocalEuler, SetLocalEuler), duration), object.Get());
}

Tween TweenRunner::Punch(AnimatedObject object, std::shared_ptr<detail::PropertyTween<glm::vec3>> state,
                         glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // The shape ignores the end value: each frame is the start plus `punch` scaled by the wave.
    // With a punch of (0, 2, 0) and a wave value of 0.5, Y is the start's plus 1.
    state->SetShape([punch, vibrato, elasticity](const glm::vec3& start, const glm::vec3&, float t) {
        return start + punch * PunchWave(t, vibrato, elasticity);
    });
    // PunchWave needs plain progress; the default OutQuad would bend its timing. Set before the
    // handle goes out, so a caller's SetEase still overrides it.
    state->Settings.EaseKind = Ease::Linear;
    return Track(Adopt(std::move(state), duration), object.Get());
}

Tween TweenRunner::PunchPosition(AnimatedObject object, glm::vec3 punch, float duration, int vibrato,
                                 float elasticity) {
    // Built first because the next line moves `object` away; within a single call the order of the
    // two arguments would be unspecified. The zero target never shows, as Punch's shape takes no
    // end value.
    auto state = ObjectProperty(object.Get(), glm::vec3(0.0f), LocalPosition, SetLocalPosition);
    return Punch(std::move(object), std::move(state), punch, duration, vibrato, elasticity);
}

Tween TweenRunner::PunchScale(AnimatedObject object, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    auto state = ObjectProperty(object.Get(), glm::vec3(0.0f), LocalScale, SetLocalScale);
    return Punch(std::move(object), std::move(state), punch, duration, vibrato, elasticity);
}

Tween TweenRunner::PunchRotation(AnimatedObject object, glm::vec3 punch, float duration, int vibrato,
                                 float elasticity) {
    auto state = ObjectProperty(object.Get(), glm::vec3(0.0f), LocalEuler, SetLocalEuler);
    return Punch(std::move(object), std::move(state), punch, duration, vibrato, elasticity);
}

Tween TweenRunner::ShakePosition(AnimatedObject object, glm::vec3 strength, float duration, int vibrato,
                                 std::uint32_t seed) {
    auto state = ObjectProperty(object.Get(), glm::vec3(0.0f), LocalPosition, SetLocalPosition);
    state->SetShape([strength, vibrato, seed](const glm::vec3& start, const glm::vec3&, float t) {
        return start + strength * ShakeOffset(t, vibrato, seed);
    });
    state->Settings.EaseKind = Ease::Linear;
    return Track(Adopt(std::move(state), duration), object.Get());
}

Tween TweenRunner::Jump(AnimatedObject object, glm::vec3 target, float height, int jumps, float duration) {
    auto state = ObjectProperty(object.Get(), target, LocalPosition, SetLocalPosition);
    // Travel and hop are separate terms: where Mix gives y = 2 and JumpArc gives 1, a height of 3
    // puts the object at y = 5. Both read the same t, so an ease would distort the hops too.
    state->SetShape([height, jumps](const glm::vec3& start, const glm::vec3& end, float t) {
        return TweenTraits<glm::vec3>::Mix(start, end, t) + glm::vec3(0.0f, height * JumpArc(t, jumps), 0.0f);
    });
    state->Settings.EaseKind = Ease::Linear;
    return Track(Adopt(std::move(state), duration), object.Get());
}

plumerin::Sequence TweenRunner::Sequence() {
    auto state = std::make_shared<detail::SequenceState>();
    // Passed as a copy so that `state` remains for the handle below. That handle is weak, so
    // without the entry in _joining the sequence would be destroyed on return.
    Adopt(state, 0.0f);
    return plumerin::Sequence(state);
}

// A tween just put into a sequence can turn up twice, in the runner's list and as a child, until
// the next Update drops the first entry. Visitors must tolerate that; KillTweensOf does, since a
// killed state fails the IsAlive test.
void TweenRunner::ForEachLive(const std::function<void(detail::TweenState&)>& visit) const {
    std::vector<std::shared_ptr<detail::TweenState>> pending = _tweens;
    pending.insert(pending.end(), _joining.begin(), _joining.end());
    // Depth first over a copy of every level, so a visit that kills or makes tweens disturbs nothing.
    while (!pending.empty()) {
        const auto state = std::move(pending.back());
        pending.pop_back();
        if (!state->IsAlive()) continue;
        visit(*state);
        state->ForEachChild([&](detail::TweenState& child) { pending.push_back(child.shared_from_this()); });
    }
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    // Tweens without a target hold a null key, so a null argument would match them all.
    if (!target) return 0;
    int killed = 0;
    ForEachLive([&](detail::TweenState& state) {
        if (state.Target() != target || !state.IsAlive()) return;
        // Complete ignores nested tweens, so even with `complete` a child of a sequence dies where
        // it stands, while a top-level tween goes to its end first.
        state.Kill(complete);
        ++killed;
    });
    return killed;
}

bool TweenRunner::IsTweening(const void* target) const {
    bool found = false;
    ForEachLive([&](detail::TweenState& state) { found = found || state.Target() == target; });
    return found && target != nullptr;
}

void TweenRunner::KillAll(bool complete) {
    // A copy, since kill callbacks may make tweens and so grow _joining; those newcomers are not
    // in it and survive. Nested tweens are left to their sequence, whose Retire takes the children
    // along.
    auto states = _tweens;
    states.insert(states.end(), _joining.begin(), _joining.end());
    for (const auto& state : states)
        if (!state->IsNested()) state->Kill(complete);
}

int TweenRunner::Count() const {
    // Dead and freshly nested entries can linger in both lists until the next Update sweeps them
    // out.
    const auto live = [](const auto& state) { return state->IsAlive() && !state->IsNested(); };
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                            std::count_if(_joining.begin(), _joining.end(), live));
}

}  // namespace plumerin
