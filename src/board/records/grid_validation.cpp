/*
 * Checks a level record against the grid layout, the known colours and the limits, and gathers the
 * faults as readable lines. ValidateGridData returns them, an empty list meaning none were found,
 * and RequireValidGridData turns a non-empty list into one exception. The work is done by a
 * short-lived GridFaults, whose checks add to one shared list in a fixed order: cell count, cells,
 * objectives, draw rules. The record itself is never changed.
 */
#include "board/records/grid_validation.h"

#include <stdexcept>

#include "engine/base/text.h"

#include <cmath>
#include <unordered_map>

namespace plumerin {
namespace {

// An enum field filled from a number can hold a value that no enumerator has, so the value is
// compared with each declared one.
template <class E>
bool IsDeclared(E value) {
    for (const auto known : EnumValues<E>())
        if (known == value) return true;
    return false;
}

// One run of the checks over one record. It keeps references to all four arguments, so they must
// outlive it.
class GridFaults {
public:
    GridFaults(const GridData& grid, const hex::HexagonalGrid& layout, const TileColorConfig& colors,
               const GridDataLimits& limits)
        : _grid(grid), _layout(layout), _colors(colors), _limits(limits) {}

    std::vector<std::string> Find() {
        CheckCellCount();
        // The cap is tested between cells, not inside one: with 49 faults so far, a cell with two
        // more brings the list to 51 and ends the loop. The objective and draw rule checks still
        // run after that.
        for (std::size_t i = 0; i < _grid.GridItemList.size() && _faults.size() < MaxFaults; ++i) CheckCell(i);
        CheckObjectives();
        CheckDrawSettings();
        // Good for one call: the faults are moved out while the cell table stays filled, so a
        // second run would find cells falling on themselves.
        return std::move(_faults);
    }

private:
    // A damaged file can repeat one fault for every cell; the first ones say enough.
    static constexpr std::size_t MaxFaults = 50;

    void Add(std::string fault) { _faults.push_back(std::move(fault)); }

    std::string CellName(std::size_t index) const {
        const auto& position = _grid.GridItemList[index].Position;
        return Format("cell {0} at ({1}, {2})", index, position.X, position.Y);
    }

    void CheckCellCount() {
        const auto count = _grid.GridItemList.size();
        if (count == 0) Add("the board has no cells");
        if (count > static_cast<std::size_t>(_limits.MaxCells))
            Add(Format("the board has {0} cells, more than {1}", count, _limits.MaxCells));
    }

    void CheckCell(std::size_t index) {
        const auto& item = _grid.GridItemList[index];
        // A cell is looked up in the layout only when its position passed. Its lock and pile are
        // checked either way, so one pass reports as much as it can.
        if (CheckPosition(index)) CheckDuplicate(index);
        if (item.LockedTileData) CheckLock(index, *item.LockedTileData);
        if (item.TileStackData) CheckPile(index, *item.TileStackData);
    }

    bool CheckPosition(std::size_t index) {
        const auto& position = _grid.GridItemList[index].Position;
        // Must come before the range check: NaN compares false with any limit and would pass
        // there.
        if (!std::isfinite(position.X) || !std::isfinite(position.Y)) {
            Add(CellName(index) + ": the position is not a finite number");
            return false;
        }
        if (std::fabs(position.X) > _limits.MaxCoordinate || std::fabs(position.Y) > _limits.MaxCoordinate) {
            Add(Format("{0}: the position is more than {1} from the origin", CellName(index), _limits.MaxCoordinate));
            return false;
        }
        return true;
    }

    void CheckDuplicate(std::size_t index) {
        const auto& position = _grid.GridItemList[index].Position;
        const auto offset = _layout.ToOffset(position.X, position.Y);
        // The first cell on an offset keeps the entry. If cells 2, 5 and 9 share one, both 5 and 9
        // are reported against cell 2.
        const auto [existing, added] = _cellsByOffset.try_emplace(offset, index);
        if (!added)
            Add(Format("{0}: falls on {1}, the cell of {2}", CellName(index), ToText(offset),
                       CellName(existing->second)));
    }

