/*
 * Wraps the runner's tweens for plain numbers, scales, sliders and canvas groups. The slider and
 * group helpers reach their component through a weak handle that is checked at each step, and they
 * set a target by which the tween can be killed. The value tweener instead keeps its number in
 * shared storage and remembers its latest tween, which it kills before starting another.
 */
#include "ui/animators/tween_helpers.h"

#include "engine/gui/canvas_group.h"

#include "engine/gui/slider.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <memory>

namespace plumerin {

Tween SmoothValueTweener::StartTweening(float tempValue, float maxValue, float duration,
                                        std::function<void(float)> updated, std::function<void(float)> completed) {
    TryCancelTween();
    // Three callbacks share this number: the tween's setter writes it, and the update and
    // completion callbacks read it. So `completed` receives the last number stored, not `maxValue`
    // itself.
    auto value = std::make_shared<float>(tempValue);
    auto tween = _tweens.Value<float>(tempValue, maxValue, duration, [value](const float& v) { *value = v; });
    // The callbacks hold no pointer to this tweener: its owner may be gone when a late step runs.
    tween.OnUpdate([value, updated = std::move(updated)] {
        if (updated) updated(*value);
    });
    tween.OnComplete([value, completed = std::move(completed)] {
        if (completed) completed(*value);
    });
    _currentTween = tween;
    return tween;
}

void SmoothValueTweener::TryCancelTween() {
    // Kill also runs on an empty handle here, at the first start and on a repeated cancel.
    _currentTween.Kill();
    _currentTween = {};
}

Ease EaseAttribute(const TemplateAttributes& attributes, std::string_view name, Ease fallback) {
    if (!attributes.Has(name)) return fallback;
    const auto ease = EaseFromName(attributes.String(name));
    // The dereference below relies on Fail not returning, since `ease` is empty on this path.
    if (!ease) attributes.Fail(name, "no such ease: " + attributes.String(name));
    return *ease;
}

Tween AnimateToScaleInTimeHelper::AnimateScale(TweenRunner& tweens, SceneObject& transform, glm::vec3 initialScale,
                                               glm::vec3 finalScale, float animDuration, Ease animEase,
                                               std::function<void()> completed) {
    // Scale is given only an end value, so the start has to be on the transform before the tween
    // is made.
    transform.GetTransform().SetLocalScale(initialScale);
    auto tween = tweens.Scale(transform, finalScale, animDuration);
    tween.SetEase(animEase);
    if (completed) tween.OnComplete(std::move(completed));
    return tween;
}

Tween TweenSliderValue(TweenRunner& tweens, Slider& slider, float target, float duration) {
    const Handle<Component> held(&slider);
    auto glide = tweens.To<float>([held] { return held ? static_cast<Slider&>(*held).Value() : 0.0f; },
                                  [held](const float& value) {
                                      if (held) static_cast<Slider&>(*held).SetValue(value);
                                  },
                                  target, duration);
    glide.SetTarget(slider);
    return glide;
}

// By the component's own address, which is the key SetTarget keeps.
void KillSliderTweens(TweenRunner& tweens, const Slider& slider) {
    tweens.KillTweensOf(static_cast<const Component*>(&slider));
}

// The target is the group's object, not the component as with the slider, so a caller that wants
// to stop this fade kills by the object.
Tween FadeCanvasGroup(TweenRunner& tweens, CanvasGroup& group, float alpha, float duration) {
    const Handle<Component> held(&group);
    return tweens
        .Fade([held] { return held ? static_cast<CanvasGroup&>(*held).Alpha : 0.0f; },
              [held](const float& value) {
                  if (held) static_cast<CanvasGroup&>(*held).Alpha = value;
              },
              alpha, duration)
        .SetTarget(group.Object());
}

}  // namespace plumerin
