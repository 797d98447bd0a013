// The three names of a hexagonal cell (offset, axial, cubic): small values that compare, hash and print.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace plumerin::hex {

// X is the column and Y the row in every layout; the board keys its cells by it.
struct Offset {
    int X = 0;
    int Y = 0;
    bool operator==(const Offset&) const = default;
    Offset operator+(Offset other) const { return {X + other.X, Y + other.Y}; }
};

struct Axial {
    int Q = 0;
    int R = 0;
    bool operator==(const Axial&) const = default;
};

// Valid when X + Y + Z = 0; a cube and an axial value name the same cell when Q = X and R = Z.
struct Cubic {
    int X = 0;
    int Y = 0;
    int Z = 0;

    Cubic() = default;
    Cubic(int x, int y, int z) : X(x), Y(y), Z(z) {}
    // The nearest valid cube: each value rounded half to even, then the one with the largest error recomputed.
    Cubic(float x, float y, float z);

    bool IsValid() const { return Z == -X - Y; }
    bool operator==(const Cubic&) const = default;
    Cubic operator+(Cubic other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
};

// "O-[1:2]", "A-[1:2]", "C-[1:-3:2]", or "C-[Invalid]" for a cube off the plane.
std::string ToText(Offset offset);
std::string ToText(Axial axial);
std::string ToText(Cubic cubic);

namespace detail {
constexpr std::size_t HashCombine(std::size_t seed, int value) {
    return seed ^
           (static_cast<std::size_t>(static_cast<unsigned>(value)) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
}  // namespace detail

}  // namespace plumerin::hex

template <>
struct std::hash<plumerin::hex::Offset> {
    std::size_t operator()(const plumerin::hex::Offset& o) const noexcept {
        return plumerin::hex::detail::HashCombine(plumerin::hex::detail::HashCombine(0, o.X), o.Y);
    }
};

template <>
struct std::hash<plumerin::hex::Axial> {
    std::size_t operator()(const plumerin::hex::Axial& a) const noexcept {
        return plumerin::hex::detail::HashCombine(plumerin::hex::detail::HashCombine(0, a.Q), a.R);
    }
};

template <>
struct std::hash<plumerin::hex::Cubic> {
    std::size_t operator()(const plumerin::hex::Cubic& c) const noexcept {
        using plumerin::hex::detail::HashCombine;
        return HashCombine(HashCombine(HashCombine(0, c.X), c.Y), c.Z);
    }
};
