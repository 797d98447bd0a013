/*
 * Runs a pooled effect through Play, Hit and Clear, and holds the pool that lends it out.
 * Construct must come before Play, which uses the sound player and tween runner it stores. Play
 * starts a spin and a sound that both loop without end, so each Play needs a later Hit or Clear to
 * stop them.
 */
#include "level/state/revive/revive_effect.h"

#include "core/sounds/sounds_player.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/controls/ui_effects_holder.h"

namespace plumerin {
namespace {

constexpr const char* PropellerSound = "TL_Revive_ propeller_1.1.ogg";
constexpr const char* HitSound = "TL_Revive_hit _1.2.ogg";
// Seconds for one turn of the propeller.
constexpr float SpinSeconds = 0.35f;
constexpr int BurstCount = 18;

}  // namespace

void ReviveEffect::Load(const TemplateAttributes& attributes) {
    // The current path is handed in as the fallback, so a template that leaves an attribute out
    // keeps the default.
    _particles = attributes.String("particles", _particles);
    _attractor = attributes.String("attractor", _attractor);
    _propeller = attributes.String("propeller", _propeller);
    _burst = attributes.String("burst", _burst);
}

void ReviveEffect::Construct(ISoundsPlayer& sounds, TweenRunner& tweens) {
    _sounds = &sounds;
    _tweens = &tweens;
}

void ReviveEffect::Play(glm::vec2 designPoint) {
    auto& rect = Require<RectTransform>(Object(), "");
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect.SetPosition(designPoint);
    auto& particles = Require<UiParticles>(Object(), _particles);
    particles.StreamTarget = Handle<RectTransform>(&Require<RectTransform>(Object(), _attractor));
    RequireNode(Object(), _particles).SetActive(true);
    auto& propeller = RequireNode(Object(), _propeller);
    // The effect is reused, so an earlier spin is ended before its handle is overwritten;
    // otherwise nothing could stop it any more.
    _spin.Kill();
    // Relative and incremental, each loop adds another 360 degrees to the last, and linear easing
    // keeps the speed even across the joins.
    _spin = _tweens->RotateEuler(propeller, glm::vec3(0.0f, 0.0f, 360.0f), SpinSeconds)
                .SetRelative()
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Incremental)
                .SetTarget(propeller);
    _looping = true;
    Detach(_sounds->PlayAudioSimultaneously(PropellerSound, AudioFadeOptions::Immediate(),
                                            AudioSourceOptions(AudioMixerType::SFX, true, 1.0f, 1.0f)));
}

void ReviveEffect::StopLoop() {
    _spin.Kill();
    // Hit and Clear both come here, so the flag lets the second call pass without stopping the
    // sound again.
    if (!_looping) return;
    _looping = false;
    Detach(_sounds->StopAudio(PropellerSound));
}

void ReviveEffect::Hit() {
    StopLoop();
    RequireNode(Object(), _particles).SetActive(false);
    Detach(_sounds->PlayShort(HitSound));
    auto& burst = Require<UiParticles>(Object(), _burst);
    const auto& rect = Require<RectTransform>(Object(), _burst);
    burst.Emit(BurstCount, rect.Rect());
}

void ReviveEffect::Clear() { StopLoop(); }

std::shared_ptr<ReviveEffect> ReviveEffectPool::Spawn() {
    if (!_pool) {
        // The pool takes shared ownership of the parent, which must therefore already be held by a
        // shared_ptr.
        auto parent = std::static_pointer_cast<SceneObject>(_holder.EffectsParent().shared_from_this());
        _pool = std::make_unique<ScenePool<ReviveEffect>>(_templates, _components, std::move(parent), Address);
    }
    return _pool->Spawn();
}

void ReviveEffectPool::Despawn(const std::shared_ptr<ReviveEffect>& effect) {
    // Without a pool nothing has been spawned yet, so there is nothing to take back.
    if (_pool) _pool->Despawn(effect);
}

}  // namespace plumerin
