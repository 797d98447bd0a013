#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace plumerin {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float width = 2.75f;
    if (t < 1.0f / width) return strength * t * t;
    if (t < 2.0f / width) {
        t -= 1.5f / width;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / width) {
        t -= 2.25f / width;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / width;
    return strength * t * t + 0.984375f;
}

float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// Builds the Out form of an In ease by mirroring it through the centre.
template <class In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}

// Builds the InOut form: the In ease over the first half, the Out ease over the second.
template <class In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

template <class In>
float Family(int form, In in, float t) {
    switch (form) {
        case 0:
            return in(t);
        case 1:
            return Out(in, t);
        default:
            return InOut(in, t);
    }
}

float Power(int form, float exponent, float t) {
    return Family(form, [exponent](float x) { return std::pow(x, exponent); }, t);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The endpoints are exact for every ease, so a tween lands precisely on its target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const int form = index % 3;
    switch (static_cast<Ease>(static_cast<int>(Ease::InSine) + index - form)) {
        case Ease::InSine:
            return Family(form, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); }, t);
        case Ease::InQuad:
            return Power(form, 2.0f, t);
        case Ease::InCubic:
            return Power(form, 3.0f, t);
        case Ease::InQuart:
            return Power(form, 4.0f, t);
        case Ease::InQuint:
            return Power(form, 5.0f, t);
        case Ease::InExpo:
            return Family(form, [](float x) { return x <= 0.0f ? 0.0f : std::exp2(10.0f * x - 10.0f); }, t);
        case Ease::InCirc:
            return Family(form, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); }, t);
        case Ease::InBack: {
            // The InOut form swings less on each side, matching the feel of the single-sided forms.
            const float s = form == 2 ? overshoot * 1.525f : overshoot;
            return Family(form, [s](float x) { return InBack(x, s); }, t);
        }
        case Ease::InElastic:
            return Family(form, InElastic, t);
        default:
            return Family(form, [](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
    }
}

std::string_view EaseName(Ease ease) { return kEaseNames[static_cast<std::size_t>(ease)]; }

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEaseNames.size(); ++i)
        if (kEaseNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace plumerin
