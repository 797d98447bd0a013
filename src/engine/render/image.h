// RGBA8 pixels in memory, top row first, and their PNG encoding.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace plumerin {

struct Bitmap {
    glm::ivec2 Size{0};
    std::vector<std::uint8_t> Pixels;

    glm::u8vec4 At(int x, int y) const;
};

std::vector<std::uint8_t> EncodePng(const Bitmap& image);

// Half the size (rounded up), each pixel the mean of the 2 x 2 it stands for, weighted by their alpha: straight
// pixels in, premultiplied out, so a transparent neighbour darkens no edge.
Bitmap HalfSizePremultiplied(const Bitmap& straight);

}  // namespace plumerin
