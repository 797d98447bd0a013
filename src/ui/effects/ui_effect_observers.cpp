#include "ui/effects/ui_effect_observers.h"

#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/tween_helpers.h"
#include "ui/effects/particle_view_options.h"

namespace plumerin {

void UIEffectsCounterView::Load(const TemplateAttributes& attributes) {
    StartOffsetFromCenter = attributes.Vec2("startOffset", StartOffsetFromCenter);
    FinalMovementOffset = attributes.Vec2("finalOffset", FinalMovementOffset);
    MovementDuration = attributes.Float("movement", MovementDuration);
    FadeDuration = attributes.Float("fade", FadeDuration);
    MovementEase = EaseAttribute(attributes, "ease", MovementEase);
}

Label& UIEffectsCounterView::CountCaption() const { return Require<Label>(Object(), ""); }

void UIEffectsCounterView::Init(int count) {
    auto& caption = CountCaption();
    caption.SetText(Format(caption.Text(), count));
}

Task<void> UIEffectResourceAmountText::PlayOnStart(std::shared_ptr<ParticleViewOptions> options) {
    auto counter = options->CounterView.Lock();
    if (!counter || !_tweens) co_return;
    auto label = std::static_pointer_cast<SceneObject>(counter->Object().shared_from_this());
    Object().AddChild(label);
    label->SetActive(true);
    auto& rect = Require<RectTransform>(*label, "");
    rect.SetPosition(glm::vec2(options->Position) + counter->StartOffsetFromCenter);
    auto& caption = counter->CountCaption();
    Handle<Label> fading(&caption);
    _tweens
        ->Fade([fading] { return fading ? fading->Color.a : 0.0f; },
               [fading](const float& alpha) {
                   if (fading) fading->Color.a = alpha;
               },
               0.0f, counter->FadeDuration)
        .SetTarget(caption);
    Handle<RectTransform> moving(&rect);
    const auto from = rect.Position();
    co_await _tweens
        ->Value(from, from + counter->FinalMovementOffset, counter->MovementDuration,
                [moving](const glm::vec2& position) {
                    if (moving) moving->SetPosition(position);
                })
        .SetEase(counter->MovementEase)
        .SetTarget(rect)
        .Wait(label->DestroyToken());
    label->Destroy();
}

void UIEffectResourceIconAnimation::Load(const TemplateAttributes& attributes) {
    _icon = attributes.Required("icon");
    _animationScale = attributes.Float("scale", _animationScale);
    _animationScaleDuration = attributes.Float("duration", _animationScaleDuration);
    _animationScaleVibrato = attributes.Int("vibrato", _animationScaleVibrato);
    _animationScaleElasticity = attributes.Float("elasticity", _animationScaleElasticity);
}

Task<void> UIEffectResourceIconAnimation::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    auto* icon = Object().Find(_icon);
    if (!icon || !_tweens) co_return;
    _tweens->KillTweensOf(icon, true);
    co_await _tweens
        ->PunchScale(*icon, glm::vec3(_animationScale), _animationScaleDuration, _animationScaleVibrato,
                     _animationScaleElasticity)
        .Wait(icon->DestroyToken());
}

void UIEffectResourceSound::Load(const TemplateAttributes& attributes) {
    _soundFileNameStart = attributes.String("start");
    _soundFileNameFinish = attributes.String("finish");
    _delayStart = attributes.Float("delayStart", _delayStart);
}

void UIEffectResourceSound::Construct(ISoundsPlayer& soundsPlayer, FrameScheduler& scheduler) {
    _soundsPlayer = &soundsPlayer;
    _scheduler = &scheduler;
}

Task<void> UIEffectResourceSound::PlayOnStart(std::shared_ptr<ParticleViewOptions>) {
    if (!_soundsPlayer) co_return;
    co_await _scheduler->Delay(_delayStart, DestroyToken());
    co_await _soundsPlayer->PlayShort(_soundFileNameStart);
}

Task<void> UIEffectResourceSound::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    if (_soundsPlayer) co_await _soundsPlayer->PlayShort(_soundFileNameFinish);
}

}  // namespace plumerin
