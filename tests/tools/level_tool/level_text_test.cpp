/*
 * Checks level texts at three depths: a drawing parsed into grid data, one level judged by its
 * content, and a campaign judged by the order of its levels. ParseLevelText and CheckLevelText
 * report into a fault list the caller passes in, and an empty list means the text was accepted.
 * CheckSequenceRules instead takes grids already parsed and returns its faults. The rule settings
 * come from the packed records, so a change to those can alter what these cases expect.
 */
#include "engine/base/text.h"
#include "level_campaign.h"
#include "support/packed_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumerin {
namespace {

const LevelRuleSettings& Settings() {
    // Read on the first call and kept for the whole run, so the returned reference stays valid
    // between tests.
    static const auto settings = ReadLevelRuleSettings(testing::PackedRoot);
    return settings;
}

// "col,row" and what stands there: a lock's kind and count, then the pile's groups, bottom first.
std::vector<std::string> Describe(const GridData& grid) {
    std::vector<std::string> cells;
    for (const auto& item : grid.GridItemList) {
        auto text = Format("{0},{1}", item.Coordinate.X, item.Coordinate.Y);
        // The suffixes appear only when a flag departs from the usual: " open" when placing is
        // allowed, " forever" when the lock cannot be undone. A plain "lock 2:2" therefore also
        // states that both flags are at their usual values.
        if (const auto& lock = item.LockedTileData)
            text += Format(" lock {0}:{1}{2}{3}", static_cast<int>(lock->LockedTileType), lock->UnlockScore,
                           lock->IsPlacingAllowed ? " open" : "", lock->IsUnlockable ? "" : " forever");
        // A cell with neither lock nor pile ends up as its bare coordinate, such as "0,0".
        if (item.TileStackData)
            for (const auto& group : item.TileStackData->StackDataList)
                text += Format(" {0}x{1}", group.ColorID, group.StackSize);
        cells.push_back(text);
    }
    return cells;
}

// Two characters across make one column, and the middle of the drawing becomes column 0. Here the
// cells stand at characters 3 to 11, so character 7 is column 0, character 3 is column -2 and
// character 11 is column 2.
TEST(LevelText, TheDrawingBecomesCellsCentredOnTheOriginInColumnOrder) {
    std::vector<LevelFault> faults;
    const auto level = ParseLevelText(R"(# A small board.
goals: red 12, score 30
hands: 1-2 3 colours, 3 4 colours + white
board:
    .   a
  .   .   >
    B   .
legend:
  a: red 2, blue 1
  B: barrel 2
  >: car down-right
)",
                                      faults);
    // The message calls front() only when the assertion fails, and then the list has an entry.
    ASSERT_TRUE(faults.empty()) << faults.front().Text;
    // Order is by column, then by row from low to high, not by reading order: "B" on the last
    // board line comes second, as -1,-1. The indices used below rely on this order.
    EXPECT_EQ(Describe(level.Grid), (std::vector<std::string>{"-2,0", "-1,-1 lock 2:2", "-1,0", "0,0", "1,-1",
                                                              "1,0 2x2 4x1", "2,0 lock 7:0"}));
    // Odd columns stand half a row up; the lines run down the screen as the board does.
    const auto& pile = level.Grid.GridItemList[5];
    EXPECT_FLOAT_EQ(pile.Position.X, 1.68875f);
    EXPECT_FLOAT_EQ(pile.Position.Y, 0.975f);
    // The half-row shift gives both heights: with rows 1.95 apart, row 0 of an odd column lies at
    // 0.5 * 1.95 = 0.975, and row -1 at -0.5 * 1.95 = -0.975.
    EXPECT_FLOAT_EQ(level.Grid.GridItemList[1].Position.Y, -0.975f);
    EXPECT_EQ(level.Grid.GridItemList[6].LockedTileData->CarDirection(), CarDriveDirections::DownRight);
    EXPECT_EQ(level.Cells.at({1, 0}).Line, 5);
    EXPECT_EQ(level.Cells.at({1, 0}).Column, 9);

