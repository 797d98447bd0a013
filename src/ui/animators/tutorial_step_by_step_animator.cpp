#include "ui/animators/tutorial_step_by_step_animator.h"

#include "core/analytics/feature_analytics_services.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/windows/ui_window.h"

namespace plumerin {

void TutorialStepByStepAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _headerPath = attributes.Required("header");
    _stepPaths = attributes.Paths("steps");
    _closeButtonPath = attributes.String("closeButton");
    const auto offset = attributes.Vec2("headerOffset", glm::vec2(_headerInitialPositionOffset));
    _headerInitialPositionOffset = {offset, 0.0f};
    _headerAnimationDuration = attributes.Float("headerDuration", _headerAnimationDuration);
    _headerShakeVector = attributes.Vec2("headerShake", _headerShakeVector);
    _tutorialStepPunchAnimDuration = attributes.Float("stepPunchDuration", _tutorialStepPunchAnimDuration);
    _tutorialStepPunchAnimVibrato = attributes.Int("stepPunchVibrato", _tutorialStepPunchAnimVibrato);
    _tutorialStepPunchAnimVector = attributes.Vec3("stepPunch", _tutorialStepPunchAnimVector);
}

void TutorialStepByStepAnimator::Construct(TweenRunner& tweens, ITutorialAnalyticsService& analytics) {
    _tweens = &tweens;
    _analytics = &analytics;
}

SceneObject& TutorialStepByStepAnimator::Find(const std::string& path) const {
    const auto* window = Object().GetComponentInParent<UIWindow>();
    return RequireNode(window ? window->Object() : Object(), path);
}

// An animator that waits hidden inside its window (an explanation panel) has its services only once it is live, so
// it is shown before the screen is reported; both happen before anything moves.
Task<void> TutorialStepByStepAnimator::PlayAnimationFlow() {
    Object().SetActive(true);
    _analytics->PushInfoOpen(WindowsType());

    // Everything starts out of sight: the header off to the side, the steps and the way out hidden.
    auto& header = Find(_headerPath);
    _tweens->KillTweensOf(&header);
    if (!_headerPlace) _headerPlace = header.GetTransform().LocalPosition();
    const glm::vec3 headerPlace = *_headerPlace;
    header.GetTransform().SetLocalPosition(headerPlace + _headerInitialPositionOffset);
    std::vector<std::pair<UIViewAppearDisappearFadeAnimator*, UIViewAppearDisappearScaleAnimator*>> steps;
    for (const auto& path : _stepPaths) {
        auto& step = Find(path);
        _tweens->KillTweensOf(&step);
        auto& fade = Require<UIViewAppearDisappearFadeAnimator>(step, "");
        auto& scale = Require<UIViewAppearDisappearScaleAnimator>(step, "");
        fade.DisappearImmediately();
        scale.DisappearImmediately();
        steps.emplace_back(&fade, &scale);
    }
    auto* closeFade =
        _closeButtonPath.empty() ? nullptr : &Require<UIViewAppearDisappearFadeAnimator>(Find(_closeButtonPath), "");
    if (closeFade) closeFade->DisappearImmediately();

    // The header's tweens die with it, and a killed tween still ends the wait; a screen that goes while it unfolds
    // ends the unfolding there. An unfolding started again meanwhile owns the screen: the older one stops without
    // handing the screen its presses back.
    const auto gone = DestroyToken();
    const int unfolding = ++_unfoldings;
    const auto stop = [this, gone, unfolding] {
        if (gone.IsCancelled()) return true;
        if (unfolding != _unfoldings) throw OperationCancelled();
        return false;
    };
    co_await _tweens->Move(header, headerPlace, _headerAnimationDuration).Wait(gone);
    if (stop()) co_return;
    _tweens->PunchPosition(header, glm::vec3(_headerShakeVector, 0.0f), _headerAnimationDuration, 10, 1.0f);

    for (const auto& [fade, scale] : steps) {
        Detach(fade->Appear());
        co_await scale->Appear();
        if (stop()) co_return;
        _tweens->PunchScale(scale->Object(), _tutorialStepPunchAnimVector, _tutorialStepPunchAnimDuration,
                            _tutorialStepPunchAnimVibrato, 1.0f);
    }
    if (closeFade) co_await closeFade->Appear();
    stop();
}

}  // namespace plumerin
