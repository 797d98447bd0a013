// Particles in the interface: a burst, or a steady stream, that can fly on to a target element and say when each
// one lands, as coins do on their way to the counter.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/graphic.h"
#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/handle.h"

#include <random>
#include <string>
#include <vector>

namespace plumerin {

class UiParticles : public Graphic, public SpriteUser {
public:
    void Load(const TemplateAttributes& attributes);
    void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) override;
    std::vector<std::string> SpriteNames() const override;

    // `count` particles from random points of `from` (design pixels). With a target they fly to its centre after
    // the burst; without one they fall and fade.
    void Emit(int count, const UiRect& from, Handle<RectTransform> target = {});
    int Alive() const { return static_cast<int>(_particles.size()); }

    // Once per particle that reaches the target, with how many are still flying.
    Event<int> Arrived;
    Event<> AllArrived;

    std::string Sprite;
    glm::vec2 Size{40.0f};
    float BurstSpeed = 380.0f;  // design pixels a second
    float BurstSeconds = 0.3f;
    float FlightSeconds = 0.55f;
    float Stagger = 0.25f;  // the latest a particle leaves after the first
    // Design pixels a second sideways through a flight: the path bows out and still lands on the target.
    float Drift = 0.0f;
    float Gravity = 900.0f;
    float LifeSeconds = 0.9f;  // of a particle without a target
    // Particles a second born steadily from the element's own rect, flying to `StreamTarget` when it is set.
    float EmissionRate = 0.0f;
    Handle<RectTransform> StreamTarget;

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override;

private:
    struct Particle {
        glm::vec2 Position{0.0f};
        glm::vec2 Velocity{0.0f};
        glm::vec2 FlightStart{0.0f};
        float Age = 0.0f;
        float Leave = 0.0f;  // when it turns towards the target
        bool Flying = false;
        Handle<RectTransform> Target;
    };

    bool Advance(Particle& particle, float deltaSeconds);
    void Stream(float deltaSeconds);

    std::vector<Particle> _particles;
    std::minstd_rand _random{1};
    float _unborn = 0.0f;  // the share of a particle the stream owes
};

}  // namespace plumerin