    ASSERT_EQ(level.Grid.Objectives.size(), 2u);
    EXPECT_EQ(level.Grid.Objectives[0]->Type, ObjectiveType::TileColorCount);
    EXPECT_EQ(level.Grid.Objectives[0]->ColorID, 2);
    EXPECT_EQ(level.Grid.Objectives[0]->Amount, 12);
    EXPECT_EQ(level.Grid.Objectives[1]->Type, ObjectiveType::Score);
    const auto& rules = level.Grid.HandGenerationSettings->DrawSettings;
    // A range becomes one rule per draw, so "1-2" and "3" give three rules from two entries, and
    // only the last carries white.
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[1].Draw, 2);
    EXPECT_EQ(rules[2].ColorsCount, 4);
    EXPECT_TRUE(rules[2].AdditiveColorWhite);
    EXPECT_FALSE(rules[1].AdditiveColorWhite);
}

TEST(LevelText, EveryCellGetsRecordsOfItsOwn) {
    std::vector<LevelFault> faults;
    // Both piles hold the same groups, so the inequality below can come only from separate
    // records, not from different content.
    const auto level = ParseLevelText("goals: score 30\nboard:\n  a   a\nlegend:\n  a: red 2\n", faults);
    ASSERT_EQ(level.Grid.GridItemList.size(), 2u);
    // Play changes a pile's record in place; two cells drawn with one character must not share one.
    EXPECT_NE(level.Grid.GridItemList[0].TileStackData, level.Grid.GridItemList[1].TileStackData);
}

// One faulty text with the place and wording expected for it. Fault only labels failure messages
// and is never compared with the result.
struct BadLevel {
    const char* Fault;
    const char* Text;
    // Where the fault is reported, and a part of its text.
    int Line;
    // Counted from 1 with indentation included: in "goals: red 2, score" the word "score" starts
    // at 15. Faults of the whole goals or hands line use column 1.
    int Column;
    // Matched as a substring, so the rest of the message may change freely.
    const char* Says;
};

