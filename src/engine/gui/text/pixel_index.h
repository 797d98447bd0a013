// Where pixel (x, y) of a row-major image `width` pixels wide sits in its buffer.
#pragma once

#include <cstddef>

namespace plumerin {

// Widens before multiplying, so that a large page never overflows an int on the way.
inline std::size_t PixelIndex(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace plumerin
