/*
 * Plays the side effects of a reward flight: a floating amount, an event, an icon punch with a
 * burst, a sound or a vibration. The collector view calls PlayOnStart and PlayOnFinished on the
 * observers below it and detaches the tasks, so nothing here holds a flight up. Load reads the
 * template over the fields' defaults, and Construct hands in the services that the Play methods
 * use. The observers share nothing but the flight's options, which only the amount label reads.
 */
#include "ui/effects/ui_effect_observers.h"

#include "core/sounds/sounds_player.h"
#include "engine/async/scheduler.h"
#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/tween_helpers.h"
#include "ui/effects/particle_view_options.h"

namespace plumerin {
namespace {

// A burst of the object's own particles from its own rect, falling where they are.
void BurstAtItself(SceneObject& object) {
    // Both components have to sit on this very object; if either is absent, nothing is emitted. No
    // target goes to Emit, where a flight's particle view passes its attractor.
    auto* particles = object.GetComponent<UiParticles>();
    auto* rect = object.GetComponent<RectTransform>();
    if (particles && rect) particles->Emit(8, rect->Rect());
}

}  // namespace

void UIEffectsCounterView::Load(const TemplateAttributes& attributes) {
    // The field's present value is the fallback, so an attribute left out keeps the default.
    StartOffsetFromCenter = attributes.Vec2("startOffset", StartOffsetFromCenter);
    FinalMovementOffset = attributes.Vec2("finalOffset", FinalMovementOffset);
    MovementDuration = attributes.Float("movement", MovementDuration);
    FadeDuration = attributes.Float("fade", FadeDuration);
    MovementEase = EaseAttribute(attributes, "ease", MovementEase);
}

Label& UIEffectsCounterView::CountCaption() const { return Require<Label>(Object(), ""); }

void UIEffectsCounterView::Init(int count) {
    auto& caption = CountCaption();
    // The caption is its own pattern and is overwritten: "x{0}" with a count of 5 becomes "x5".
    caption.SetText(Format(caption.Text(), count));
}

// Starts the fade and the move together but awaits only the move, which therefore sets the label's
// life. With the defaults the label is destroyed after 0.5 seconds, a quarter of the way into its
// 2 second fade.
Task<void> UIEffectResourceAmountText::PlayOnStart(std::shared_ptr<ParticleViewOptions> options) {
    auto counter = options->CounterView.Lock();
    if (!counter || !_tweens) co_return;
    // A strong reference, held by the coroutine so that the label's object stays in memory through
    // the change of parent and the wait, up to Destroy.
    auto label = std::static_pointer_cast<SceneObject>(counter->Object().shared_from_this());
    Object().AddChild(label);
    label->SetActive(true);
    // The start is a point of the screen and the label sits in this observer's rect, placed from its middle.
    auto& rect = Require<RectTransform>(*label, "");
    const auto* own = Object().GetComponent<RectTransform>();
    const glm::vec2 origin = own ? own->LayoutRect().Center() : glm::vec2(0.0f);
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    // With both anchors at the middle, the position counts from the centre of this observer's
    // rect. A start at (300, 500) in a rect centred on (280, 520) gives (20, -20), and the default
    // final offset then carries the label to (20, -80).
    rect.SetPosition(glm::vec2(options->Position) - origin + counter->StartOffsetFromCenter);
    auto& caption = counter->CountCaption();
    // The fade can outlast the label, so its callbacks go through a handle and do nothing once the
    // label is gone.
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

void UIEffectResourceCallbackAnimation::Load(const TemplateAttributes& attributes) {
    _delayStartInvoke = attributes.Float("delay", _delayStartInvoke);
}

Task<void> UIEffectResourceCallbackAnimation::PlayOnStart(std::shared_ptr<ParticleViewOptions>) {
    // Without a scheduler the delay is skipped, and OnStart is still raised.
    if (_scheduler) co_await _scheduler->Delay(_delayStartInvoke, DestroyToken());
    OnStart.Raise();
}

Task<void> UIEffectResourceCallbackAnimation::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    // This is no coroutine: handlers run inside the call, before the collector goes on to its next
    // observer.
    OnFinish.Raise();
    return CompletedTask();
}

void UIEffectResourceIconAnimation::Load(const TemplateAttributes& attributes) {
    _icon = attributes.Required("icon");
    _particles = attributes.String("particles");
    _animationScale = attributes.Float("scale", _animationScale);
    _animationScaleDuration = attributes.Float("duration", _animationScaleDuration);
    _animationScaleVibrato = attributes.Int("vibrato", _animationScaleVibrato);
    _animationScaleElasticity = attributes.Float("elasticity", _animationScaleElasticity);
}

// Looked up anew on each call, so no pointer to a child is kept between flights. Callers must test
// the result for null.
SceneObject* UIEffectResourceIconAnimation::Particles() const {
    return _particles.empty() ? nullptr : Object().Find(_particles);
}

Task<void> UIEffectResourceIconAnimation::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    if (auto* particles = Particles()) {
        // Activated before the burst and left active afterwards, unlike the coin variant, which
        // switches the object off on landing.
        particles->SetActive(true);
        BurstAtItself(*particles);
    }
    return Punch(true);
}