    void CheckLock(std::size_t index, const LockedTileData& lock) {
        if (!IsDeclared(lock.LockedTileType)) {
            Add(Format("{0}: unknown lock kind {1}", CellName(index), static_cast<int>(lock.LockedTileType)));
            // The remaining checks depend on the kind, or mean little without it, so an unknown
            // kind is the only fault given for the lock.
            return;
        }
        if (std::abs(lock.UnlockScore) > _limits.MaxUnlockScore)
            Add(Format("{0}: the unlock score {1} is out of range", CellName(index), lock.UnlockScore));
        if (lock.LockedTileType != LockedTileType::CarTile) return;
        // Two faults are told apart: no direction could be read, or a number was read that is no
        // direction. A 0 falls under the second, as the declared values run from 1 to 6.
        const auto direction = lock.CarDirection();
        if (!direction)
            Add(CellName(index) + ": a car without a drive direction");
        else if (!IsDeclared(*direction))
            Add(Format("{0}: unknown car drive direction {1}", CellName(index), static_cast<int>(*direction)));
    }

    void CheckPile(std::size_t index, const TileStackData& pile) {
        // Wider than the group sizes, so the sum does not overflow: two groups of 2000000000 make
        // 4000000000, which an int cannot hold. A pile without groups passes, being an empty cell.
        long long tiles = 0;
        for (std::size_t g = 0; g < pile.StackDataList.size(); ++g) {
            const auto& group = pile.StackDataList[g];
            if (!_colors.IsKnownColor(group.ColorID))
                Add(Format("{0}: group {1} has the unknown colour {2}", CellName(index), g, group.ColorID));
            if (group.StackSize < 1) Add(Format("{0}: group {1} has {2} tiles", CellName(index), g, group.StackSize));
            tiles += group.StackSize;
        }
        if (tiles > _limits.MaxPileTiles)
            Add(Format("{0}: the pile has {1} tiles, more than {2}", CellName(index), tiles, _limits.MaxPileTiles));
    }

    void CheckObjectives() {
        if (_grid.Objectives.empty()) Add("the level has no objectives");
        for (std::size_t i = 0; i < _grid.Objectives.size(); ++i) {
            const auto& objective = _grid.Objectives[i];
            if (!objective) {
                Add(Format("objective {0} is null", i));
                // The checks below read through the pointer, so a null objective ends here and the
                // next one is taken.
                continue;
            }
            if (!IsDeclared(objective->Type))
                Add(Format("objective {0}: unknown kind {1}", i, static_cast<int>(objective->Type)));
            // Other kinds leave the colour at 0 and do not use it, so it is checked for colour
            // objectives only.
            if (objective->Type == ObjectiveType::TileColorCount && !_colors.IsKnownColor(objective->ColorID))
                Add(Format("objective {0}: unknown colour {1}", i, objective->ColorID));
            if (std::abs(objective->Amount) > _limits.MaxObjectiveAmount)
                Add(Format("objective {0}: the amount {1} is out of range", i, objective->Amount));
        }
    }

    void CheckDrawSettings() {
        // A record without hand rules is valid, and so is one with an empty rule list.
        if (!_grid.HandGenerationSettings) return;
        const auto& rules = _grid.HandGenerationSettings->DrawSettings;
        // A rule of no colour would deal no hand at all.
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (rules[i].ColorsCount < 1 || rules[i].ColorsCount > _limits.MaxDrawColors)
                Add(Format("draw rule {0}: {1} colours", i, rules[i].ColorsCount));
    }

    const GridData& _grid;
    const hex::HexagonalGrid& _layout;
    const TileColorConfig& _colors;
    const GridDataLimits& _limits;
    std::unordered_map<hex::Offset, std::size_t> _cellsByOffset;
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> ValidateGridData(const GridData& grid, const hex::HexagonalGrid& layout,
                                          const TileColorConfig& colors, const GridDataLimits& limits) {
    return GridFaults(grid, layout, colors, limits).Find();
}

// The throwing form of ValidateGridData, for callers that cannot go on with a faulty level. The
// message opens with the level name and gives each fault an indented line of its own.
void RequireValidGridData(const GridData& grid, const hex::HexagonalGrid& layout, const TileColorConfig& colors,
                          const std::string& levelName) {
    // No limits are passed, so the default ones apply.
    const auto errors = ValidateGridData(grid, layout, colors);
    if (errors.empty()) return;
    std::string text = levelName + " is refused:";
    for (const auto& error : errors) text += "\n  " + error;
    throw std::runtime_error(text);
}

}  // namespace plumerin
