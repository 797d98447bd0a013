// The tween service: makes tweens and sequences, owns the live ones and advances them once a frame.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace plumerin {

// The scene object a tween animates, named by reference, pointer, shared pointer, handle or a component on it.
class AnimatedObject {
public:
    AnimatedObject(SceneObject& object) : _handle(&object) {}                        // NOLINT
    AnimatedObject(const std::shared_ptr<SceneObject>& object) : _handle(object) {}  // NOLINT
    AnimatedObject(const Handle<SceneObject>& object) : _handle(object) {}           // NOLINT
    AnimatedObject(const Component& component) : _handle(&component.Object()) {}     // NOLINT

    const Handle<SceneObject>& Get() const { return _handle; }

private:
    Handle<SceneObject> _handle;
};

class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() { Shutdown(); }

    // Advances every live tween by game seconds. Tweens made during it start with the next one.
    void Update(float deltaSeconds);
    // Cancels every waiter and ends every tween without callbacks; tweens made afterwards are born dead.
    void Shutdown();

    // ---- values: float, glm::vec2, vec3, vec4 (colours) and glm::quat ----
    // From the value the getter reads when the tween starts to `target`.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, T target, float duration);
    // Between two given values; nothing is read.
    template <class T>
    Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(const T&)>> setter);
    // Any alpha or colour channel, for whoever owns one.
    Tween Fade(std::function<float()> getter, std::function<void(const float&)> setter, float alpha, float duration) {
        return To<float>(std::move(getter), std::move(setter), alpha, duration);
    }

    // ---- scene objects; each targets its object and dies with it ----
    Tween Move(AnimatedObject object, glm::vec3 target, float duration, Space space = Space::Local);
    // Through `points` from where the object stands.
    Tween MovePath(AnimatedObject object, std::vector<glm::vec3> points, float duration, PathOptions options = {});
    Tween Scale(AnimatedObject object, glm::vec3 target, float duration);
    Tween Scale(AnimatedObject object, float target, float duration) {
        return Scale(std::move(object), glm::vec3(target), duration);
    }
    // The short way round to a local rotation.
    Tween Rotate(AnimatedObject object, glm::quat target, float duration);
    // Through local Euler angles in degrees, so it can turn past 180 (a full spin is SetRelative with 360).
    Tween RotateEuler(AnimatedObject object, glm::vec3 degrees, float duration);
    // Swings about the start by `punch` and settles back; see PunchWave.
    Tween PunchPosition(AnimatedObject object, glm::vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween PunchScale(AnimatedObject object, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // `punch` in Euler degrees.
    Tween PunchRotation(AnimatedObject object, glm::vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);
    Tween ShakePosition(AnimatedObject object, glm::vec3 strength, float duration, int vibrato = 10,
                        std::uint32_t seed = 0);
    // `jumps` hops of `height` (up the parent's Y) on the way to the local position `target`.
    Tween Jump(AnimatedObject object, glm::vec3 target, float height, int jumps, float duration);

    // An empty sequence to fill with Append, Join and Insert.
    plumerin::Sequence Sequence();

    // ---- by target ----
    // Kills the tweens with this target key (in sequences too); returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    template <class T>
    int KillTweensOf(const std::shared_ptr<T>& target, bool complete = false) {
        return KillTweensOf(static_cast<const void*>(target.get()), complete);
    }
    bool IsTweening(const void* target) const;
    void KillAll(bool complete = false);
    // Live top-level tweens and sequences.
    int Count() const;

private:
    template <class T>
    Tween Adopt(std::shared_ptr<T> state, float duration);
    template <class T, class Read, class Write>
    std::shared_ptr<detail::PropertyTween<T>> ObjectProperty(const Handle<SceneObject>& object, T target, Read read,
                                                             Write write);
    Tween Punch(AnimatedObject object, std::shared_ptr<detail::PropertyTween<glm::vec3>> state, glm::vec3 punch,
                float duration, int vibrato, float elasticity);
    // Calls `visit` on every live tween, nested ones included, over a snapshot.
    void ForEachLive(const std::function<void(detail::TweenState&)>& visit) const;

    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
    // Made since the last Update began; they join at the start of the next.
    std::vector<std::shared_ptr<detail::TweenState>> _joining;
    bool _shutDown = false;
};

template <class T>
Tween TweenRunner::Adopt(std::shared_ptr<T> state, float duration) {
    state->Settings.Duration = std::max(duration, 0.0f);
    if (_shutDown) state->Abandon();
    _joining.push_back(state);
    return Tween(std::static_pointer_cast<detail::TweenState>(std::move(state)));
}

template <class T>
Tween TweenRunner::To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(const T&)>> setter, T target, float duration) {
    static_assert(!std::is_integral_v<T>, "tween a floating-point value and round it in the setter");
    return Adopt(std::make_shared<detail::PropertyTween<T>>(std::move(getter), std::move(setter), target), duration);
}

template <class T>
Tween TweenRunner::Value(T from, T to, float duration, std::type_identity_t<std::function<void(const T&)>> setter) {
    static_assert(!std::is_integral_v<T>, "tween a floating-point value and round it in the setter");
    auto state = std::make_shared<detail::PropertyTween<T>>(nullptr, std::move(setter), to);
    state->SetRange(from, to);
    return Adopt(std::move(state), duration);
}

}  // namespace plumerin
