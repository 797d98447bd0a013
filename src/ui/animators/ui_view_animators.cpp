/*
 * Turns show, hide and slide calls into runner tweens, writing the starting state first and
 * returning tasks that wait for the tween to end. Load and Construct have to come before creation,
 * because OnCreated already uses the slider's path and the runner. The slider, slide and fade
 * components stop their previous tween before starting the next, while the appear and disappear
 * scale tweens are not stopped by one another.
 */
#include "ui/animators/ui_view_animators.h"

#include "engine/async/completion_source.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void AnimatedSlider::Load(const TemplateAttributes& attributes) {
    _sliderPath = attributes.String("slider");
    _animationDuration = attributes.Float("duration", _animationDuration);
    _ease = EaseAttribute(attributes, "ease", _ease);
}

// Setup, SetValue and Reset use this pointer unchecked, so they may be called only after creation.
void AnimatedSlider::OnCreated() { _slider = &Require<Slider>(Object(), _sliderPath); }

void AnimatedSlider::Setup(float maxValue) { _slider->Max = maxValue; }

void AnimatedSlider::SetValue(float value) {
    // Two glides at once would both write the slider, so the old one goes first. The new one is
    // given no start and carries on from where the slider stands: sent to 1 while at 0.4 on its
    // way to 0.8, it moves from 0.4 to 1 over the full duration.
    KillSliderTweens(*_tweens, *_slider);
    TweenSliderValue(*_tweens, *_slider, value, _animationDuration).SetEase(_ease);
}

void AnimatedSlider::Reset() {
    // Without the kill, a glide still running would write its next step over the zero set below.
    KillSliderTweens(*_tweens, *_slider);
    _slider->Max = 1.0f;
    _slider->SetValue(0.0f);
}

void UIElementMoveBetweenTargetsAnimator::Load(const TemplateAttributes& attributes) {
    _initialPositionTarget = attributes.String("initialTarget");
    _finalPositionTarget = attributes.String("finalTarget");
    _initialSlideDuration = attributes.Float("initialDuration", _initialSlideDuration);
    _finalSlideDuration = attributes.Float("finalDuration", _finalSlideDuration);
    _initialEase = EaseAttribute(attributes, "initialEase", _initialEase);
    _finalEase = EaseAttribute(attributes, "finalEase", _finalEase);
}

// Taken before any slide has moved the element. It stands in for a place without a marker and
// supplies the depth of both places.
void UIElementMoveBetweenTargetsAnimator::OnCreated() { _ownPosition = GetTransform().LocalPosition(); }

glm::vec3 UIElementMoveBetweenTargetsAnimator::PlaceOf(const std::string& markerPath) const {
    if (markerPath.empty() || !Object().Parent()) return _ownPosition;
    auto& marker = Require<RectTransform>(*Object().Parent(), markerPath);
    const auto* own = Object().GetComponent<RectTransform>();
    if (!own) return _ownPosition;
    // Where the element is drawn, less its own offset, is where the layout alone put it.
    const glm::vec2 laidOut = own->Rect().Center() - glm::vec2(GetTransform().LocalPosition());
    // The marker's centre less the layout point is the local position that draws the element over
    // the marker. With the element centred at (300, 200) and a local position of (50, 0), the
    // layout point is (250, 200), and a marker centred at (400, 200) gives (150, 0).
    return {marker.Rect().Center() - laidOut, _ownPosition.z};
}

// The places come from the layout, so a first use in the frame the element was made lays the canvas out first.
void UIElementMoveBetweenTargetsAnimator::Resolve() {
    // Once measured, the places stay fixed: a marker that moves later, or a changed layout, does
    // not alter them.
    if (_resolved) return;
    _resolved = true;
    if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
    _initialPosition = PlaceOf(_initialPositionTarget);
    _finalPosition = PlaceOf(_finalPositionTarget);
}

void UIElementMoveBetweenTargetsAnimator::Place(glm::vec3 position) {
    // A move still running would overwrite the new position at its next step. Killing it also ends
    // the wait of the slide that started it.
    _tween.Kill();
    GetTransform().SetLocalPosition(position);
}

Task<void> UIElementMoveBetweenTargetsAnimator::Slide(glm::vec3 from, glm::vec3 to, float duration, Ease ease) {
    // An interrupted slide is not continued from where it stopped. With the places at x = 0 and x
    // = 100, a slide back that is called while the element is at 40 first jumps to 100 and then
    // runs to 0.
    Place(from);
    _tween = _tweens->Move(Object(), to, duration);
    _tween.SetEase(ease);
    // A slide stopped by the next one, or by the element's end, ends this wait as well.
    co_await _tween.Wait();
}

// Named after where each starts; callers use the first to move an element away and the second to bring it back.
Task<void> UIElementMoveBetweenTargetsAnimator::SlideToInitialPosition() {
    // Has to come before the positions are read as arguments, since they are zero until measured.
    Resolve();
    return Slide(_initialPosition, _finalPosition, _initialSlideDuration, _initialEase);
}

Task<void> UIElementMoveBetweenTargetsAnimator::SlideToFinalPosition() {
    Resolve();
    return Slide(_finalPosition, _initialPosition, _finalSlideDuration, _finalEase);
}