Task<void> UIEffectResourceIconAnimation::Punch(bool finishRunning) {
    auto* icon = Object().Find(_icon);
    if (!icon || !_tweens) co_return;
    // Has to come before the new punch, which runs on the same icon and would otherwise be killed
    // too.
    if (finishRunning) _tweens->KillTweensOf(icon, true);
    co_await _tweens
        ->PunchScale(*icon, glm::vec3(_animationScale), _animationScaleDuration, _animationScaleVibrato,
                     _animationScaleElasticity)
        .Wait(icon->DestroyToken());
}

void UIEffectResourceCoinIconAnimation::Load(const TemplateAttributes& attributes) {
    // This Load hides the base's, so the icon, the particles and the punch settings are read only
    // through this call.
    UIEffectResourceIconAnimation::Load(attributes);
    _delay = attributes.Float("delay", _delay);
}

Task<void> UIEffectResourceCoinIconAnimation::PlayOnStart(std::shared_ptr<ParticleViewOptions>) {
    // Scheduler() dereferences its pointer untested, so Construct must have run before a flight
    // starts. The particles are looked up after the wait, when the child may have changed.
    co_await Scheduler().Delay(_delay, DestroyToken());
    if (auto* particles = Particles()) {
        particles->SetActive(true);
        BurstAtItself(*particles);
    }
}

Task<void> UIEffectResourceCoinIconAnimation::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    // With the default delay, a flight of 1 second shows the particles from 0.5 seconds until it
    // lands here. The false below leaves a running punch alone, so landings 0.1 seconds apart
    // overlap their 0.2 second punches.
    if (auto* particles = Particles()) particles->SetActive(false);
    return Punch(false);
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
    // The scheduler needs no test of its own, because Construct sets it together with the player.
    co_await _scheduler->Delay(_delayStart, DestroyToken());
    co_await _soundsPlayer->PlayShort(_soundFileNameStart);
}

Task<void> UIEffectResourceSound::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    if (_soundsPlayer) co_await _soundsPlayer->PlayShort(_soundFileNameFinish);
}

void UIEffectResourceVibration::Load(const TemplateAttributes& attributes) {
    _startPreset = attributes.Enum("start", _startPreset);
    _finishPreset = attributes.Enum("finish", _finishPreset);
}

Task<void> UIEffectResourceVibration::PlayOnStart(std::shared_ptr<ParticleViewOptions>) {
    // None, the default, is not filtered out here: it reaches Play like the other presets.
    if (_vibrationsPlayer) IVibrationsPlayerExtension::Play(*_vibrationsPlayer, _startPreset);
    return CompletedTask();
}

Task<void> UIEffectResourceVibration::PlayOnFinished(std::shared_ptr<ParticleViewOptions>) {
    if (_vibrationsPlayer) IVibrationsPlayerExtension::Play(*_vibrationsPlayer, _finishPreset);
    return CompletedTask();
}

}  // namespace plumerin
