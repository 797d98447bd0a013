// Colours written as 0xRRGGBB, as the art direction gives them.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace plumerin {

inline glm::vec3 HexRgb(std::uint32_t rgb) {
    return glm::vec3(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                     static_cast<float>(rgb & 0xFF)) /
           255.0f;
}

inline glm::vec4 HexRgba(std::uint32_t rgb, float alpha = 1.0f) { return glm::vec4(HexRgb(rgb), alpha); }

}  // namespace plumerin