void UIElementMoveBetweenTargetsAnimator::MoveToInitialPositionImmediately() {
    Resolve();
    Place(_initialPosition);
}

void UIElementMoveBetweenTargetsAnimator::MoveToFinalPositionImmediately() {
    Resolve();
    Place(_finalPosition);
}

void UIViewAppearDisappearFadeAnimator::Load(const TemplateAttributes& attributes) {
    _initialTransparency = attributes.Float("from", _initialTransparency);
    _finalTransparency = attributes.Float("to", _finalTransparency);
    _appearTime = attributes.Float("appearTime", _appearTime);
    _disappearTime = attributes.Float("disappearTime", _disappearTime);
}

void UIViewAppearDisappearFadeAnimator::OnCreated() {
    _canvasGroup = &Require<CanvasGroup>(Object(), "");
    // Takes the runner by reference, so Construct must have run. Resetting it in OnDestroyed
    // cancels a fade in progress.
    _tweener = std::make_unique<SmoothValueTweener>(*_tweens);
}

void UIViewAppearDisappearFadeAnimator::SetAlpha(float alpha) { _canvasGroup->Alpha = alpha; }

Task<void> UIViewAppearDisappearFadeAnimator::FadeTo(float from, float to, float duration) {
    // The callbacks hold the group weakly and do not touch this component, so a late step finds
    // either a live group or nothing to do.
    const Handle<Component> held(_canvasGroup);
    auto apply = [held](float alpha) {
        if (held) static_cast<CanvasGroup&>(*held).Alpha = alpha;
    };
    // Shows the starting alpha before the tween has taken its first step.
    apply(from);
    // StartTweening cancels the previous fade, which ends that fade's wait too. With `apply`
    // passed twice, the last alpha is written once more on completion.
    co_await _tweener->StartTweening(from, to, duration, apply, apply).Wait();
}

Task<void> UIViewAppearDisappearFadeAnimator::Appear() {
    return FadeTo(_initialTransparency, _finalTransparency, _appearTime);
}

Task<void> UIViewAppearDisappearFadeAnimator::Disappear() {
    return FadeTo(_finalTransparency, _initialTransparency, _disappearTime);
}

void UIViewAppearDisappearFadeAnimator::AppearImmediately() { SetAlpha(_finalTransparency); }

void UIViewAppearDisappearFadeAnimator::DisappearImmediately() { SetAlpha(_initialTransparency); }

void UIViewAppearDisappearScaleAnimator::Load(const TemplateAttributes& attributes) {
    _initialScale = attributes.Vec3("from", _initialScale);
    _finalScale = attributes.Vec3("to", _finalScale);
    _appearTime = attributes.Float("appearTime", _appearTime);
    _appearEase = EaseAttribute(attributes, "appearEase", _appearEase);
    _disappearTime = attributes.Float("disappearTime", _disappearTime);
    _disappearEase = EaseAttribute(attributes, "disappearEase", _disappearEase);
}

Task<void> UIViewAppearDisappearScaleAnimator::Appear() {
    Object().SetActive(true);
    co_await AnimateToScaleInTimeHelper::AnimateScale(*_tweens, Object(), _initialScale, _finalScale, _appearTime,
                                                      _appearEase)
        .Wait();
}

Task<void> UIViewAppearDisappearScaleAnimator::Disappear() {
    // The wait hangs on this source and not on the tween, so that the completion handler can end
    // the wait before it deactivates the object. Completion and kill both try to set the result,
    // and whichever comes second changes nothing.
    CompletionSource<> finished;
    const Handle<SceneObject> object(&Object());
    auto tween = AnimateToScaleInTimeHelper::AnimateScale(*_tweens, Object(), _finalScale, _initialScale,
                                                          _disappearTime, _disappearEase, [finished, object] {
                                                              // Captures are const inside the lambda, so the
                                                              // result is set through a local copy. This relies on
                                                              // copies of the source sharing one completion.
                                                              auto done = finished;
                                                              done.TrySetResult();
                                                              if (object) object->SetActive(false);
                                                          });
    // Without this handler a tween stopped halfway would never set the result, and the caller
    // would wait for good.
    tween.OnKill([finished] {
        auto done = finished;
        done.TrySetResult();
    });
    co_await finished.Wait();
}

// Sets the scale only. Unlike Appear it does not activate the object, so one that Disappear has
// deactivated stays inactive.
void UIViewAppearDisappearScaleAnimator::AppearImmediately() { GetTransform().SetLocalScale(_finalScale); }

void UIViewAppearDisappearScaleAnimator::DisappearImmediately() { GetTransform().SetLocalScale(_initialScale); }

void UIViewAppearOnEnableScaleAnimator::Load(const TemplateAttributes& attributes) {
    _ease = EaseAttribute(attributes, "ease", _ease);
    _duration = attributes.Float("duration", _duration);
}

void UIViewAppearOnEnableScaleAnimator::OnEnabled() {
    // Each enable starts again from zero, even if the last pop was stopped at 0.6, and ends at
    // scale 1 whatever scale the object had before. The handle is kept for OnDisabled to kill.
    _tween = AnimateToScaleInTimeHelper::AnimateScale(*_tweens, Object(), glm::vec3(0.0f), glm::vec3(1.0f), _duration,
                                                      _ease);
}

}  // namespace plumerin
