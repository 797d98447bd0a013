/*
 * Starts a scale punch on the chosen node and raises Completed after a scheduler delay of the same
 * length. Load supplies the settings and Construct the two services, and both services are used as
 * soon as the flow is played.
 */
#include "ui/animators/punch_scale_window_open_animator.h"

#include "engine/async/scheduler.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void PunchScaleWindowOpenAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _viewsPath = attributes.String("views");
    _animScale = attributes.Vec3("punch", _animScale);
    _animDuration = attributes.Float("duration", _animDuration);
    _vibrato = attributes.Int("vibrato", _vibrato);
    _elasticity = attributes.Float("elasticity", _elasticity);
}

void PunchScaleWindowOpenAnimator::Construct(TweenRunner& tweens, FrameScheduler& scheduler) {
    _tweens = &tweens;
    _scheduler = &scheduler;
}

Task<void> PunchScaleWindowOpenAnimator::PlayAnimationFlow() {
    auto& views = _viewsPath.empty() ? Object() : RequireNode(Object(), _viewsPath);
    _tweens->PunchScale(views, _animScale, _animDuration, _vibrato, _elasticity);
    // The wait is on the scheduler and not on the punch tween, so stopping the punch early does
    // not bring Completed forward.
    co_await _scheduler->Delay(_animDuration, DestroyToken());
    Completed.Raise();
}

}  // namespace plumerin
