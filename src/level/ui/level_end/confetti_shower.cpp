#include "level/ui/level_end/confetti_shower.h"

#include "engine/gui/canvas.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void ConfettiShower::Load(const TemplateAttributes& attributes) {
    _seconds = attributes.Float("seconds", _seconds);
    _rate = attributes.Float("rate", _rate);
    _burst = attributes.Int("burst", _burst);
    _gravity = attributes.Float("gravity", _gravity);
    _life = attributes.Float("life", _life);
}

void ConfettiShower::SetRate(float rate) {
    for (const auto& child : Object().Children()) {
        auto* stream = child->GetComponent<UiParticles>();
        if (!stream) continue;
        stream->EmissionRate = rate;
        stream->Gravity = _gravity;
        stream->LifeSeconds = _life;
    }
}

// The streams pour from the strips' laid-out rects, which a new object has only once its canvas lays it out.
void ConfettiShower::OnEnabled() {
    _elapsed = 0.0f;
    _pouring = true;
    _laidOut = false;
    SetRate(0.0f);
}

void ConfettiShower::OnUpdate(float deltaSeconds) {
    if (!_pouring) return;
    if (!_laidOut) {
        _laidOut = true;
        // A frame that is not drawn lays nothing out, so the strips are laid out here before the first piece.
        if (auto* canvas = Object().GetComponentInParent<Canvas>()) canvas->Refresh();
        if (_burst > 0)
            for (const auto& child : Object().Children())
                if (auto* stream = child->GetComponent<UiParticles>())
                    if (const auto* strip = child->GetComponent<RectTransform>()) stream->Emit(_burst, strip->Rect());
        SetRate(_rate);
        return;
    }
    _elapsed += deltaSeconds;
    if (_elapsed < _seconds) return;
    _pouring = false;
    SetRate(0.0f);
}

}  // namespace plumerin
