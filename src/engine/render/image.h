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

}  // namespace plumerin
