/*
 * Converts between cells and points of the plane with cubes as the hub: a point becomes a
 * fractional axial pair, the rounding Cubic constructor snaps it to a cell, and ToOffset turns
 * that into column and row. Neighbour lookups skip the cubes and add a delta from a table picked
 * by layout and parity. Each switch on Type handles the four layouts, and another value ends in a
 * HexagonalException whose text the message builder puts together.
 */
#include "board/hex/hexagonal_grid.h"

namespace plumerin::hex {
namespace {

using NeighborTable = HexagonalGrid::NeighborTable;

// The PointyOdd and FlatOdd tables serve shifted rows and columns, the Even ones unshifted lines,
// whatever the layout. Entry i is the same direction in all four, so entries cannot be reordered
// in one table alone: axial (+1, -1) is offset (+1, -1) from a shifted row and (0, -1) from an
// unshifted one.
constexpr NeighborTable PointyOddNeighbors{{{+1, 0}, {+1, -1}, {0, -1}, {-1, 0}, {0, +1}, {+1, +1}}};
constexpr NeighborTable PointyEvenNeighbors{{{+1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, +1}, {0, +1}}};
constexpr NeighborTable FlatOddNeighbors{{{+1, +1}, {+1, 0}, {0, -1}, {-1, 0}, {-1, +1}, {0, +1}}};
constexpr NeighborTable FlatEvenNeighbors{{{+1, 0}, {+1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, +1}}};

// Inscribed over described radius: an inscribed radius of 1 gives a described one of about 1.1547.
constexpr double Cos30 = 0.8660254037844387;

// Parity on two's complement: -1 and -3 are odd.
constexpr bool IsOdd(int value) { return (value & 1) != 0; }

// Must stay noreturn, as callers end on it without returning a value.
[[noreturn]] void FailOnType(const HexagonalGrid& grid, std::string_view operation,
                             std::initializer_list<HexagonalException::Field> fields) {
    throw HexagonalException(std::string(operation) + " failed with unexpected Type", grid,
                             std::span(fields.begin(), fields.size()));
}

}  // namespace

HexagonalGrid::HexagonalGrid(HexagonalGridType type, float inscribedRadius)
    : InscribedRadius(inscribedRadius), DescribedRadius(static_cast<float>(inscribedRadius / Cos30)), Type(type) {}

Offset HexagonalGrid::ToOffset(Cubic coord) const {
    // Only X and Z are read; the halved numbers are always even, so the division is exact.
    const int x = coord.X;
    const int z = coord.Z;
    switch (Type) {
        // Cube (1, -4, 3) becomes column 1 + (3 - 1) / 2 = 2 in row 3; PointyEven gives column 1 +
        // (3 + 1) / 2 = 3. For z = -1, z & 1 is 1, so -2 is halved.
        case HexagonalGridType::PointyOdd:
            return {x + (z - (z & 1)) / 2, z};
        case HexagonalGridType::PointyEven:
            return {x + (z + (z & 1)) / 2, z};
        case HexagonalGridType::FlatOdd:
            return {x, z + (x - (x & 1)) / 2};
        case HexagonalGridType::FlatEven:
            return {x, z + (x + (x & 1)) / 2};
    }
    FailOnType(*this, "ToOffset", {{"coord", ToText(coord)}});
}

Offset HexagonalGrid::ToOffset(float x, float y) const { return ToOffset(ToCubic(x, y)); }

// Takes back the half-shift ToOffset adds: (2, 3) in PointyOdd gives x = 2 - 1 = 1 and z = 3. Y
// follows from those two, so the cube is valid.
Cubic HexagonalGrid::ToCubic(Offset coord) const {
    const int col = coord.X;
    const int row = coord.Y;
    int x = 0;
    int z = 0;
    switch (Type) {
        case HexagonalGridType::PointyOdd:
            x = col - (row - (row & 1)) / 2;
            z = row;
            break;
        case HexagonalGridType::PointyEven:
            x = col - (row + (row & 1)) / 2;
            z = row;
            break;
        case HexagonalGridType::FlatOdd:
            x = col;
            z = row - (col - (col & 1)) / 2;
            break;
        case HexagonalGridType::FlatEven:
            x = col;
            z = row - (col + (col & 1)) / 2;
            break;
        default:
            FailOnType(*this, "ToCubic", {{"coord", ToText(coord)}});
    }
    return {x, -x - z, z};
}

// Inverts ToPoint2, then rounds. In a pointy layout with described radius 1, axial (1, 2) is
// centred near (3.464, 3), which gives back q = 2 - 1 = 1 and r = 2.
Cubic HexagonalGrid::ToCubic(float x, float y) const {
    const float d = DescribedRadius;
    const float s = Sqrt3;
    float q = 0.0f;
    float r = 0.0f;
    switch (Type) {
        case HexagonalGridType::PointyOdd:
        case HexagonalGridType::PointyEven:
            q = (s * x / 3.0f - y / 3.0f) / d;
            r = ((y + y) / 3.0f) / d;
            break;
        case HexagonalGridType::FlatOdd:
        case HexagonalGridType::FlatEven:
            q = ((x + x) / 3.0f) / d;
            r = ((s / 3.0f) * y - x / 3.0f) / d;
            break;
        default:
            FailOnType(*this, "ToCubic", {{"x", FloatText(x)}, {"y", FloatText(y)}});
    }
    // Float arguments select the rounding constructor, which restores the zero sum that separate
    // rounding can break.
    return Cubic(q, -q - r, r);
}

glm::vec2 HexagonalGrid::ToPoint2(Axial coord) const {
    const float d = DescribedRadius;
    const float s = Sqrt3;
    const auto q = static_cast<float>(coord.Q);
    const auto r = static_cast<float>(coord.R);
    switch (Type) {
        case HexagonalGridType::PointyOdd:
        case HexagonalGridType::PointyEven:
            return {d * (s * q + (s * 0.5f) * r), (r * 1.5f) * d};
        case HexagonalGridType::FlatOdd:
        case HexagonalGridType::FlatEven:
            return {(q * 1.5f) * d, d * (s * r + (s * 0.5f) * q)};
    }
    FailOnType(*this, "ToPoint2", {{"coord", ToText(coord)}});
}

// Even layouts shift the even lines, so they pick the tables the other way round.
const NeighborTable& HexagonalGrid::GetNeighborsOffsets(Offset coord) const {
    switch (Type) {
        case HexagonalGridType::PointyOdd:
            return IsOdd(coord.Y) ? PointyOddNeighbors : PointyEvenNeighbors;
        case HexagonalGridType::PointyEven:
            return IsOdd(coord.Y) ? PointyEvenNeighbors : PointyOddNeighbors;
        case HexagonalGridType::FlatOdd:
            return IsOdd(coord.X) ? FlatOddNeighbors : FlatEvenNeighbors;
        case HexagonalGridType::FlatEven:
            return IsOdd(coord.X) ? FlatEvenNeighbors : FlatOddNeighbors;
    }
    FailOnType(*this, "GetNeighborsOffsets", {{"coord", ToText(coord)}});
}

// The remainder of a negative index can be negative: -7 % 6 is -1, which becomes 5.
int HexagonalGrid::NormalizeIndex(int index) {
    const int remainder = index % EdgesCount;
    return remainder < 0 ? remainder + EdgesCount : remainder;
}

// The delta depends on the parity of `coord`, so a walk in one direction has to look it up again
// at each cell.
Offset HexagonalGrid::GetNeighbor(Offset coord, int neighborIndex) const {
    return coord + GetNeighborsOffsets(coord)[static_cast<std::size_t>(NormalizeIndex(neighborIndex))];
}

std::array<Offset, HexagonalGrid::EdgesCount> HexagonalGrid::GetNeighbors(Offset hex) const {
    const auto& table = GetNeighborsOffsets(hex);
    std::array<Offset, EdgesCount> neighbors;
    for (std::size_t i = 0; i < neighbors.size(); ++i) neighbors[i] = hex + table[i];
    return neighbors;
}

HexagonalMessageBuilder& HexagonalMessageBuilder::Append(std::string_view message) {
    _text += message;
    _text += '\n';
    return *this;
}

HexagonalMessageBuilder& HexagonalMessageBuilder::Append(const HexagonalGrid& grid) {
    Append("Type", grid.Type);
    Append("InscribedRadius", grid.InscribedRadius);
    Append("DescribedRadius", grid.DescribedRadius);
    return *this;
}

HexagonalMessageBuilder& HexagonalMessageBuilder::Append(std::span<const std::pair<std::string, std::string>> fields) {
    for (const auto& [name, value] : fields) Append(name, value);
    return *this;
}

// ToString returns a reference into the temporary builder; _message copies the text before that
// builder is destroyed.
HexagonalException::HexagonalException(std::string_view message, const HexagonalGrid& grid,
                                       std::span<const Field> fields)
    : _message(CreateBuilder(message).Append(grid).Append(fields).ToString()) {}

}  // namespace plumerin::hex
