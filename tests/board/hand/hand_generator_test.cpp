/*
 * Checks the two sources of hands: the fixed tutorial hand and the generated ones. The Generator
 * helper ties a palette, a tuning, a scripted board and a seeded Random to one
 * SpecialHandGenerator, built by Make or on the first call of Hand. Tests then edit the
 * configuration and the board in place between deals, and the same generator is expected to
 * follow. Many checks run over a range of seeds or repeated deals, because a single hand shows
 * just one of the possible outcomes.
 */
#include "board/hand/hand_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace plumerin {
namespace {

// Answers with whatever a test last wrote into its fields. It starts with 20 of 20 cells free, a
// free fraction of 1.
class ScriptedBoard final : public IGridController {
public:
    // Derived from Status, so a test cannot script a full board that still reports free cells.
    bool CheckGroundTilesAllOccupied() override { return Status.Free == 0; }
    std::vector<int> GetGridColors() override { return Colors; }
    BoardStatus GetBoardStatus() override { return Status; }

    std::vector<int> Colors;
    BoardStatus Status{20, 20};
};

// Relies on the curve holding its single key's value wherever it is read, so the weight does not
// depend on the board.
Curve Constant(float value) { return Curve{{0.0f, value}}; }

// A spike of 1 at `at` on a curve that is 0 elsewhere (or the reverse).
Curve Spike(float at, float peak, float rest) { return Curve{{at - 0.01f, rest}, {at, peak}, {at + 0.01f, rest}}; }

// The numbers in groups are groups per pile: {1, 2, 3} asks for piles of one, two and three
// groups. Both weight curves get the same value, so it does not matter which one the generator
// reads. A preset is out of play before draw fromDraw.
HandGeneratorConfig::Preset Shape(std::vector<int> groups, float weight = 1.0f, unsigned fromDraw = 1) {
    return {fromDraw, Constant(weight), Constant(weight), std::move(groups)};
}

// Ids 0 to 5 are basic and 6 to 8 additive, with white and black among the additive ones. The
// checks for id < 6 depend on this split.
std::shared_ptr<TileColorConfig> Palette() {
    auto colors = std::make_shared<TileColorConfig>();
    for (int id = 0; id < 6; ++id) colors->BasicColors.push_back({id, glm::vec4(1.0f)});
    for (int id = 6; id < 9; ++id) colors->AdditiveColors.push_back({id, glm::vec4(1.0f)});
    colors->WhiteColorID = 7;
    colors->BlackColorID = 8;
    return colors;
}

// The expected numbers in the tests follow from these values, such as at most 4 colours in a hand
// and 6 tiles in a pile; changing one here means working those out again.
std::shared_ptr<HandGeneratorConfig> Tuning() {
    auto config = std::make_shared<HandGeneratorConfig>();
    config->MaxColorDrawCount = 4;
    config->MinStackSize = 2;
    config->MaxStackSize = 6;
    config->MaxTotalTilesCount = 40;
    config->MovesForAdditiveColors = 30;
    config->DrawsForAdditiveColors = 10;
    config->Presets = {Shape({1, 2, 3})};
    return config;
}

// Config and Board are shared with the built instance, so edits to what they point at reach it
// without another Make.
struct Generator {
    // The member named Random hides the class of that name inside this struct, hence the qualified
    // plumerin::Random.
    explicit Generator(std::uint64_t seed = 1) : Random(std::make_shared<plumerin::Random>(seed)) {}

    SpecialHandGenerator& Make() {
        // Replaces an earlier instance together with its Setup and its cached colours.
        Instance.emplace(Colors, Config, Board, Random);
        return *Instance;
    }

    HandPiles Hand(int draw = 1, int moves = 0, bool simplified = false) {
        // Built late, so a test can still adjust the parts after constructing the helper.
        if (!Instance) Make();
        auto hand = Instance->GenerateHand(3, draw, moves, simplified);
        // Turns a missing hand into a test failure, so callers can use the piles directly; a test
        // that expects no hand must call GenerateHand itself.
        if (!hand) throw std::runtime_error("no hand");
        return *hand;
    }

