// Levels of one cell, published in place of the first level where a test needs the board to fill.
#pragma once

namespace plumerin {

// One free cell: the first drop fills the board.
constexpr const char* OneFreeCellLevel = R"({"GridItemList": [{"Position": {"X": 0, "Y": 0}}],
    "Objectives": [{"Type": 0, "ColorID": 0, "Amount": 20}]})";

// One cell, full from the start: every attempt opens the revive offer at once.
constexpr const char* OneFullCellLevel = R"({"GridItemList": [{"Position": {"X": 0, "Y": 0},
    "TileStackData": {"StackDataList": [{"ColorID": 1, "StackSize": 4}]}}],
    "Objectives": [{"Type": 0, "ColorID": 0, "Amount": 20}]})";

}  // namespace plumerin
