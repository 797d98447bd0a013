/*
 * Plays a scripted progress bar that measures no real work. Load reads the steps from the
 * template's child elements, and Init runs them strictly one after another: move the slider,
 * pause, go on. After a final pause the caller's callback is invoked.
 */
#include "ui/controls/fake_progress_view.h"

#include "engine/async/scheduler.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "ui/animators/tween_helpers.h"

namespace plumerin {

void FakeProgressView::Load(const TemplateAttributes& attributes) {
    _sliderPath = attributes.String("slider");
    // Passing the field as its own default keeps its initial value when the attribute is absent.
    _finalAwait = attributes.Float("finalAwait", _finalAwait);
    for (const auto& element : attributes.Children()) {
        if (element.Type != "step")
            throw TemplateError(element.Where + ": <" + element.Type + "> is not a step of the progress script");
        const TemplateAttributes step(element);
        // A step with to 0.7, time 1.5 and await 0.3 moves the slider to 0.7, then holds it for
        // 0.3 seconds. Missing attributes count as 0.
        _progressSteps.push_back({step.Float("to", 0.0f), step.Float("time", 0.0f), step.Float("await", 0.0f)});
    }
}

// No pause at all for none, rather than the scheduler's one frame.
Task<void> FakeProgressView::Pause(float seconds) {
    if (seconds > 0.0f) co_await _scheduler->Delay(seconds, DestroyToken());
}

Slider& FakeProgressView::GetSlider() const { return Require<Slider>(Object(), _sliderPath); }

Task<void> FakeProgressView::Init(std::function<void()> completed) { co_await FillFakeProgress(std::move(completed)); }

Task<void> FakeProgressView::FillFakeProgress(std::function<void()> completed) {
    auto& slider = GetSlider();
    for (const auto step : _progressSteps) {
        // The view's own tween: it dies with the view, whoever else moves the slider.
        auto move = TweenSliderValue(*_tweens, slider, step.Step, step.Time);
        move.SetTarget(*this);
        co_await move.Wait(DestroyToken());
        co_await Pause(step.AwaitTime);
    }
    co_await Pause(_finalAwait);
    // An empty callback is allowed and simply skipped.
    if (completed) completed();
}

}  // namespace plumerin
