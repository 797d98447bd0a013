/*
 * Produces the random stream and shapes its 64-bit words into ranges, fractions and flags. The
 * seed is stretched into four state words, which NextUInt64 advances once per draw. The other
 * draws all go through it, so the order and number of calls decide every later result.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <bit>

namespace plumerin {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
    for (auto& word : _state) word = SplitMix64(seed);
}

Random Random::FromState(const State& state) {
    Random random;
    random._state = state;
    // An all-zero state would stay zero for ever.
    if (state == State{}) random = Random();
    return random;
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
    // Taken before _state[1] is overwritten; reordering these steps changes the sequence for every
    // seed.
    const std::uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 45);
    return result;
}

int Random::NextInt(int minInclusive, int maxExclusive) {
    return static_cast<int>(NextInt64(minInclusive, maxExclusive));
}

std::int64_t Random::NextInt64(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned subtraction, because the span of two signed limits can exceed the signed range.
    const auto range = static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(minInclusive);
    // Values below the threshold would make the low results more likely; draw again (rarely).
    const std::uint64_t threshold = (0 - range) % range;
    // For a range of 10 the threshold is 6: values 0 to 5 are redrawn, which leaves a count
    // divisible by 10.
    std::uint64_t value = NextUInt64();
    while (value < threshold) value = NextUInt64();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minInclusive) + value % range);
}

float Random::NextFloat(float min, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(min < maxInclusive)) return min;
    // 24 bits give every float step of [0, 1], both ends included.
    const float unit = static_cast<float>(NextUInt64() >> 40) / static_cast<float>((1u << 24) - 1);
    return std::min(min + (maxInclusive - min) * unit, maxInclusive);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1p-53; }

bool Random::NextBool() { return (NextUInt64() >> 63) != 0; }

Random Random::Fork() { return Random(NextUInt64()); }

}  // namespace plumerin
