// Seeded random numbers that give the same sequence for the same seed on every platform and standard library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>

namespace plumerin {

// xoshiro256** seeded through splitmix64. Every derived value comes from integer arithmetic or exactly scaled
// bits, never from the standard distributions, whose output differs between libraries.
class Random {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit Random(std::uint64_t seed = 0);
    // Continues a stream saved with GetState.
    static Random FromState(const State& state);
    State GetState() const { return _state; }

    std::uint64_t NextUInt64();
    // In [minInclusive, maxExclusive), without bias; an empty or inverted range gives minInclusive.
    int NextInt(int minInclusive, int maxExclusive);
    std::int64_t NextInt64(std::int64_t minInclusive, std::int64_t maxExclusive);
    // In [min, maxInclusive]; an empty or inverted range gives min.
    float NextFloat(float min, float maxInclusive);
    // In [0, 1).
    double NextDouble();
    bool NextBool();

    // Fisher-Yates; every order is equally likely.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(NextInt64(0, static_cast<std::int64_t>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }
    template <class Container>
    void Shuffle(Container& items) {
        Shuffle(std::span(items));
    }

    // Throws std::out_of_range for an empty list.
    template <class T>
    T& Pick(std::span<T> items) {
        if (items.empty()) throw std::out_of_range("Random::Pick from an empty list");
        return items[static_cast<std::size_t>(NextInt64(0, static_cast<std::int64_t>(items.size())))];
    }
    template <class Container>
    auto& Pick(Container& items) {
        return Pick(std::span(items));
    }

    // A generator with its own stream, seeded from this one (which moves on by one step).
    Random Fork();

private:
    State _state{};
};

}  // namespace plumerin
