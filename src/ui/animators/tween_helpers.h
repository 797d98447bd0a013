// Small helpers over the tween runner: a float tween reported through callbacks, an awaitable scale tween and a
// slider's glide.
#pragma once

#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string_view>

namespace plumerin {

class CanvasGroup;
class SceneObject;
class Slider;
class TweenRunner;

// One float tween at a time; starting another or disposing cancels the running one without completing it.
class SmoothValueTweener {
public:
    explicit SmoothValueTweener(TweenRunner& tweens) : _tweens(tweens) {}
    SmoothValueTweener(const SmoothValueTweener&) = delete;
    SmoothValueTweener& operator=(const SmoothValueTweener&) = delete;
    ~SmoothValueTweener() { Dispose(); }

    // From `tempValue` to `maxValue` with the runner's default ease; `updated` after each step, `completed` at
    // the end. The handle's wait also ends when the tween is cancelled.
    Tween StartTweening(float tempValue, float maxValue, float duration, std::function<void(float)> updated,
                        std::function<void(float)> completed);
    void TryCancelTween();
    void Dispose() { TryCancelTween(); }

private:
    TweenRunner& _tweens;
    Tween _currentTween;
};

// The ease named by an attribute, as written in the ease list; an unknown name is a template fault.
Ease EaseAttribute(const TemplateAttributes& attributes, std::string_view name, Ease fallback);

class AnimateToScaleInTimeHelper {
public:
    // Sets `initialScale` at once and tweens to `finalScale`; the tween targets the object and dies with it.
    static Tween AnimateScale(TweenRunner& tweens, SceneObject& transform, glm::vec3 initialScale, glm::vec3 finalScale,
                              float animDuration, Ease animEase, std::function<void()> completed = {});
};

// Glides the slider's value to `target`. The tween targets the slider: it dies with it, and KillSliderTweens
// stops it where it stands.
Tween TweenSliderValue(TweenRunner& tweens, Slider& slider, float target, float duration);
void KillSliderTweens(TweenRunner& tweens, const Slider& slider);

// Fades the group's alpha to `alpha`. The tween targets the group's object and never touches a destroyed group.
Tween FadeCanvasGroup(TweenRunner& tweens, CanvasGroup& group, float alpha, float duration);

}  // namespace plumerin
