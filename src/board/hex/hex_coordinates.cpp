#include "board/hex/hex_coordinates.h"

#include "engine/base/text.h"

#include <cmath>

namespace plumerin::hex {
namespace {

// Far-away points still name a cell; clamping keeps the later sums of two components inside int.
constexpr double ComponentLimit = 1 << 29;

double RoundHalfToEven(float value) {
    const double wide = value;
    // A NaN has no nearest cell; the origin stands in so that no conversion is undefined.
    if (std::isnan(wide)) return 0.0;
    return std::nearbyint(std::fmax(-ComponentLimit, std::fmin(ComponentLimit, wide)));
}

}  // namespace

Cubic::Cubic(float x, float y, float z) {
    const double rx = RoundHalfToEven(x);
    const double ry = RoundHalfToEven(y);
    const double rz = RoundHalfToEven(z);
    X = static_cast<int>(rx);
    Y = static_cast<int>(ry);
    Z = static_cast<int>(rz);
    const auto ex = static_cast<float>(std::fabs(rx - x));
    const auto ey = static_cast<float>(std::fabs(ry - y));
    const auto ez = static_cast<float>(std::fabs(rz - z));
    // Strict comparisons: on equal errors the later component is the one recomputed.
    if (ex > ey && ex > ez)
        X = -Y - Z;
    else if (ey > ez)
        Y = -X - Z;
    else
        Z = -X - Y;
}

std::string ToText(Offset offset) { return Format("O-[{0}:{1}]", offset.X, offset.Y); }

std::string ToText(Axial axial) { return Format("A-[{0}:{1}]", axial.Q, axial.R); }

std::string ToText(Cubic cubic) {
    if (!cubic.IsValid()) return "C-[Invalid]";
    return Format("C-[{0}:{1}:{2}]", cubic.X, cubic.Y, cubic.Z);
}

}  // namespace plumerin::hex
