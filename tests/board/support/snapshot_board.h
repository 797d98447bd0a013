// Small boards for the rule tests: cells placed by offset on the game's layout, linked to their neighbours.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "board/merging/merge_cell.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace plumerin::testing {

inline MergeCell EmptyCell(hex::Offset at) {
    MergeCell cell;
    cell.Coordinate = at;
    return cell;
}

inline MergeCell PileCell(hex::Offset at, std::vector<StackData> groups) {
    auto cell = EmptyCell(at);
    cell.Groups = std::move(groups);
    return cell;
}

inline MergeCell LockedCell(hex::Offset at, LockedTileType kind, int unlockScore = 1) {
    auto cell = EmptyCell(at);
    cell.IsLocked = true;
    cell.LockKind = kind;
    cell.UnlockScore = unlockScore;
    return cell;
}

inline MergeCell CarCell(hex::Offset at, std::optional<CarDriveDirections> direction) {
    auto cell = LockedCell(at, LockedTileType::CarTile, 0);
    cell.CarDirection = direction;
    return cell;
}

// The cells in the given grid order on the flat-odd layout the game uses.
struct SnapshotBoard {
    explicit SnapshotBoard(std::vector<MergeCell> cells) : Cells(std::move(cells)) {
        for (auto& cell : Cells) {
            cell.Neighbours.clear();
            for (const auto neighbour : Grid.GetNeighbors(cell.Coordinate))
                if (const auto index = Find(neighbour)) cell.Neighbours.push_back(*index);
        }
    }

    std::optional<std::size_t> Find(hex::Offset at) const {
        for (std::size_t i = 0; i < Cells.size(); ++i)
            if (Cells[i].Coordinate == at) return i;
        return std::nullopt;
    }
    std::size_t At(hex::Offset at) const {
        const auto index = Find(at);
        if (!index) throw std::out_of_range("no cell at " + hex::ToText(at));
        return *index;
    }
    MergeCell& operator[](hex::Offset at) { return Cells[At(at)]; }

    std::vector<hex::Offset> OffsetsOf(const std::vector<std::size_t>& indices) const {
        std::vector<hex::Offset> offsets;
        for (const auto i : indices) offsets.push_back(Cells[i].Coordinate);
        return offsets;
    }

    hex::HexagonalGrid Grid{hex::HexagonalGridType::FlatOdd, 0.975f};
    std::vector<MergeCell> Cells;
};

// A centre cell and, around it, up to six cells in its neighbour order (their own coordinates are replaced).
inline SnapshotBoard Flower(MergeCell centre, std::vector<MergeCell> ring) {
    const hex::HexagonalGrid grid(hex::HexagonalGridType::FlatOdd, 0.975f);
    centre.Coordinate = {0, 0};
    std::vector<MergeCell> cells{std::move(centre)};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i].Coordinate = grid.GetNeighbor({0, 0}, static_cast<int>(i));
        cells.push_back(std::move(ring[i]));
    }
    return SnapshotBoard(std::move(cells));
}

}  // namespace plumerin::testing