    std::shared_ptr<TileColorConfig> Colors = Palette();
    std::shared_ptr<HandGeneratorConfig> Config = Tuning();
    std::shared_ptr<ScriptedBoard> Board = std::make_shared<ScriptedBoard>();
    std::shared_ptr<plumerin::Random> Random;
    std::optional<SpecialHandGenerator> Instance;
};

std::set<int> ColorsOf(const HandPiles& hand) {
    std::set<int> colors;
    for (const auto& pile : hand)
        for (const auto& group : pile->StackDataList) colors.insert(group.ColorID);
    return colors;
}

std::vector<int> GroupCounts(const HandPiles& hand) {
    std::vector<int> counts;
    for (const auto& pile : hand) counts.push_back(static_cast<int>(pile->StackDataList.size()));
    // Sorted so that comparisons ignore which slot got which pile; expected lists are therefore
    // written in ascending order.
    std::ranges::sort(counts);
    return counts;
}

TEST(TutorialHand, TheFirstLevelsFirstDrawIsTheFixedHand) {
    struct Case {
        int LevelIndex;
        int Draw;
        bool Fixed;
    };
    // Level index 0 and draw 0 still count as the first, while a 2 in either place ends the
    // tutorial hand.
    for (const auto& c : {Case{1, 1, true}, Case{0, 1, true}, Case{1, 0, true}, Case{1, 2, false}, Case{2, 1, false}}) {
        // The provider gets the level index through a callable.
        TutorialHandProvider provider([&c] { return c.LevelIndex; });
        const auto hand = provider.TryGetHand(c.Draw);
        ASSERT_EQ(hand.has_value(), c.Fixed) << c.LevelIndex << " " << c.Draw;
        if (!hand) continue;
        ASSERT_EQ(hand->size(), 3u);
        EXPECT_EQ((*hand)[0]->StackDataList, (std::vector<StackData>{{0, 3}}));
        EXPECT_EQ((*hand)[1]->StackDataList, (std::vector<StackData>{{0, 5}}));
        EXPECT_EQ((*hand)[2]->StackDataList, (std::vector<StackData>{{1, 3}, {0, 3}}));
        // A refresh deals it again as new records: play never changes the next copy.
        EXPECT_NE(provider.TryGetHand(c.Draw)->front(), hand->front());
    }
}

TEST(SpecialHandGenerator, GroupsAndPilesStayInTheirSizesAndColoursDifferWithinAPile) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Generator generator(seed);
        const auto hand = generator.Hand();
        ASSERT_EQ(hand.size(), 3u);
        // A third group finds no room when the first two fill the pile.
        const auto counts = GroupCounts(hand);
        // With the cap of 6, groups of 4 and 2 leave 0 tiles for a third, so the pile meant to
        // have three groups ends with two and the counts read 1, 2, 2.
        EXPECT_TRUE(counts == (std::vector<int>{1, 2, 3}) || counts == (std::vector<int>{1, 2, 2}));
        EXPECT_LE(ColorsOf(hand).size(), 4u);
        for (const auto& pile : hand) {
            std::set<int> colors;
            // Groups of 3 and 2 leave 6 - 5 = 1 tile, so a third group can shrink to a single one,
            // below MinStackSize.
            for (const auto& group : pile->StackDataList) {
                // Draws run from 2 to MaxStackSize - 2; only the pile cap cuts a group shorter.
                EXPECT_GE(group.StackSize, 1);
                EXPECT_LE(group.StackSize, 4);
                EXPECT_LT(group.ColorID, 6) << "additive colours wait for their draw";
                colors.insert(group.ColorID);
            }
            EXPECT_EQ(colors.size(), pile->StackDataList.size()) << "a colour twice in one pile";
            EXPECT_LE(pile->TilesCount(), 6);
            // A lone group is never cut by the cap, so it keeps the minimum of 2.
            if (pile->StackDataList.size() == 1) EXPECT_GE(pile->TilesCount(), 2);
        }
    }
}

TEST(SpecialHandGenerator, TheSameSeedDealsTheSameHands) {
    Generator a(77), b(77);
    // Compared as JSON because the piles are separate objects. Five draws in a row also show that
    // the two random sequences stay in step.
    for (int draw = 1; draw <= 5; ++draw) EXPECT_EQ(ToJson(a.Hand(draw)), ToJson(b.Hand(draw)));
}

