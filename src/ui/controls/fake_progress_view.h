// A progress bar played from a fixed script: each step moves the bar to a value over a time, then pauses.
#pragma once

#include "engine/async/task.h"
#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <functional>
#include <string>
#include <vector>

namespace plumerin {

class FrameScheduler;
class Slider;
class TweenRunner;

struct FakeProgressStep {
    // The slider value to reach.
    float Step = 0.0f;
    // Seconds the move takes.
    float Time = 0.0f;
    // Seconds of pause after it.
    float AwaitTime = 0.0f;
    PLUMERIN_RECORD(FakeProgressStep, Step, Time, AwaitTime)
};

class FakeProgressView : public Component {
public:
    // `slider`: the path of the slider (this object by default); `finalAwait`: seconds after the last step; one
    // child <step to=".." time=".." await=".."/> per step, in order.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler) {
        _tweens = &tweens;
        _scheduler = &scheduler;
    }

    // Plays the script, then calls `completed` when one is given. Every wait is game time and ends, as
    // cancelled, when the view is destroyed.
    Task<void> Init(std::function<void()> completed = {});
    Task<void> FillFakeProgress(std::function<void()> completed = {});

    Slider& GetSlider() const;
    const std::vector<FakeProgressStep>& ProgressSteps() const { return _progressSteps; }

private:
    Task<void> Pause(float seconds);

    std::vector<FakeProgressStep> _progressSteps;
    std::string _sliderPath;
    float _finalAwait = 0.0f;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

}  // namespace plumerin
