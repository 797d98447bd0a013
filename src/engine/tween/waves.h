// Offsets over progress for tweens that swing about their start: punches, shakes and hops.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace plumerin {

// A decaying swing: 0 at both ends, first towards +1, `vibrato` half-swings in all. The swings to the negative
// side are scaled by `elasticity` (0 never passes the start, 1 swings as far back as out).
float PunchWave(float t, int vibrato, float elasticity);
// A decaying jitter in [-1, 1] on each axis that settles at 0 at both ends; `vibrato` new directions in all,
// chosen from `seed`, so the same seed shakes the same way.
glm::vec3 ShakeOffset(float t, int vibrato, std::uint32_t seed);
// Height above the straight way of `jumps` equal hops: 0 at every landing, 1 at the top of each.
float JumpArc(float t, int jumps);

}  // namespace plumerin