TEST(SpecialHandGenerator, SimplifiedHandsHaveOneGroupPerPile) {
    Generator generator;
    // The preset asks for 3, 3 and 2 groups, so one group per pile can come only from the
    // simplified flag.
    generator.Config->Presets = {Shape({3, 3, 2})};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GroupCounts(generator.Hand(1, 0, true)), (std::vector<int>{1, 1, 1}));
}

TEST(SpecialHandGenerator, SizeRangesAndTheTileBudgetHoldAtTheirEdges) {
    {
        // MaxStackSize = MinStackSize + 1 leaves an empty range: every draw gives the minimum.
        Generator generator;
        generator.Config->MinStackSize = 2;
        generator.Config->MaxStackSize = 3;
        generator.Config->Presets = {Shape({2, 2, 2})};
        // The first group takes 2 tiles and the cap of 3 leaves 1 for the second, 2 + 1 = 3. The
        // -1 makes a pile with any other number of groups fail the same check.
        for (const auto& pile : generator.Hand())
            EXPECT_EQ(pile->StackDataList.size() == 2 ? pile->TilesCount() : -1, 3) << ToJson(*pile);
    }
    {
        // The budget runs out after the first group; the last try tops a too-small hand up to the minimum.
        Generator generator;
        generator.Config->MinStackSize = 3;
        generator.Config->MaxTotalTilesCount = 1;
        generator.Config->Presets = {Shape({1, 1, 1})};
        const auto hand = generator.Hand();
        std::vector<int> sizes;
        for (const auto& pile : hand) sizes.push_back(pile->TilesCount());
        std::ranges::sort(sizes);
        // A pile without tiles keeps its place, so the hand still has three entries when the
        // budget is spent.
        EXPECT_EQ(sizes, (std::vector<int>{0, 0, 2}));
    }
    {
        Generator generator;
        generator.Config->MaxTotalTilesCount = 9;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            generator.Random = std::make_shared<Random>(seed);
            // The new Random is a different object, so the generator is built again to draw from
            // it.
            generator.Make();
            int total = 0;
            for (const auto& pile : generator.Hand()) total += pile->TilesCount();
            EXPECT_LE(total, 9);
        }
    }
}

TEST(SpecialHandGenerator, PresetsAreWeighedByTheFreeFractionOrByFewFreeCells) {
    Generator generator;
    auto& presets = generator.Config->Presets;
    presets = {Shape({1, 1, 1}), Shape({2, 2, 2})};
    // At each point read below one preset weighs 1 and the other 0, which makes the choice certain
    // although it is drawn at random.
    presets[0].NormalizedWeight = Spike(0.3f, 1.0f, 0.0f);
    presets[1].NormalizedWeight = Spike(0.3f, 0.0f, 1.0f);
    presets[0].WeightPerFreeCells = Spike(2.0f, 0.0f, 1.0f);
    presets[1].WeightPerFreeCells = Spike(2.0f, 1.0f, 0.0f);
    struct Case {
        BoardStatus Status;
        std::vector<int> Groups;
    };
    // 3 of 10 free is the fraction 0.3, the spike that favours the first preset; 4 of 10 misses it
    // and gives the second. At 2 free cells the spike at 2 favours the second. At 1 free cell the
    // per-cell curves favour the first, where the fraction 0.1 would have given the second, so few
    // free cells must switch curves.
    const Case cases[] = {{{3, 10}, {1, 1, 1}}, {{4, 10}, {2, 2, 2}}, {{2, 10}, {2, 2, 2}}, {{1, 10}, {1, 1, 1}}};
    for (const auto& c : cases) {
        generator.Board->Status = c.Status;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(GroupCounts(generator.Hand()), c.Groups) << c.Status.Free << " of " << c.Status.Count;
    }
}

TEST(SpecialHandGenerator, APresetNeedingMoreColoursThanTheHandHasIsPassedOver) {
    Generator generator;
    generator.Config->Presets = {Shape({3, 1, 1}, 100.0f), Shape({1, 1, 1}, 1.0f), Shape({2, 2, 2}, 50.0f, 5)};
    // The rule gives draw 1 two colours. A pile of three groups needs three different ones, so the
    // preset of weight 100 drops out, and the one of weight 50 starts at draw 5; the lightest is
    // left.
    generator.Make().Setup(HandGenerationSettings{{{1, 2, false, false}}});
    for (int i = 0; i < 20; ++i) {
        const auto hand = generator.Hand(1);
        EXPECT_EQ(GroupCounts(hand), (std::vector<int>{1, 1, 1}));
        EXPECT_LE(ColorsOf(hand).size(), 2u);
    }
    // Nothing fits: no hand, nothing thrown.
    generator.Config->Presets = {Shape({3, 1, 1})};
    // Called on the instance, since the helper's Hand would throw here.
    EXPECT_FALSE(generator.Instance->GenerateHand(3, 1, 0, false));
    // With every weight 0 the first preset is the one.
    generator.Config->Presets = {Shape({1, 1, 1}, 0.0f), Shape({2, 2, 2}, 0.0f)};
    EXPECT_EQ(GroupCounts(generator.Hand(3)), (std::vector<int>{1, 1, 1}));
}

