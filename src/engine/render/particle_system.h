// CPU particles for bursts, trails and confetti, drawn through a sprite batch on screen or facing the camera.
// The same seed and the same steps give the same particles.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_batch.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace plumerin {

struct ValueRange {
    float Min = 0.0f;
    float Max = 0.0f;
};

// On screen, positions are design pixels with y down, so gravity is positive y there.
struct ParticleSettings {
    // Particles per second while emitting; bursts come through Burst.
    float Rate = 0.0f;
    std::size_t MaxParticles = 256;
    ValueRange Lifetime{1.0f, 1.0f};
    ValueRange Speed{1.0f, 1.0f};
    glm::vec3 Direction{0.0f, 1.0f, 0.0f};
    // Half-angle of the cone of start directions around Direction.
    float ConeDegrees = 30.0f;
    // Keeps start directions in the x-y plane, for particles on screen.
    bool Flat = false;
    glm::vec3 Gravity{0.0f};
    // Share of velocity lost per second.
    float Drag = 0.0f;
    ValueRange StartSize{1.0f, 1.0f};
    float EndSizeScale = 1.0f;
    glm::vec4 StartColor{1.0f};
    glm::vec4 EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    ValueRange StartRotationDegrees{0.0f, 0.0f};
    ValueRange SpinDegreesPerSecond{0.0f, 0.0f};
};

struct Particle {
    glm::vec3 Position{0.0f};
    glm::vec3 Velocity{0.0f};
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float StartSize = 1.0f;
    float Rotation = 0.0f;
    float Spin = 0.0f;
    // Multiplies the settings' colours, so one system can throw bursts of different colours.
    glm::vec4 Tint{1.0f};

    float Life() const { return Age / Lifetime; }
};

class ParticleSystem {
public:
    ParticleSystem(const ParticleSettings& settings, std::uint64_t seed);

    void SetOrigin(const glm::vec3& origin) { _origin = origin; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Emits `count` at once, up to MaxParticles alive, their colours multiplied by `tint`.
    void Burst(std::size_t count, const glm::vec4& tint = glm::vec4(1.0f));
    void Update(float deltaSeconds);

    std::span<const Particle> Particles() const { return _particles; }
    bool Alive() const { return !_particles.empty() || _emitting; }
    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;

    // In the batch's screen space: x and y of each particle in design pixels.
    void DrawOnScreen(SpriteBatch& batch, TextureRef texture, const Rect& source) const;
    // As quads facing `camera`, in a batch set to the camera's view-projection.
    void DrawFacing(SpriteBatch& batch, TextureRef texture, const Rect& source, const Camera& camera) const;

private:
    float Random();
    float Between(ValueRange range);
    glm::vec3 StartDirection();
    void Emit(const glm::vec4& tint = glm::vec4(1.0f));
    void DrawQuads(SpriteBatch& batch, TextureRef texture, const Rect& source, const glm::vec3& right,
                   const glm::vec3& up) const;

    ParticleSettings _settings;
    std::uint64_t _state;
    glm::vec3 _origin{0.0f};
    bool _emitting = false;
    float _owed = 0.0f;
    std::vector<Particle> _particles;
};

}  // namespace plumerin
