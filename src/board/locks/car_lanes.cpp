/*
 * Works out car movement on indices into a span of cells, without touching any view.
 * CacheCurrentCars turns locked car cells into lanes, SortCarsForPass orders them, PlanCarMove
 * finds how far one car gets, and ApplyCarMove writes that result back into the fleet. Lanes and
 * VacatedCells hold plain indices, so later calls need the cells in the order they had when the
 * lanes were cached. Planning changes nothing: until a move is applied, the lane still begins at
 * the cells already crossed.
 */
#include "board/locks/car_lanes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace plumerin {
namespace {

struct CarDirectionInfo {
    CarDriveDirections Direction;
    int Q;
    int R;
    float Angle;
};

// Opposite directions have negated steps and angles 180 degrees apart: UpRight is (1, 0) at 60,
// DownLeft is (-1, 0) at 240.
constexpr CarDirectionInfo CarDirectionAngles[] = {
    {CarDriveDirections::Up, 0, 1, 0.0f},           {CarDriveDirections::UpRight, 1, 0, 60.0f},
    {CarDriveDirections::DownRight, 1, -1, 120.0f}, {CarDriveDirections::Down, 0, -1, 180.0f},
    {CarDriveDirections::DownLeft, -1, 0, 240.0f},  {CarDriveDirections::UpLeft, -1, 1, 300.0f},
};

const CarDirectionInfo* Find(CarDriveDirections direction) {
    for (const auto& info : CarDirectionAngles)
        if (info.Direction == direction) return &info;
    return nullptr;
}

bool IsFreeForCar(const MergeCell& cell) { return !cell.IsLocked && cell.Groups.empty(); }

}  // namespace

std::optional<hex::Cubic> CarStep(CarDriveDirections direction) {
    const auto* info = Find(direction);
    if (!info) return std::nullopt;
    // The middle coordinate is derived so that the three sum to zero: DownRight (1, -1) becomes
    // (1, 0, -1).
    return hex::Cubic(info->Q, -info->Q - info->R, info->R);
}

std::optional<float> CarInitialAngle(CarDriveDirections direction) {
    const auto* info = Find(direction);
    if (!info) return std::nullopt;
    return info->Angle;
}

std::vector<std::size_t> GetPathForCarWithDirection(std::span<const MergeCell> cells, const hex::HexagonalGrid& grid,
                                                    hex::Offset carPosition, hex::Cubic step) {
    std::vector<std::size_t> path;
    // A zero step would find the car's own cell on every turn of the loop below.
    if (!step.IsValid() || step == hex::Cubic()) return path;
    std::unordered_map<hex::Offset, std::size_t> byOffset;
    // A later cell at the same offset takes the earlier one's place, as on the board itself.
    for (std::size_t i = 0; i < cells.size(); ++i) byOffset.insert_or_assign(cells[i].Coordinate, i);
    auto at = grid.ToCubic(carPosition);
    while (true) {
        // Stepping before the lookup keeps the car's own cell out of its lane.
        at = at + step;
        const auto found = byOffset.find(grid.ToOffset(at));
        if (found == byOffset.end()) return path;
        path.push_back(found->second);
        // A straight line meets each cell at most once.
        assert(path.size() <= cells.size());
    }
}

glm::vec3 DriveOutPosition(glm::vec3 carCell, glm::vec3 lastCell, float offset) {
    const auto away = lastCell - carCell;
    const auto length = glm::length(away);
    // Coinciding cells give no direction and would divide by zero, so the offset is then dropped.
    // Otherwise a car at x = 0 with its last cell at x = 3 and an offset of 2 drives to x = 5.
    const auto direction = length < 0.00001f ? glm::vec3(0.0f) : away / length;
    return lastCell + direction * offset;
}

