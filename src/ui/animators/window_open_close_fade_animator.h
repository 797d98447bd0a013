// A window animation that fades the window's canvas group from one alpha to another after a delay.
#pragma once

#include "ui/windows/ui_window_animator.h"

namespace plumerin {

class TweenRunner;

class WindowOpenCloseFadeAnimator : public UIWindowAnimator {
public:
    // `from`, `to`: the alphas; `duration` and `delay` in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // A fade asked for while one of this animator runs is skipped.
    Task<void> PlayAnimationFlow() override;

protected:
    virtual float InitialAwaitTime() const { return _initialAwaitTime; }

private:
    float _initialValue = 0.0f;
    float _finalValue = 1.0f;
    float _fadeAnimationDuration = 0.25f;
    float _initialAwaitTime = 0.0f;
    bool _inProcess = false;
    TweenRunner* _tweens = nullptr;
};

}  // namespace plumerin
