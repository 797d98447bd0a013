// A tween of one value read and written through callbacks: numbers, vectors, colours and rotations.
#pragma once

#include "engine/tween/tween_state.h"

#include <glm/ext/quaternion_exponential.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <utility>

namespace plumerin {

// How a tweened type blends, offsets and measures. Specialise it for another type.
template <class T>
struct TweenTraits {
    // Written as a(1-t) + bt, so that t = 1 yields b to the last bit.
    static T Mix(const T& a, const T& b, float t) { return a * (1.0f - t) + b * t; }
    static T Offset(const T& base, const T& by) { return base + by; }
    // `value` moved on by `cycles` times the way from `start` to `end`, for incremental loops.
    static T Repeat(const T& value, const T& start, const T& end, int cycles) {
        return value + (end - start) * static_cast<float>(cycles);
    }
    static double Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>)
            return std::abs(static_cast<double>(b - a));
        else
            return glm::length(b - a);
    }
};

// Rotations take the short way round; an offset turns further in the local frame; distance is in degrees.
template <>
struct TweenTraits<glm::quat> {
    static glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) {
        // The ends are returned as given; in between (and past them, for overshooting eases) it extrapolates.
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        return glm::slerp(a, b, t);
    }
    static glm::quat Offset(const glm::quat& base, const glm::quat& by) { return base * by; }
    static glm::quat Repeat(const glm::quat& value, const glm::quat& start, const glm::quat& end, int cycles) {
        return value * glm::pow(glm::inverse(start) * end, static_cast<float>(cycles));
    }
    static double Distance(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    }
};

namespace detail {

template <class T>
class PropertyTween : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Replaces the blend, for shapes that leave the straight way: punches, shakes and jumps.
    using Shape = std::function<T(const T& start, const T& end, float eased)>;

    PropertyTween(Getter getter, Setter setter, T target)
        : _getter(std::move(getter)), _setter(std::move(setter)), _target(std::move(target)) {}

    // Fixes both ends, so the current value is never read.
    void SetRange(T start, T end) {
        _start = std::move(start);
        _end = std::move(end);
        _captured = true;
    }
    void SetShape(Shape shape) { _shape = std::move(shape); }

    void From() override {
        if (!_getter) return;
        const T current = _getter();
        SetRange(Settings.Relative ? TweenTraits<T>::Offset(current, _target) : _target, current);
        _setter(_start);
    }

protected:
    void Prepare() override {
        if (_captured) return;
        const T current = _getter();
        SetRange(current, Settings.Relative ? TweenTraits<T>::Offset(current, _target) : _target);
    }
    double Distance() const override { return TweenTraits<T>::Distance(_start, _end); }
    void Apply(float eased, int loop) override {
        if (_shape) {
            _setter(_shape(_start, _end, eased));
            return;
        }
        const T value = TweenTraits<T>::Mix(_start, _end, eased);
        if (Settings.Loop != LoopType::Incremental || loop == 0) {
            _setter(value);
            return;
        }
        _setter(TweenTraits<T>::Repeat(value, _start, _end, loop));
    }

private:
    Getter _getter;
    Setter _setter;
    Shape _shape;
    T _target;
    T _start{};
    T _end{};
    bool _captured = false;
};

}  // namespace detail
}  // namespace plumerin
