// A window animation that punches the scale of the window's content and ends after the punch's length.
#pragma once

#include "engine/base/event.h"
#include "ui/windows/ui_window_animator.h"

#include <glm/vec3.hpp>

#include <string>

namespace plumerin {

class FrameScheduler;
class TweenRunner;

class PunchScaleWindowOpenAnimator : public UIWindowAnimator {
public:
    // `views`: the path of what is punched (this object by default); `punch`, `duration`, `vibrato`, `elasticity`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler);

    Task<void> PlayAnimationFlow() override;

    Event<> Completed;

private:
    std::string _viewsPath;
    glm::vec3 _animScale{0.1f, 0.1f, 0.0f};
    float _animDuration = 0.3f;
    int _vibrato = 6;
    float _elasticity = 0.6f;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

}  // namespace plumerin
