// Components that show and hide interface elements by fading, scaling or sliding them, and a slider that glides
// to its value. Every wait ends when its tween ends, completed or stopped, so no caller is left waiting.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "ui/animators/tween_helpers.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace plumerin {

class CanvasGroup;
class Slider;
class TweenRunner;

class AnimatedSlider : public Component {
public:
    // `slider`: the path of the slider (this object by default); `duration`, `ease`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    void Setup(float maxValue);
    void SetValue(float value);
    // Stops the glide and leaves value 0 of maximum 1.
    void Reset();

protected:
    void OnCreated() override;

private:
    std::string _sliderPath;
    Slider* _slider = nullptr;
    float _animationDuration = 0.3f;
    Ease _ease = Ease::Linear;
    TweenRunner* _tweens = nullptr;
};

// Slides the element between two places. Each slide starts at the place its name gives and ends at the other.
class UIElementMoveBetweenTargetsAnimator : public Component {
public:
    // `initialTarget`, `finalTarget`: paths (from the parent) of the elements that mark the places, this element's
    // own place when absent; `initialDuration`, `finalDuration`, `initialEase`, `finalEase`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    Task<void> SlideToInitialPosition();
    Task<void> SlideToFinalPosition();
    void MoveToInitialPositionImmediately();
    void MoveToFinalPositionImmediately();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _tween.Kill(); }

private:
    Task<void> Slide(glm::vec3 from, glm::vec3 to, float duration, Ease ease);
    void Place(glm::vec3 position);
    // The places, in the element's local space, measured once from a fresh layout.
    void Resolve();
    glm::vec3 PlaceOf(const std::string& markerPath) const;

    std::string _initialPositionTarget;
    std::string _finalPositionTarget;
    float _initialSlideDuration = 0.5f;
    float _finalSlideDuration = 0.5f;
    Ease _initialEase = Ease::Linear;
    Ease _finalEase = Ease::Linear;
    glm::vec3 _ownPosition{0.0f};
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _finalPosition{0.0f};
    bool _resolved = false;
    Tween _tween;
    TweenRunner* _tweens = nullptr;
};

class UIViewAppearDisappearFadeAnimator : public Component {
public:
    // `from`: the hidden alpha, `to`: the shown alpha; `appearTime`, `disappearTime`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // Each starts from its configured alpha, not from the current one.
    Task<void> Appear();
    Task<void> Disappear();
    void AppearImmediately();
    void DisappearImmediately();

protected:
    void OnCreated() override;
    void OnDestroyed() override { _tweener.reset(); }

private:
    Task<void> FadeTo(float from, float to, float duration);
    void SetAlpha(float alpha);

    float _initialTransparency = 0.0f;
    float _finalTransparency = 1.0f;
    float _appearTime = 0.5f;
    float _disappearTime = 0.5f;
    CanvasGroup* _canvasGroup = nullptr;
    std::unique_ptr<SmoothValueTweener> _tweener;
    TweenRunner* _tweens = nullptr;
};

class UIViewAppearDisappearScaleAnimator : public Component {
public:
    // `from`: the hidden scale, `to`: the shown scale; `appearTime`, `appearEase`, `disappearTime`, `disappearEase`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // Activates the object first. A running appear or disappear is left to run beside it.
    Task<void> Appear();
    // The wait ends, then the object is deactivated; a stopped tween ends the wait and leaves it active.
    Task<void> Disappear();
    void AppearImmediately();
    // Leaves the object active.
    void DisappearImmediately();

private:
    glm::vec3 _initialScale{0.0f};
    glm::vec3 _finalScale{1.0f};
    float _appearTime = 0.5f;
    Ease _appearEase = Ease::Linear;
    float _disappearTime = 0.5f;
    Ease _disappearEase = Ease::Linear;
    TweenRunner* _tweens = nullptr;
};

// Pops the element in from nothing each time it is enabled.
class UIViewAppearOnEnableScaleAnimator : public Component {
public:
    // `duration`, `ease`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

protected:
    void OnEnabled() override;
    // Stops the pop where it is.
    void OnDisabled() override { _tween.Kill(); }

private:
    Ease _ease = Ease::Linear;
    float _duration = 0.3f;
    Tween _tween;
    TweenRunner* _tweens = nullptr;
};

}  // namespace plumerin