TEST(SpecialHandGenerator, ADrawRuleKeepsTheBoardsColoursAndForcesTheMissingOnesIntoTheHand) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Generator generator(seed);
        // One group per pile means one colour per pile, so three piles show at most three colours.
        generator.Config->Presets = {Shape({1, 1, 1})};
        generator.Board->Colors = {4, 5};
        // Each rule names its draw and its number of colours; the first flag of the second rule is
        // the one that lets black in.
        generator.Make().Setup(HandGenerationSettings{{{1, 3, false, false}, {2, 2, true, false}}});
        // Three colours: the board's 4 and 5 and one new basic colour, which the first pile built must take.
        std::set<int> fresh;
        // Both inputs must be sorted for a set difference, which std::set guarantees.
        std::ranges::set_difference(ColorsOf(generator.Hand(1)), std::set<int>{4, 5},
                                    std::inserter(fresh, fresh.end()));
        ASSERT_EQ(fresh.size(), 1u) << seed;
        EXPECT_LT(*fresh.begin(), 6);
        // Black is allowed in draw 2 and not on the board, so it is forced in; no new basic colour is needed.
        const auto second = ColorsOf(generator.Hand(2));
        EXPECT_TRUE(second.contains(8)) << seed;
        // Checked as a subset: 4 and 5 may be left out of the hand, but nothing beyond 4, 5 and 8
        // may enter.
        EXPECT_TRUE(std::ranges::includes(std::set<int>{4, 5, 8}, second)) << seed;
        // Draws without a rule ignore the board.
        EXPECT_TRUE(std::ranges::all_of(ColorsOf(generator.Hand(3)), [](int id) { return id < 6; }));
    }
}

TEST(SpecialHandGenerator, TheColourCacheOnlyGrowsInOrderOfFirstSighting) {
    Generator generator;
    generator.Config->Presets = {Shape({1, 1, 1})};
    generator.Make().Setup(HandGenerationSettings{{{1, 2, false, false}, {2, 2, false, false}}});
    generator.Board->Colors = {2};
    generator.Hand(1);
    // Colour 5 is listed first now, yet 2 was seen in draw 1 and keeps its place, so the cache
    // reads 2, 5.
    generator.Board->Colors = {5, 2};
    generator.Hand(2);
    EXPECT_EQ(generator.Instance->CachedColors(), (std::vector<int>{2, 5}));
    // An empty board takes nothing out of the cache.
    generator.Board->Colors = {};
    generator.Hand(2);
    EXPECT_EQ(generator.Instance->CachedColors(), (std::vector<int>{2, 5}));
}

TEST(SpecialHandGenerator, AdditiveColoursJoinFromTheirDrawOrMoveCount) {
    std::set<int> early, byDraw, byMoves;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Generator generator(seed);
        // Draw 9 with 29 moves is one short of both thresholds, 10 draws and 30 moves. The next
        // two calls each reach just one of them, so either is enough by itself.
        early.merge(ColorsOf(generator.Hand(9, 29)));
        byDraw.merge(ColorsOf(generator.Hand(10, 0)));
        byMoves.merge(ColorsOf(generator.Hand(2, 30)));
    }
    EXPECT_TRUE(std::ranges::all_of(early, [](int id) { return id < 6; }));
    // Looked for in the union over all 60 seeds, because one hand has room for only a few colours
    // and need not hold a given additive one.
    for (const int additive : {6, 7, 8}) {
        EXPECT_TRUE(byDraw.contains(additive)) << additive;
        EXPECT_TRUE(byMoves.contains(additive)) << additive;
    }
}

}  // namespace
}  // namespace plumerin
