// The board's coordinate library: four layouts of a hexagonal grid, conversions, neighbours and rings.
#pragma once

#include "board/hex/hex_coordinates.h"
#include "engine/base/enum.h"
#include "engine/base/text.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <exception>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plumerin::hex {

// Pointy layouts have a corner at the top and form rows; flat ones an edge at the top and form columns. Odd and
// even name which rows (or columns) are shifted half a cell towards +x (or +y), parity taken on two's complement.
PLUMERIN_ENUM(HexagonalGridType, std::uint8_t, PointyOdd, PointyEven, FlatOdd, FlatEven)

// A layout and a cell size; every operation is a pure function of the value and its arguments.
class HexagonalGrid {
public:
    static constexpr int EdgesCount = 6;
    static constexpr float Sqrt3 = 1.7320508f;
    using NeighborTable = std::array<Offset, EdgesCount>;

    HexagonalGrid(HexagonalGridType type, float inscribedRadius);

    float InscribedRadius;
    // Centre to corner, InscribedRadius / cos 30 degrees worked out in double.
    float DescribedRadius;
    HexagonalGridType Type;

    float Side() const { return DescribedRadius; }

    Offset ToOffset(Cubic coord) const;
    // The cell holding a point of the plane.
    Offset ToOffset(float x, float y) const;
    Cubic ToCubic(Offset coord) const;
    Cubic ToCubic(float x, float y) const;
    static Axial ToAxial(Cubic cubic) { return {cubic.X, cubic.Z}; }
    Axial ToAxial(Offset offset) const { return ToAxial(ToCubic(offset)); }
    // The centre of a cell; the board puts it at the world point (x, 0, y).
    glm::vec2 ToPoint2(Axial coord) const;
    glm::vec2 ToPoint2(Offset coord) const { return ToPoint2(ToAxial(coord)); }

    // The six deltas around `coord`, in the one direction order every table shares (as axial deltas: (+1, 0),
    // (+1, -1), (0, -1), (-1, 0), (-1, +1), (0, +1)); the merge tie-breaks depend on this order.
    const NeighborTable& GetNeighborsOffsets(Offset coord) const;
    // Index mod 6 in 0..5, so -1 is 5.
    static int NormalizeIndex(int index);
    Offset GetNeighbor(Offset coord, int neighborIndex) const;
    std::array<Offset, EdgesCount> GetNeighbors(Offset hex) const;
    // The cells at distance `radius`, lazily (see RingWalk).
    auto GetNeighborsRing(Offset center, int radius) const;
};

// Builds the text of a HexagonalException: lines, then "name=value; " pairs.
class HexagonalMessageBuilder {
public:
    explicit HexagonalMessageBuilder(std::string_view message) { Append(message); }

    HexagonalMessageBuilder& Append(std::string_view message);
    // "Type", "InscribedRadius" and "DescribedRadius", in that order.
    HexagonalMessageBuilder& Append(const HexagonalGrid& grid);
    HexagonalMessageBuilder& Append(std::span<const std::pair<std::string, std::string>> fields);
    template <class T>
    void Append(std::string_view name, const T& value) {
        _text += Format("{0}={1}; ", name, value);
    }
    const std::string& ToString() const { return _text; }

private:
    std::string _text;
};

// The one error of the coordinate library: a grid whose layout byte names no layout.
class HexagonalException : public std::exception {
public:
    using MessageBuilder = HexagonalMessageBuilder;
    using Field = std::pair<std::string, std::string>;

    static MessageBuilder CreateBuilder(std::string_view message) { return MessageBuilder(message); }

    HexagonalException(std::string_view message, const HexagonalGrid& grid, std::span<const Field> fields);
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

// The ring at `radius` around `center` over any coordinate type: from the cell `radius` steps in direction 4,
// `radius` steps along each of the directions 0 to 5, each cell once; radius 0 is the centre, a negative radius
// nothing. Steps are taken as the walk is read, and every pass starts afresh.
template <class T, class Step>
class RingWalk : public std::ranges::view_interface<RingWalk<T, Step>> {
public:
    RingWalk(T center, int radius, Step step) : _center(center), _radius(radius), _step(std::move(step)) {}

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const RingWalk* walk) : _walk(walk) {
            if (walk->_radius < 0) {
                _side = EdgesCount;
                return;
            }
            _current = walk->_center;
            for (int i = 0; i < walk->_radius; ++i) _current = walk->_step(_current, 4);
        }
        const T& operator*() const { return _current; }
        Iterator& operator++() {
            if (_walk->_radius == 0) {
                _side = EdgesCount;
                return *this;
            }
            _current = _walk->_step(_current, _side);
            if (++_stepOnSide == _walk->_radius) {
                _stepOnSide = 0;
                ++_side;
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _side == EdgesCount; }

    private:
        static constexpr int EdgesCount = 6;
        const RingWalk* _walk = nullptr;
        T _current{};
        int _side = 0;
        int _stepOnSide = 0;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    T _center;
    int _radius;
    Step _step;
};

template <class T, class Step>
RingWalk<T, Step> GetNeighborsRing(T center, int radius, Step getNeighbor) {
    return RingWalk<T, Step>(center, radius, std::move(getNeighbor));
}

// The walk keeps its own copy of the grid, so it outlives the value it came from.
inline auto HexagonalGrid::GetNeighborsRing(Offset center, int radius) const {
    return hex::GetNeighborsRing(center, radius,
                                 [grid = *this](Offset cell, int index) { return grid.GetNeighbor(cell, index); });
}

}  // namespace plumerin::hex
