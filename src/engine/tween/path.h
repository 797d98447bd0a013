// A path through points, straight or smooth, walked at an even speed by arc length.
#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace plumerin {

enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

class Path {
public:
    Path() = default;
    Path(std::vector<glm::vec3> points, PathType type);

    // The point at fraction `t` of the length; 0 and 1 give the first and last points exactly.
    glm::vec3 At(float t) const;
    // The unit direction of travel at fraction `t`; zero where the path has no length.
    glm::vec3 Direction(float t) const;
    float Length() const { return _samples.empty() ? 0.0f : _samples.back().Length; }
    const std::vector<glm::vec3>& Points() const { return _points; }

private:
    struct Sample {
        float Parameter = 0.0f;  // segment index plus the fraction within it
        float Length = 0.0f;     // arc length from the start
    };

    glm::vec3 Evaluate(float parameter) const;
    float ParameterAt(float t) const;

    std::vector<glm::vec3> _points;
    PathType _type = PathType::Linear;
    std::vector<Sample> _samples;
};

}  // namespace plumerin
