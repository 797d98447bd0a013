// What a counter does when a flight starts or lands: the floating amount, the icon's pulse, a sound, a buzz, or
// whatever its owner hangs on the start and landing events.
#pragma once

#include "core/haptics/vibrations_player.h"
#include "engine/base/event.h"
#include "engine/tween/ease.h"
#include "ui/effects/ui_effects_collector_view.h"

#include <glm/vec2.hpp>

namespace plumerin {

class ISoundsPlayer;
class Label;
class TweenRunner;

// The floating amount label; its caption holds "{0}" until Init puts the amount there.
class UIEffectsCounterView final : public Component {
public:
    void Load(const TemplateAttributes& attributes);
    // The caption formatted with the count; once it holds no placeholder a later Init leaves it as it is.
    void Init(int count);
    Label& CountCaption() const;

    glm::vec2 StartOffsetFromCenter{0.0f};
    glm::vec2 FinalMovementOffset{0.0f, -60.0f};
    float MovementDuration = 0.5f;
    float FadeDuration = 2.0f;
    Ease MovementEase = Ease::InOutCubic;
};

// Shows the request's amount label where the flight starts, drifting up and fading, under this observer.
class UIEffectResourceAmountText final : public UIParticleEffectObserver {
public:
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    // The request's label itself is placed and animated, then destroyed when its move ends: the caller makes one
    // label per flight.
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) override;
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions>) override { return CompletedTask(); }

private:
    TweenRunner* _tweens = nullptr;
};

// Raises OnStart `delay` seconds into a flight and OnFinish when it lands, for whoever owns the counter.
class UIEffectResourceCallbackAnimation final : public UIParticleEffectObserver {
public:
    // `delay` (seconds, 0).
    void Load(const TemplateAttributes& attributes);
    void Construct(FrameScheduler& scheduler) { _scheduler = &scheduler; }
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) override;
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

    Event<> OnStart;
    Event<> OnFinish;

private:
    float _delayStartInvoke = 0.0f;
    FrameScheduler* _scheduler = nullptr;
};

// Punches the icon's scale on landing, and first bursts the optional particles at it. The plain pulse snaps an
// earlier punch to its end first; the coin pulse lets quick landings overlap and starts its particles `delay`
// seconds into the flight instead.
class UIEffectResourceIconAnimation : public UIParticleEffectObserver {
public:
    // `icon` and `particles` (node paths), `scale` (0.1), `duration` (0.2), `vibrato` (1), `elasticity` (0.5).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, FrameScheduler& scheduler) {
        _tweens = &tweens;
        _scheduler = &scheduler;
    }
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions>) override { return CompletedTask(); }
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

protected:
    Task<void> Punch(bool finishRunning);
    // The burst's object, when the template names one.
    SceneObject* Particles() const;
    FrameScheduler& Scheduler() const { return *_scheduler; }

private:
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    std::string _icon;
    std::string _particles;
    float _animationScale = 0.1f;
    float _animationScaleDuration = 0.2f;
    int _animationScaleVibrato = 1;
    float _animationScaleElasticity = 0.5f;
};

class UIEffectResourceCoinIconAnimation final : public UIEffectResourceIconAnimation {
public:
    // As the plain pulse, with `delay` (0.5).
    void Load(const TemplateAttributes& attributes);
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) override;
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

private:
    float _delay = 0.5f;
};

// A short sound at the start (after `delayStart` seconds) and another on landing.
class UIEffectResourceSound final : public UIParticleEffectObserver {
public:
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& soundsPlayer, FrameScheduler& scheduler);
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) override;
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

private:
    std::string _soundFileNameStart;
    std::string _soundFileNameFinish;
    float _delayStart = 0.0f;
    ISoundsPlayer* _soundsPlayer = nullptr;
    FrameScheduler* _scheduler = nullptr;
};

}  // namespace plumerin

namespace plumerin {

// A vibration preset at the start of a flight and another on landing.
class UIEffectResourceVibration final : public UIParticleEffectObserver {
public:
    // `start` and `finish`: None, Light, Medium, Heavy or Triple.
    void Load(const TemplateAttributes& attributes);
    void Construct(IVibrationsPlayer& vibrationsPlayer) { _vibrationsPlayer = &vibrationsPlayer; }
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) override;
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

private:
    VibrationType _startPreset = VibrationType::None;
    VibrationType _finishPreset = VibrationType::None;
    IVibrationsPlayer* _vibrationsPlayer = nullptr;
};

}  // namespace plumerin
