/*
 * Simulates and draws interface particles, from bursts by Emit and from a stream that feeds Emit
 * each update. Each particle first scatters and slows; one with a target then flies to it, while
 * one without falls and fades until its life ends. OnUpdate streams, advances and removes
 * particles, and only then raises the landing events, because handlers may call Emit and change
 * the same vector.
 */
#include "engine/gui/ui_particles.h"

#include "engine/scene/scene_object.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {

void UiParticles::Load(const TemplateAttributes& attributes) {
    LoadGraphic(attributes, false);
    Sprite = attributes.String("sprite");
    Size = attributes.Vec2("particleSize", Size);
    BurstSpeed = attributes.Float("burstSpeed", BurstSpeed);
    FlightSeconds = attributes.Float("flight", FlightSeconds);
    Stagger = attributes.Float("stagger", Stagger);
    Drift = attributes.Float("drift", Drift);
    EmissionRate = attributes.Float("rate", EmissionRate);
    // The default seed is fixed, so the same sequence of emissions scatters the same way on every
    // run.
    _random.seed(static_cast<unsigned>(attributes.Int("seed", 1)));
}

std::vector<std::string> UiParticles::SpriteNames() const {
    if (Sprite.empty()) return {};
    return {Sprite};
}

void UiParticles::Emit(int count, const UiRect& from, Handle<RectTransform> target) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.Position = from.Min() + glm::vec2(unit(_random), unit(_random)) * from.Size();
        const float angle = unit(_random) * glm::two_pi<float>();
        // Speeds spread from half to one and a half times BurstSpeed: 380 gives 190 to 570.
        particle.Velocity = glm::vec2(std::cos(angle), std::sin(angle)) * BurstSpeed * (0.5f + unit(_random));
        // With the defaults, departures fall between 0.3 and 0.55 seconds, so particles land one
        // after another instead of together.
        particle.Leave = BurstSeconds + Stagger * unit(_random);
        particle.Target = target;
        _particles.push_back(particle);
    }
}

// A rate that falls to zero stops the stream at once; the owed share is dropped so a restart begins afresh.
void UiParticles::Stream(float deltaSeconds) {
    if (EmissionRate <= 0.0f) {
        _unborn = 0.0f;
        return;
    }
    // Fractions carry over between frames: 30 a second at 60 frames adds 0.5 each time, so one
    // particle is born every second frame.
    _unborn += EmissionRate * deltaSeconds;
    const int count = static_cast<int>(_unborn);
    _unborn -= static_cast<float>(count);
    const auto* rect = Object().GetComponent<RectTransform>();
    // Without a rect the whole particles counted here are dropped, not saved up for later.
    if (count > 0 && rect) Emit(count, rect->Rect(), StreamTarget);
}

void UiParticles::OnUpdate(float deltaSeconds) {
    Stream(deltaSeconds);
    int landed = 0;
    for (auto it = _particles.begin(); it != _particles.end();) {
        if (Advance(*it, deltaSeconds)) {
            // Read before the erase invalidates the iterator. A target that has vanished tests
            // false, so its particle ends without counting as landed.
            const bool arrived = static_cast<bool>(it->Target);
            it = _particles.erase(it);
            if (arrived) ++landed;
        } else {
            ++it;
        }
    }
    // Raised after the sweep, so a handler may emit again.
    for (int i = 0; i < landed; ++i) Arrived.Raise(Alive() + landed - 1 - i);
    // Needs a landing in this update and nothing left alive, including anything an Arrived handler
    // has just emitted.
    if (landed > 0 && _particles.empty()) AllArrived.Raise();
}

// True when the particle is done: landed on its target or, without one, at the end of its life.
bool UiParticles::Advance(Particle& particle, float deltaSeconds) {
    particle.Age += deltaSeconds;
    if (!particle.Flying && particle.Target && particle.Age >= particle.Leave) {
        particle.Flying = true;
        // The flight interpolates from a fixed start, so the position where the burst ended has to
        // be kept.
        particle.FlightStart = particle.Position;
    }
    if (!particle.Flying) {
        // Raising to the power of the time step makes the slowing independent of frame rate: 2% of
        // the speed is left after a second, however it is divided.
        particle.Velocity *= std::pow(0.02f, deltaSeconds);  // the burst spends itself quickly
        if (!particle.Target) particle.Velocity.y += Gravity * deltaSeconds;
        particle.Position += particle.Velocity * deltaSeconds;
        // LifeSeconds does not apply while a target exists. If the target vanishes before
        // departure, the particle falls and expires like an untargeted one.
        return !particle.Target && particle.Age >= LifeSeconds;
    }
    auto* target = particle.Target.Get();
    if (!target) return true;  // the counter went away; the particle just ends
    // The cap makes a late frame land exactly on the centre, and the lower bound avoids dividing
    // by a zero flight time.
    const float t = std::min(1.0f, (particle.Age - particle.Leave) / std::max(FlightSeconds, 1e-3f));
    const float eased = t * t;  // speeds up into the target
    // The target's centre is read on each update, so the flight follows an element that moves.
    particle.Position = particle.FlightStart + (target->Rect().Center() - particle.FlightStart) * eased;
    // The last factor reaches zero on landing, so the sideways bow cannot miss. With Drift 100 and
    // a 0.55 second flight, the offset halfway is 100 * 0.275 * 0.75, about 20.6 pixels.
    particle.Position.x += Drift * (particle.Age - particle.Leave) * (1.0f - eased);
    return t >= 1.0f;
}

void UiParticles::Draw(UiPainter& painter, const UiPlacement& /*placement*/, const UiServices& services) {
    const UiSprite* sprite = SpriteOrFlat(services, Sprite);
    if (!sprite) return;
    for (const auto& particle : _particles) {
        glm::vec4 color = Color;
        // Fades linearly with age: at 0.45 of 0.9 seconds, half the alpha is left.
        if (!particle.Target) color.a *= std::clamp(1.0f - particle.Age / LifeSeconds, 0.0f, 1.0f);
        const glm::vec2 min = particle.Position - Size * 0.5f;
        painter.Rect({min.x, min.y, Size.x, Size.y}, sprite->Uv, sprite->Texture, color);
    }
}

}  // namespace plumerin