CachedCars CacheCurrentCars(std::span<const MergeCell> cells, const hex::HexagonalGrid& grid) {
    CachedCars cached;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        if (!cell.IsLockedAs(LockedTileType::CarTile)) continue;
        const auto step = cell.CarDirection ? CarStep(*cell.CarDirection) : std::nullopt;
        if (!step) {
            cached.WithoutDirection.push_back(i);
            continue;
        }
        auto path = GetPathForCarWithDirection(cells, grid, cell.Coordinate, *step);
        if (path.empty()) {
            cached.EmptyPathAt = i;
            break;
        }
        auto& cars = cached.Fleet.Cars;
        cars.push_back({cars.size(), i, std::move(path), false});
    }
    return cached;
}

void SortCarsForPass(CarFleet& fleet, std::span<const MergeCell> cells) {
    struct Ranked {
        std::ptrdiff_t UnlockedAhead;
        std::size_t Previous;
        CarLane Car;
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < fleet.Cars.size(); ++i) {
        auto& car = fleet.Cars[i];
        // Unlocked cells behind an obstacle count too, so this is a rank and not a distance:
        // unlocked, locked, unlocked, unlocked gives 3, although the car can cross one cell at
        // most.
        const auto ahead = std::ranges::count_if(car.PathTiles, [&](std::size_t c) { return !cells[c].IsLocked; });
        ranked.push_back({ahead, i, std::move(car)});
    }
    // The previous place breaks ties, which keeps the sort stable.
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.UnlockedAhead != b.UnlockedAhead ? a.UnlockedAhead > b.UnlockedAhead : a.Previous < b.Previous;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) fleet.Cars[i] = std::move(ranked[i].Car);
}

CarMove PlanCarMove(const CarLane& car, std::span<const MergeCell> cells) {
    if (car.HasReachedDestination || !car.Cell) return {};
    const auto firstTaken =
        std::ranges::find_if_not(car.PathTiles, [&](std::size_t i) { return IsFreeForCar(cells[i]); });
    const auto free = static_cast<std::size_t>(firstTaken - car.PathTiles.begin());
    if (free == 0) return {};
    // The zero check above comes first, so an empty lane means Stay and not DriveOff. With lane 4,
    // 7, 9 and only 9 locked, two cells are free and the target is 7.
    if (free == car.PathTiles.size()) return {CarMoveKind::DriveOff, free, std::nullopt};
    return {CarMoveKind::DriveTo, free, car.PathTiles[free - 1]};
}

void ApplyCarMove(CarFleet& fleet, std::size_t car, const CarMove& move) {
    assert(car < fleet.Cars.size());
    auto& lane = fleet.Cars[car];
    if (move.Kind == CarMoveKind::Stay) return;
    assert(move.FreeCells <= lane.PathTiles.size());
    // The target is erased with the cells before it: lane 4, 7, 9 with two cells crossed becomes
    // 9, and the car stands on 7.
    lane.PathTiles.erase(lane.PathTiles.begin(), lane.PathTiles.begin() + static_cast<std::ptrdiff_t>(move.FreeCells));
    if (move.Kind == CarMoveKind::DriveOff) {
        lane.HasReachedDestination = true;
        lane.Cell.reset();
        return;
    }
    assert(move.Target && lane.Cell);
    // A car parking on a cell another car once left ends that cell's vacated state: the lock there is its own.
    std::erase(fleet.VacatedCells, *move.Target);
    fleet.VacatedCells.push_back(*lane.Cell);
    lane.Cell = move.Target;
}

bool SavesAsUnlocked(const CarFleet& fleet, std::span<const MergeCell> cells, std::size_t cell) {
    // VacatedCells keeps an entry until another car parks there, so the cell's present lock state
    // has to be checked as well.
    const auto& state = cells[cell];
    return state.IsLockedAs(LockedTileType::CarTile) && state.IsUnlocking &&
           std::ranges::find(fleet.VacatedCells, cell) != fleet.VacatedCells.end();
}

}  // namespace plumerin
