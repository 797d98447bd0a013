// What a counter does when a flight starts or lands: the floating amount, the icon's pulse, a sound.
#pragma once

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

// Shows the request's amount label at the start, drifting up and fading, under this observer.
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

// Punches the icon's scale on landing, after snapping any earlier punch to its end.
class UIEffectResourceIconAnimation final : public UIParticleEffectObserver {
public:
    // `icon` (node path), `scale` (0.1), `duration` (0.2), `vibrato` (1), `elasticity` (0.5).
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions>) override { return CompletedTask(); }
    Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) override;

private:
    TweenRunner* _tweens = nullptr;
    std::string _icon;
    float _animationScale = 0.1f;
    float _animationScaleDuration = 0.2f;
    int _animationScaleVibrato = 1;
    float _animationScaleElasticity = 0.5f;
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
