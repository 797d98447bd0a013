/*
 * Checks the sequence helpers of EnumerableExtensions and the colour tags of StringLog. The random
 * helpers take the generator from the caller, so the tests fix seeds and compare generator states
 * to see how much was drawn.
 */
#include "core/tools/enumerable_extensions.h"
#include "core/tools/string_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>

namespace plumerin {
namespace {

TEST(EnumerableExtensions, ForEachVisitsInOrderWithIndexesAndStopsAtAnError) {
    std::vector<std::string> seen;
    const std::vector<std::string> items{"a", "b", "c"};
    const auto& back = EnumerableExtensions::ForEach(
        items, [&](std::size_t index, const std::string& item) { seen.push_back(std::to_string(index) + item); });
    // Comparing addresses shows that ForEach hands back the caller's own sequence and not a copy.
    EXPECT_EQ(&back, &items);
    EXPECT_EQ(seen, (std::vector<std::string>{"0a", "1b", "2c"}));

    int visited = 0;
    EXPECT_THROW(EnumerableExtensions::ForEach(items,
                                               [&](const std::string& item) {
                                                   // Counted before the throw, so "a" and "b" give 2
                                                   // and "c" is never reached.
                                                   ++visited;
                                                   if (item == "b") throw std::runtime_error("stop");
                                               }),
                 std::runtime_error);
    EXPECT_EQ(visited, 2);
}

TEST(EnumerableExtensions, RandomDrawsOnlyWhenThereIsSomethingToPick) {
    Random random(7);
    const auto before = random.GetState();
    // With nothing to pick, the result is the element type's default value, 0 for int.
    EXPECT_EQ(EnumerableExtensions::Random(std::vector<int>{}, random), 0);
    EXPECT_EQ(random.GetState(), before) << "an empty sequence draws nothing";

    const std::list<int> items{4, 5, 6};
    std::vector<int> counts(3);
    // The values 4 to 6 become the indexes 0 to 2. An even draw gives about 100 each, so the bound
    // of 60 leaves room for chance. A std::list also shows that no random access is needed.
    for (int i = 0; i < 300; ++i) ++counts[EnumerableExtensions::Random(items, random) - 4];
    for (const int count : counts) EXPECT_GT(count, 60) << "every element is reachable and roughly even";
}

TEST(EnumerableExtensions, ShuffleKeepsTheElementsAndFollowsTheGenerator) {
    Random random(3);
    std::vector<int> one{9};
    EnumerableExtensions::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<int>{9});

    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    Random first(11), second(11);
    const auto a = EnumerableExtensions::Shuffled(source, first);
    const auto b = EnumerableExtensions::Shuffled(source, second);
    EXPECT_EQ(a, b) << "one seed, one order";
    // This holds for the chosen seed; a shuffle may in principle return the source order.
    EXPECT_NE(a, source);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), source.begin()));
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "the copy form leaves the source alone";
}

TEST(EnumerableExtensions, DistinctByIsLazyAndStartsFreshOnEachPass) {
    const std::vector<std::string> items{"a1", "b1", "a2", "c1", "b2"};
    int keyCalls = 0;
    auto distinct = EnumerableExtensions::DistinctBy(items, [&](const std::string& item) {
        ++keyCalls;
        return item[0];
    });
    EXPECT_EQ(keyCalls, 0) << "nothing runs before enumeration";
    // The second pass keeps the same three items only if the keys seen in the first are forgotten.
    // The keys run a, b, a, c, b, and the first item of each key stays.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> kept;
        for (const auto& item : distinct) kept.push_back(item);
        EXPECT_EQ(kept, (std::vector<std::string>{"a1", "b1", "c1"})) << "pass " << pass;
    }
}

TEST(StringLog, WrapsInTruncatedUpperCaseHexTags) {
    // 0.5 * 255 is 127.5, which truncates to 127, or 7F, where rounding would give 80. The alpha
    // of 0 does not appear in the tag.
    EXPECT_EQ(StringLog::ToColor("x", {0.5f, 0.5f, 0.5f, 0.0f}), "<color=#7F7F7F>x</color>");
    EXPECT_EQ(StringLog::ToRed("e"), "<color=#FF0000>e</color>");
    EXPECT_EQ(StringLog::ToGreen("ok"), "<color=#00FF00>ok</color>");
    EXPECT_EQ(StringLog::ToYellow("w"), "<color=#FFEB04>w</color>");
}

}  // namespace
}  // namespace plumerin
