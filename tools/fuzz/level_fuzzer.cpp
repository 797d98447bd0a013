// The packed level records and the saved board: any text reads or is refused, a record that reads is checked
// without fault, and the check gives the same answer for the record written back.
#include "board/grid/grid_generation_config.h"
#include "board/records/grid_validation.h"
#include "board/tiles/tile_color_config.h"
#include "fuzz_check.h"

using namespace plumerin;

namespace {

struct Settings {
    TileColorConfig Colors = fuzz::ReadPackedRecord<TileColorConfig>("Settings/TileColorConfig.json");
    hex::HexagonalGrid Layout =
        fuzz::ReadPackedRecord<GridGenerationConfig>("Settings/GridGenerationConfig.json").MakeGrid();
};

const Settings& Packed() {
    static const Settings settings;
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    if (const auto level = fuzz::RequireRoundTrip<GridData>(text)) {
        const auto faults = ValidateGridData(*level, Packed().Layout, Packed().Colors);
        const auto again = FromJson<GridData>(ToJson(*level));
        fuzz::Require(ValidateGridData(again.Get(), Packed().Layout, Packed().Colors).size() == faults.size(),
                      "a level written back is judged as it was");
    }
    // The in-level save carries a board and a hand of the same record types.
    fuzz::RequireRoundTrip<GameStateSaveData>(text);
    return 0;
}
