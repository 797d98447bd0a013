/*
 * Runs a particle fountain through fixed time steps and checks what stays predictable despite its
 * random spread: repeatability per seed, the limits of cone, speed and lifetime, and count, colour
 * and size over time. Fountain gives the settings for the first two tests. Simulate and Same
 * reduce the seed test to comparing whole particle lists.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace plumerin {
namespace {

ParticleSettings Fountain() {
    ParticleSettings settings;
    settings.Rate = 40.0f;
    settings.Lifetime = {0.5f, 1.5f};
    settings.Speed = {2.0f, 4.0f};
    settings.ConeDegrees = 25.0f;
    settings.Gravity = {0.0f, -9.8f, 0.0f};
    settings.Drag = 0.5f;
    settings.StartSize = {0.1f, 0.3f};
    return settings;
}

std::vector<Particle> Simulate(std::uint64_t seed, int steps) {
    ParticleSystem system(Fountain(), seed);
    system.SetEmitting(true);
    system.Burst(10);
    for (int i = 0; i < steps; ++i) system.Update(1.0f / 60.0f);
    // Copied out because the system holding the particles ends with this function.
    return {system.Particles().begin(), system.Particles().end()};
}

bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    // Guards the indexing of b below. The floats are then compared exactly, as a repeated seed has
    // to give equal values, not close ones.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Position != b[i].Position || a[i].Velocity != b[i].Velocity || a[i].Age != b[i].Age) return false;
    }
    return true;
}

TEST(ParticleSystem, SameSeedSameParticlesOtherSeedOthers) {
    const auto first = Simulate(7, 90);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(Same(first, Simulate(7, 90)));
    EXPECT_FALSE(Same(first, Simulate(8, 90)));
}

TEST(ParticleSystem, StartsInsideTheConeAndDiesAtItsLifetime) {
    ParticleSettings settings = Fountain();
    // With neither gravity nor drag a particle keeps its starting velocity, so the cone and speed
    // limits can still be read after a step.
    settings.Gravity = {};
    settings.Drag = 0.0f;
    ParticleSystem system(settings, 1);
    system.Burst(500);
    EXPECT_EQ(system.Particles().size(), settings.MaxParticles);
    system.Update(1e-3f);
    for (const auto& particle : system.Particles()) {
        const float cosine = glm::dot(glm::normalize(particle.Velocity), glm::vec3(0, 1, 0));
        EXPECT_GE(cosine, std::cos(glm::radians(25.0f)) - 1e-4f);
        const float speed = glm::length(particle.Velocity);
        EXPECT_TRUE(speed >= 2.0f - 1e-4f && speed <= 4.0f + 1e-4f);
    }
    // Brings the age to about 1 s, inside the 0.5 to 1.5 s range, so only longer-lived particles
    // remain; the next 0.51 s passes the upper limit.
    system.Update(0.999f);
    EXPECT_FALSE(system.Particles().empty());
    for (const auto& particle : system.Particles()) EXPECT_GE(particle.Lifetime, 0.999f);
    system.Update(0.51f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.Alive());
}

TEST(ParticleSystem, RateEmitsOverTimeAndColourAndSizeFollowLife) {
    ParticleSettings settings;
    settings.Rate = 10.0f;
    settings.Lifetime = {10.0f, 10.0f};
    settings.StartColor = {1, 0, 0, 1};
    settings.EndColor = {0, 0, 1, 0};
    settings.EndSizeScale = 0.0f;
    ParticleSystem system(settings, 3);
    system.SetEmitting(true);
    for (int i = 0; i < 100; ++i) system.Update(0.01f);
    EXPECT_EQ(system.Particles().size(), 10u);
    const Particle& oldest = system.Particles().front();
    // At 10 per second the first particle appears after about 0.1 s, so it is 0.9 s old out of 10:
    // 0.09.
    EXPECT_NEAR(oldest.Life(), 0.09f, 0.011f);
    EXPECT_NEAR(system.ColorOf(oldest).b, oldest.Life(), 1e-5f);
    EXPECT_NEAR(system.SizeOf(oldest), 1.0f - oldest.Life(), 1e-5f);
}

}  // namespace
}  // namespace plumerin
