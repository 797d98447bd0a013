/*
 * Fades the window's canvas group between two configured alphas after a delay, with interactivity
 * switched off until the wait for the fade has ended. A flag keeps a second run from starting
 * while one is in progress.
 */
#include "ui/animators/window_open_close_fade_animator.h"

#include "engine/gui/canvas_group.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void WindowOpenCloseFadeAnimator::Load(const TemplateAttributes& attributes) {
    UIWindowAnimator::Load(attributes);
    _initialValue = attributes.Float("from", _initialValue);
    _finalValue = attributes.Float("to", _finalValue);
    _fadeAnimationDuration = attributes.Float("duration", _fadeAnimationDuration);
    _initialAwaitTime = attributes.Float("delay", _initialAwaitTime);
}

Task<void> WindowOpenCloseFadeAnimator::PlayAnimationFlow() {
    auto* group = Group();
    // A call made during a fade, or without a group, finishes at once and does not wait for the
    // running fade.
    if (_inProcess || !group) co_return;
    _inProcess = true;
    SetInteractivity(false);
    // The group holds this alpha through the delay, and the fade, which is given only an end
    // value, starts from it.
    group->Alpha = _initialValue;
    _tweens->KillTweensOf(group);
    const Handle<Component> held(group);
    auto fade = _tweens->Fade([held] { return held ? static_cast<CanvasGroup&>(*held).Alpha : 0.0f; },
                              [held](const float& alpha) {
                                  if (held) static_cast<CanvasGroup&>(*held).Alpha = alpha;
                              },
                              _finalValue, _fadeAnimationDuration);
    fade.SetDelay(InitialAwaitTime()).SetTarget(*group);
    co_await fade.Wait(DestroyToken());
    SetInteractivity(true);
    _inProcess = false;
}

}  // namespace plumerin
