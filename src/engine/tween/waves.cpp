/*
 * Computes pure offsets from progress `t`, holding no state, so the same arguments give the same
 * offset at whatever frame rate they are sampled. Outside the open range 0 to 1 each function
 * returns zero, and counts below 1 are treated as 1.
 */
#include "engine/tween/waves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumerin {

namespace {

// A well-mixed 64-bit hash; enough to scatter shake directions without any random state.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

float Signed(std::uint64_t bits) { return static_cast<float>(bits & 0xffffff) / 16777215.0f * 2.0f - 1.0f; }

glm::vec3 Direction(std::uint32_t seed, int step) {
    if (step == 0) return glm::vec3(0.0f);
    // The seed fills the high half and the step the low half, so no two pairs share a hash input.
    const std::uint64_t base = Mix((static_cast<std::uint64_t>(seed) << 32) | static_cast<std::uint32_t>(step));
    return {Signed(base), Signed(base >> 21), Signed(base >> 42)};
}

}  // namespace

float PunchWave(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // With `vibrato` 2 and `elasticity` 0.5, `t` 0.25 gives 1 * 0.75 = 0.75 and `t` 0.75 gives
    // -0.5 * 0.25 = -0.125.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)) * t);
    return (swing < 0.0f ? swing * elasticity : swing) * (1.0f - t);
}

glm::vec3 ShakeOffset(float t, int vibrato, std::uint32_t seed) {
    if (t <= 0.0f || t >= 1.0f) return glm::vec3(0.0f);
    const float steps = static_cast<float>(std::max(vibrato, 1));
    const float at = t * steps;
    const int step = static_cast<int>(at);
    const float f = at - static_cast<float>(step);
    // Smoothstep between successive directions, so the jitter has no kinks.
    const float blend = f * f * (3.0f - 2.0f * f);
    const glm::vec3 offset = Direction(seed, step) * (1.0f - blend) + Direction(seed, step + 1) * blend;
    return offset * (1.0f - t);
}

float JumpArc(float t, int jumps) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // With two jumps, `t` 0.25 is the first top and `t` 0.5 the landing between them.
    const float at = t * static_cast<float>(std::max(jumps, 1));
    const float f = at - std::floor(at);
    return 4.0f * f * (1.0f - f);
}

}  // namespace plumerin
