// The content rules every shipped level keeps, past what the game's loader refuses: cells on the level spacing and
// centred, a board at rest, room to play, locks that can open, goals the board can meet, and the order in which the
// campaign brings blockers in.
#pragma once

#include "board/hand/hand_generator_config.h"
#include "board/hex/hexagonal_grid.h"
#include "board/records/grid_data.h"
#include "board/tiles/tile_color_config.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace plumerin {

struct LevelRuleSettings {
    TileColorConfig Colors;
    hex::HexagonalGrid Layout;
    HandGeneratorConfig Hands;
    int ClearThreshold = 0;
};

// Reads the settings the rules depend on from a packed folder; throws naming a file that is missing or bad.
LevelRuleSettings ReadLevelRuleSettings(const std::filesystem::path& packedRoot);

struct RuleFault {
    enum class Part { Level, Cell, Goals, Hands };
    Part Where = Part::Level;
    // The cell of a Cell fault.
    hex::Offset Cell;
    std::string Text;
};

enum class LevelRuleSet {
    // What any board keeps, the debug boards too: spacing, centring, a board at rest and a free cell.
    Board,
    // A campaign level besides: locks that can open, hand rules and goals the board can meet.
    Campaign,
};

// The faults of one level, `number` being its place in the campaign from 1.
std::vector<RuleFault> CheckLevelRules(const GridData& level, int number, const LevelRuleSettings& settings,
                                       LevelRuleSet rules = LevelRuleSet::Campaign);

struct SequenceFault {
    // From 1; 0 for the campaign as a whole.
    int Number = 0;
    RuleFault Fault;
};

// Rules across the campaign: at least six levels; each blocker first comes alone, on a level that has its goal;
// the second and fifth levels, which open gameplay lessons of their own, start no blocker goal.
std::vector<SequenceFault> CheckSequenceRules(std::span<const GridData> levels);

}  // namespace plumerin
