// The arc that merging tiles, rockets and gems fly: the straight path lifted by a sine along world up.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>

namespace plumerin::ParabolaBuilder {

// The point at `t` of the way (not clamped), raised by height x sin(pi t). A path along one vertical line gets no
// lift, since there is no side to arc towards.
inline glm::vec3 GetPositionOnParabola(glm::vec3 start, glm::vec3 end, float t, float tolerance, float height) {
    const glm::vec3 d = end - start;
    const glm::vec3 p = start + d * t;
    const float lift = std::sin(t * 3.1415927f) * height;
    if (std::abs(start.y - end.y) < tolerance) return p + glm::vec3(0.0f, lift, 0.0f);
    const glm::vec3 h{d.x, 0.0f, d.z};
    glm::vec3 u = glm::cross(glm::cross(d, h), h);
    if (end.y > start.y) u = -u;
    const float length = glm::length(u);
    if (length <= 0.00001f) return p;
    return p + (u / length) * lift;
}

}  // namespace plumerin::ParabolaBuilder
