/*
 * Holds the random generator to fixed outputs, range rules and repeatability. Generators with the
 * same seed that make the same calls must stay in step through draws, shuffles, picks and forks. A
 * saved state carries on from the same point.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace plumerin {
namespace {

// Worked out apart from this code, from the published xoshiro256** and splitmix64 steps: a change here breaks
// every recorded game.
TEST(Random, GoldenSequences) {
    Random zero(0);
    EXPECT_EQ(zero.NextUInt64(), 0x99ec5f36cb75f2b4u);
    EXPECT_EQ(zero.NextUInt64(), 0xbf6e1f784956452au);
    EXPECT_EQ(zero.NextUInt64(), 0x1a5f849d4933e6e0u);
    Random answer(42);
    EXPECT_EQ(answer.NextUInt64(), 0x15780b2e0c2ec716u);
    EXPECT_EQ(answer.NextUInt64(), 0x6104d9866d113a7eu);

    Random digits(42);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(digits.NextInt(0, 10));
    EXPECT_EQ(drawn, (std::vector<int>{2, 2, 9, 3, 6, 4, 4, 7}));
    // Same seed as above, so each number is the one drawn from 0 to 10 less 5: 2 becomes -3 and 9
    // becomes 4.
    Random centred(42);
    drawn.clear();
    for (int i = 0; i < 8; ++i) drawn.push_back(centred.NextInt(-5, 5));
    EXPECT_EQ(drawn, (std::vector<int>{-3, -3, 4, -2, 1, -1, -1, 2}));
    Random unit(7);
    EXPECT_DOUBLE_EQ(unit.NextDouble(), 0.7005764821796896);
    EXPECT_DOUBLE_EQ(unit.NextDouble(), 0.2787512294737843);
}

TEST(Random, RangeEdges) {
    Random random(3);
    // An empty or reversed range gives its lower bound instead of failing.
    for (const auto& [low, high] : {std::pair{5, 5}, std::pair{5, 4}, std::pair{-1, -9}})
        EXPECT_EQ(random.NextInt(low, high), low);
    EXPECT_EQ(random.NextFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.NextFloat(2.0f, 1.0f), 2.0f);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.NextInt(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float real = random.NextFloat(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        // The float check allows the upper bound itself, unlike the double check below.
        ASSERT_LE(real, 1.0f);
        const double unit = random.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // The width of this range, 2^64 - 1, does not fit a signed 64-bit number.
    const auto wide = random.NextInt64(INT64_MIN, INT64_MAX);
    EXPECT_LT(wide, INT64_MAX);
}

TEST(Random, ShufflePickForkAndStateAreReproducible) {
    std::vector<int> first(20);
    std::iota(first.begin(), first.end(), 0);
    const auto original = first;
    auto second = first;
    Random a(9);
    Random b(9);
    a.Shuffle(first);
    // Passed as a span here and as a vector above: both must use the same draws.
    b.Shuffle(std::span(second));
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));
    EXPECT_NE(first, original);
    EXPECT_EQ(a.Pick(first), b.Pick(second));
    std::vector<int> empty;
    EXPECT_THROW(a.Pick(empty), std::out_of_range);

    auto childA = a.Fork();
    // The forks agree only if the failed Pick left the state of a untouched, since b made no such
    // call.
    auto childB = b.Fork();
    EXPECT_EQ(childA.NextUInt64(), childB.NextUInt64());
    EXPECT_NE(childA.NextUInt64(), a.NextUInt64()) << "a child has its own stream";

    // Taken after a shuffle, a pick and a fork, so it is the present state that must be carried
    // over, not the seed.
    auto resumed = Random::FromState(b.GetState());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(resumed.NextUInt64(), b.NextUInt64());
}

}  // namespace
}  // namespace plumerin
