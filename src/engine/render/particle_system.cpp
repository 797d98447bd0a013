/*
 * Simulates particles on the CPU and draws each as a turned quad. Burst and the steady emission in
 * Update both end in Emit, which draws a particle's starting values from one random sequence; size
 * and colour are not stored but follow from age on demand. Since the whole random state is one
 * integer, the order of the draws is part of the result.
 */
#include "engine/render/particle_system.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {

ParticleSystem::ParticleSystem(const ParticleSettings& settings, std::uint64_t seed)
    : _settings(settings), _state(seed) {}

// SplitMix64: tiny, fast, and the same sequence on every platform, which the standard distributions are not.
float ParticleSystem::Random() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 /
    // 16777216, so 1 is never reached.
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
}

float ParticleSystem::Between(ValueRange range) { return range.Min + (range.Max - range.Min) * Random(); }

glm::vec3 ParticleSystem::StartDirection() {
    // Direction may have any length but zero, which cannot be normalized.
    const glm::vec3 axis = glm::normalize(_settings.Direction);
    const float cone = glm::radians(_settings.ConeDegrees);
    if (_settings.Flat) {
        // The random factor runs from -1 to 1: straight up with a cone of 30 degrees gives angles
        // from 60 to 120 degrees.
        const float angle = std::atan2(axis.y, axis.x) + cone * (2.0f * Random() - 1.0f);
        return {std::cos(angle), std::sin(angle), 0.0f};
    }
    // Even over the cone's cap: the cosine of the angle from the axis is uniform.
    const float cosTheta = 1.0f - Random() * (1.0f - std::cos(cone));
    // Rounding can push the difference slightly below zero, where the root would be NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * Random();
    // The cross product with a parallel vector vanishes, so an axis close to vertical takes x as
    // its helper.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 other = glm::cross(axis, side);
    return axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Emit(const glm::vec4& tint) {
    // A full system drops the particle without drawing random numbers for it.
    if (_particles.size() >= _settings.MaxParticles) return;
    Particle particle;
    particle.Position = _origin;
    particle.Velocity = StartDirection() * Between(_settings.Speed);
    // The floor keeps Life() from dividing by zero.
    particle.Lifetime = std::max(Between(_settings.Lifetime), 1e-3f);
    particle.StartSize = Between(_settings.StartSize);
    particle.Rotation = glm::radians(Between(_settings.StartRotationDegrees));
    particle.Spin = glm::radians(Between(_settings.SpinDegreesPerSecond));
    particle.Tint = tint;
    _particles.push_back(particle);
}

void ParticleSystem::Burst(std::size_t count, const glm::vec4& tint) {
    for (std::size_t i = 0; i < count; ++i) Emit(tint);
}

void ParticleSystem::Update(float deltaSeconds) {
    // Exponential decay doesn't depend on the frame rate: two half steps keep the same share as
    // one whole step. A drag of 1 leaves about 37% after a second.
    const float keep = std::exp(-_settings.Drag * deltaSeconds);
    for (auto& particle : _particles) {
        particle.Age += deltaSeconds;
        particle.Velocity = (particle.Velocity + _settings.Gravity * deltaSeconds) * keep;
        particle.Position += particle.Velocity * deltaSeconds;
        particle.Rotation += particle.Spin * deltaSeconds;
    }
    // The dead go before emission, so their places are free for new particles in the same step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_emitting) return;
    // Carries fractions between steps: at 90 a second and 1/60 s a step, 1.5 are owed, one is
    // emitted, and the remaining half makes it two next time. The debt is paid even when the
    // system is full, so it can't pile up into a later burst.
    _owed += _settings.Rate * deltaSeconds;
    for (; _owed >= 1.0f; _owed -= 1.0f) Emit();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.StartSize * glm::mix(1.0f, _settings.EndSizeScale, particle.Life());
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    return glm::mix(_settings.StartColor, _settings.EndColor, particle.Life()) * particle.Tint;
}

void ParticleSystem::DrawQuads(SpriteBatch& batch, TextureRef texture, const Rect& source, const glm::vec3& right,
                               const glm::vec3& up) const {
    for (const auto& particle : _particles) {
        const float half = SizeOf(particle) * 0.5f;
        const float c = std::cos(particle.Rotation) * half;
        const float s = std::sin(particle.Rotation) * half;
        // Turns the quad's two axes within its plane; both already have half the particle's size
        // as their length, given unit vectors.
        const glm::vec3 u = right * c + up * s;
        const glm::vec3 v = up * c - right * s;
        const glm::vec3 p = particle.Position;
        // The corners run top left, top right, bottom right, bottom left, as seen along the given
        // axes.
        batch.DrawQuad(texture, source, {p - u + v, p + u + v, p + u - v, p - u - v}, ColorOf(particle));
    }
}

void ParticleSystem::DrawOnScreen(SpriteBatch& batch, TextureRef texture, const Rect& source) const {
    // Screen y grows downwards, so "up" on the quad is -y.
    DrawQuads(batch, texture, source, {1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
}

void ParticleSystem::DrawFacing(SpriteBatch& batch, TextureRef texture, const Rect& source,
                                const Camera& camera) const {
    DrawQuads(batch, texture, source, camera.Right(), camera.Up());
}

}  // namespace plumerin