// Each text holds one fault; the rest of it is a level the rules accept.
const BadLevel BadLevels[] = {
    {"unknown line", "goals: score 30\ntitle: Twins\nboard:\n  .\n", 2, 1, "unknown line 'title'"},
    {"goal without amount", "goals: red 2, score\nboard:\n  .   a\nlegend:\n  a: red 2\n", 1, 15, "'score' is no goal"},
    {"unknown goal", "goals: stars 4\nboard:\n  .\n", 1, 8, "unknown goal 'stars'"},
    {"backward draws", "goals: score 30\nhands: 5-2 3 colours\nboard:\n  .\n", 2, 8, "'5-2' is no range"},
    {"unknown hand word", "goals: score 30\nhands: 1 3 stripes\nboard:\n  .\n", 2, 8, "unknown word 'stripes'"},
    {"undefined character", "goals: score 30\nboard:\n  .   x\n", 3, 7, "'x' is not in the legend"},
    {"between columns", "goals: score 30\nboard:\n  .  .\n", 3, 6, "between two columns"},
    {"half a row off", "goals: score 30\nboard:\n  .   .\n  .\n", 4, 3, "half a row off"},
    {"tab in the board", "goals: score 30\nboard:\n  .   .\t\n", 3, 8, "a tab"},
    {"legend not drawn", "goals: score 30\nboard:\n  .\nlegend:\n  a: red 2\n", 5, 3, "'a' is not drawn"},
    {"car without direction", "goals: score 30\nboard:\n  c   .\nlegend:\n  c: car sideways\n", 5, 6, "a car faces"},
    {"count missing", "goals: score 30\nboard:\n  b   .\nlegend:\n  b: barrel\n", 5, 6, "'barrel' needs a number"},
    {"two locks", "goals: score 30\nboard:\n  b   .\nlegend:\n  b: barrel 2, ice 1\n", 5, 16, "one lock"},
    {"flag before a lock", "goals: score 30\nboard:\n  b   .\nlegend:\n  b: open, red 2\n", 5, 6, "after a lock"},
    {"legend twice", "goals: score 30\nboard:\n  a   .\nlegend:\n  a: red 2\n  a: red 3\n", 6, 3, "twice"},
    // The content rules, each reported at its cell, or at the goals or hands line.
    {"too many hits", "goals: barrels 1, score 30\nboard:\n  b   .\n    .\nlegend:\n  b: barrel 5\n", 3, 3,
     "a barrel takes 1 to 3, not 5"},
    {"grass without a pile", "goals: grass 1, score 30\nboard:\n  g   .\nlegend:\n  g: grass\n", 3, 3,
     "a grass stands on a pile"},
    {"ad lock on a pile", "goals: score 30\nboard:\n  A   .\nlegend:\n  A: ad, red 2\n", 3, 3,
     "a ad lock cannot stand on a pile"},
    {"shut for good", "goals: barrels 1, score 30\nboard:\n  b   .\n    .\nlegend:\n  b: barrel 2, forever\n", 3, 3,
     "only a camera may stay shut"},
    {"equal tops side by side", "goals: score 30\nboard:\n  a   .\n    a\nlegend:\n  a: red 2\n", 3, 3,
     "would merge at once"},
    {"a full top group", "goals: score 30\nboard:\n  a   .\nlegend:\n  a: red 10\n", 3, 3, "would clear at once"},
    {"equal groups in a pile", "goals: score 30\nboard:\n  a   .\nlegend:\n  a: red 2, red 3\n", 3, 3,
     "have one colour"},
    {"no free cell", "goals: score 30\nboard:\n  a\nlegend:\n  a: red 2\n", 2, 1, "no free cell"},
    {"car facing the edge", "goals: cars 1, score 30\nboard:\n  .   c\nlegend:\n  c: car down-right\n", 3, 7,
     "faces the edge"},
    {"no neighbour can hold a pile",
     "goals: barrels 1, score 30\nboard:\n  b   a   .\nlegend:\n  a: red 2\n  b: barrel 2\n", 3, 3,
     "nothing ever hits it"},
    {"more barrels asked than stand", "goals: barrels 3, score 30\nboard:\n  b   .\n    .\nlegend:\n  b: barrel 2\n", 1,
     1, "asks for 3, the board holds 1"},
    {"colour goal not on the board",
     "goals: blue 9, score 30\nhands: 1 3 colours\nboard:\n  a   .\nlegend:\n  a: red 2\n", 1, 1, "not on the board"},
    {"no score goal", "goals: red 4\nhands: 1 3 colours\nboard:\n  a   .\nlegend:\n  a: red 2\n", 1, 1,
     "no score goal"},
    {"a goal twice", "goals: score 30, score 40\nboard:\n  .\n", 1, 1, "comes twice"},
    {"two rules for one draw", "goals: score 30\nhands: 1-3 3 colours, 3 2 colours\nboard:\n  .\n", 2, 1,
     "two rules for draw 3"},
    {"too many colours", "goals: score 30\nhands: 1 6 colours\nboard:\n  .\n", 2, 1, "more than a hand holds"},
};

// Runs the table through the full check, which covers both syntax and content rules. Number 7
// keeps the cases clear of the special demands on level 1, which would add faults of their own.
TEST(LevelText, EachFaultNamesItsLineAndCell) {
    for (const auto& bad : BadLevels) {
        std::vector<LevelFault> faults;
        CheckLevelText(bad.Text, 7, Settings(), faults);
        // Has to be fatal, since front() and back() below need an entry; it also ends the loop,
        // leaving later cases unchecked.
        ASSERT_FALSE(faults.empty()) << bad.Fault << " was accepted";
        // A second fault means that one mistake also set off another rule, or that the table's
        // text breaks more than it was meant to.
        EXPECT_EQ(faults.size(), 1u) << bad.Fault << ": also " << faults.back().Text;
        const auto& fault = faults.front();
        EXPECT_EQ(fault.Place.Line, bad.Line) << bad.Fault << ": " << fault.Text;
        EXPECT_EQ(fault.Place.Column, bad.Column) << bad.Fault << ": " << fault.Text;
        EXPECT_NE(fault.Text.find(bad.Says), std::string::npos) << bad.Fault << ": " << fault.Text;
        // rfind with position 0 can match only at the start, so this tests the prefix, for example
        // "Level_7.level:2:1: ".
        EXPECT_EQ(FaultLine("Level_7.level", fault).rfind(Format("Level_7.level:{0}:{1}: ", bad.Line, bad.Column), 0),
                  0u);
    }
}

