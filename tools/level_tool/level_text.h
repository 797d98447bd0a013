// The level text a designer writes: the board drawn in characters with a legend, the goals and the hands' colours.
// docs/content.md describes the format.
#pragma once

#include "board/hex/hex_coordinates.h"
#include "board/records/grid_data.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plumerin {

// A place in a level text, 1-based as an editor shows it; a line of 0 is the file as a whole.
struct TextPlace {
    int Line = 0;
    int Column = 0;
};

struct LevelFault {
    TextPlace Place;
    std::string Text;
};

// "file:line:column: text", the form editors jump to.
std::string FaultLine(const std::string& file, const LevelFault& fault);

struct LevelText {
    GridData Grid;
    // Where each cell's character stands.
    std::unordered_map<hex::Offset, TextPlace> Cells;
    TextPlace Goals;
    TextPlace Hands;
    TextPlace Board;
};

// Colour names of the texts, by colour id: the six basic colours, then the additive ones.
std::string_view ColourName(int colorId);

// Reads a level text. Every fault found goes to `faults`; the level then holds only what could be read.
LevelText ParseLevelText(std::string_view text, std::vector<LevelFault>& faults);

}  // namespace plumerin
