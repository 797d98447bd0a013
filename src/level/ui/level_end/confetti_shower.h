// A shower of confetti: every particle stream below it throws a handful at once and pours for a while from its own
// strip, drifting down slowly as paper does, then stops and lets the last pieces fade.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace plumerin {

class ConfettiShower final : public Component {
public:
    // seconds: how long the streams pour; rate: pieces a second per stream; burst: pieces each stream throws at
    // once as it starts (0); gravity, life: of each piece
    void Load(const TemplateAttributes& attributes);

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnEnabled() override;
    void OnUpdate(float deltaSeconds) override;

private:
    void SetRate(float rate);

    float _seconds = 1.0f;
    float _rate = 20.0f;
    int _burst = 0;
    float _gravity = 1400.0f;
    float _life = 2.2f;
    float _elapsed = 0.0f;
    bool _pouring = false;
    bool _laidOut = false;
};

}  // namespace plumerin