// The first level teaches on an empty flower around the centre, with a score goal its fixed hand cannot reach.
TEST(LevelText, TheFirstLevelKeepsItsLesson) {
    const std::string flower = "board:\n    .\n  .   .\n    a\n  .   .\n    .\nlegend:\n  a: red 2\n";
    std::vector<LevelFault> faults;
    CheckLevelText("goals: score 20\n" + flower, 2, Settings(), faults);
    EXPECT_TRUE(faults.empty()) << "level 2 may start with a pile in the middle";
    CheckLevelText("goals: score 12\n" + flower, 1, Settings(), faults);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].Place.Line, 1);
    EXPECT_NE(faults[0].Text.find("20 or more"), std::string::npos) << faults[0].Text;
    EXPECT_EQ(faults[1].Place.Line, 5);
    EXPECT_NE(faults[1].Text.find("flower"), std::string::npos) << faults[1].Text;
}

// Parses only, without the content rules of CheckLevelText. A fault is recorded without stopping
// the test, because a fatal assertion cannot be used in a function that returns a value.
GridData Level(const std::string& text) {
    std::vector<LevelFault> faults;
    auto level = ParseLevelText(text, faults);
    EXPECT_TRUE(faults.empty()) << text;
    return std::move(level.Grid);
}

// Builds campaigns from five small grids. A level's number is its position counted from 1, so
// barrels in third place are judged as level 3. Apart from the short case, each campaign has six
// levels, so that its length adds no fault.
TEST(LevelText, TheCampaignBringsEachBlockerInAloneWithItsGoal) {
    const auto plain = Level("goals: score 30\nboard:\n  .   .\n");
    const auto barrels = Level("goals: barrels 1, score 30\nboard:\n  .   b\nlegend:\n  b: barrel 1\n");
    const auto ice = Level("goals: ice 1, score 30\nboard:\n  .   i\nlegend:\n  i: ice 1, red 2\n");
    // Brings barrels and ice together. In third place both are new and level 3 is named twice;
    // after a level with barrels, only ice is new and level 4 is named once.
    const auto both =
        Level("goals: barrels 1, ice 1, score 30\nboard:\n  i   .   b\nlegend:\n  b: barrel 1\n  i: ice 1, red 2\n");
    const auto rocketsWithoutGoal = Level("goals: score 30\nboard:\n  .   r\nlegend:\n  r: rockets 2\n");
    struct Case {
        const char* Name;
        std::vector<GridData> Levels;
        // The level each fault names, 0 for the campaign.
        std::vector<int> Faults;
    } cases[] = {
        {"in order", {plain, plain, barrels, plain, plain, ice}, {}},
        {"too short", {plain, plain, plain}, {0}},
        {"two new blockers at once", {plain, plain, both, plain, plain, plain}, {3, 3}},
        {"a new blocker beside one met before", {plain, plain, barrels, both, plain, plain}, {4}},
        {"a blocker goal on a lesson level", {plain, barrels, plain, plain, ice, plain}, {2, 5}},
        // Rocket pads count no goal of their own.
        {"a blocker without a goal kind", {plain, plain, rocketsWithoutGoal, plain, plain, plain}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> numbers;
        // Only the numbers are compared, in the order reported. Repeats count, so {3, 3} differs
        // from {3}.
        for (const auto& fault : CheckSequenceRules(c.Levels)) numbers.push_back(fault.Number);
        EXPECT_EQ(numbers, c.Faults) << c.Name;
    }
}

}  // namespace
}  // namespace plumerin
