// Where cars drive: each car's lane of cells ahead, which car moves first, how far it gets, and which car cells
// a save keeps.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "board/merging/merge_cell.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace plumerin {

// One step ahead as a cube delta (X = Q, Z = R), and the car model's angle about the vertical axis in degrees.
// None for a value outside 1 to 6: a zero step would give a lane that never ends.
std::optional<hex::Cubic> CarStep(CarDriveDirections direction);
std::optional<float> CarInitialAngle(CarDriveDirections direction);

// The cells ahead of a car, nearest first: step after step while the board has a cell there. A hole ends the
// lane even when cells lie beyond it. Empty for a step that is no step.
std::vector<std::size_t> GetPathForCarWithDirection(std::span<const MergeCell> cells, const hex::HexagonalGrid& grid,
                                                    hex::Offset carPosition, hex::Cubic step);

// Where a car leaving the board drives to: past the last cell of its lane by `offset`, away from where it started.
glm::vec3 DriveOutPosition(glm::vec3 carCell, glm::vec3 lastCell, float offset);

struct CarLane {
    // The car's place among the level's cars in grid order, kept through every re-ordering.
    std::size_t Id = 0;
    // The cell the car stands on; none once it has left the board.
    std::optional<std::size_t> Cell;
    // The cells still ahead, nearest first.
    std::vector<std::size_t> PathTiles;
    // It has started driving off the board.
    bool HasReachedDestination = false;
};

struct CarFleet {
    std::vector<CarLane> Cars;
    // Cells a car drove away from to another cell of the board, whose lock is still being removed.
    std::vector<std::size_t> VacatedCells;
};

struct CachedCars {
    CarFleet Fleet;
    // The car whose lane is empty: caching stopped there, so it and the cars after it never drive.
    std::optional<std::size_t> EmptyPathAt;
    // Cars whose record gives no direction this game knows; they never drive, the others still do.
    std::vector<std::size_t> WithoutDirection;
};

// The cars of a new board, in grid order, each with its lane.
CachedCars CacheCurrentCars(std::span<const MergeCell> cells, const hex::HexagonalGrid& grid);

// The order in which a pass tries the cars: most unlocked cells ahead first, equal counts in their previous order.
// A pass keeps this order for the next one.
void SortCarsForPass(CarFleet& fleet, std::span<const MergeCell> cells);

enum class CarMoveKind {
    // The cell ahead is locked or holds a pile.
    Stay,
    // Nothing stands between the car and the edge.
    DriveOff,
    // It drives up to the last free cell before an obstacle and parks there.
    DriveTo,
};

struct CarMove {
    CarMoveKind Kind = CarMoveKind::Stay;
    // The leading run of unlocked, empty cells it crosses (placement is blocked on them while it drives).
    std::size_t FreeCells = 0;
    // DriveTo: the cell it parks on.
    std::optional<std::size_t> Target;
};

CarMove PlanCarMove(const CarLane& car, std::span<const MergeCell> cells);

// The car has arrived: its lane shortens by the cells crossed and it stands on its target, or nowhere after it
// left the board. Call it when the target is locked with the car, so that from then on the cell it left is saved
// as unlocked.
void ApplyCarMove(CarFleet& fleet, std::size_t car, const CarMove& move);

// Whether a save writes this cell as unlocked although its lock is still on: a car has left it for another cell
// and stands there locked already, so keeping both would store two cars. A car leaving the board keeps its cell
// until the cell opens, since that opening is what counts it.
bool SavesAsUnlocked(const CarFleet& fleet, std::span<const MergeCell> cells, std::size_t cell);

}  // namespace plumerin
