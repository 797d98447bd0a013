/*
 * Moves an object along a path that is built when the tween is prepared, not when it is created.
 * Prepare puts the object's current position in front of the given points, and Apply places the
 * object on the result and lets Face turn it. Position and rotation are both handled in the space
 * chosen by the options.
 */
#include "engine/tween/path_tween.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin::detail {

glm::vec3 PathTween::CurrentPosition(const SceneObject& object) const {
    const auto& transform = object.GetTransform();
    return _options.Frame == Space::World ? transform.Position() : transform.LocalPosition();
}

void PathTween::Prepare() {
    const auto object = _object.Lock();
    if (!object) {
        Kill(false);
        return;
    }
    const glm::vec3 start = CurrentPosition(*object);
    std::vector<glm::vec3> points{start};
    // Relative points are each offset from the start, not from the point before.
    for (const auto& point : _points) points.push_back(Settings.Relative ? start + point : point);
    _path = Path(std::move(points), _options.Type);
}

void PathTween::Apply(float eased, int loop) {
    const auto object = _object.Lock();
    if (!object) return;
    glm::vec3 position = _path.At(eased);
    if (Settings.Loop == LoopType::Incremental) {
        const auto& points = _path.Points();
        // Each loop continues where the last ended: a path from x = 0 to x = 4 is shifted by 8 in
        // loop 2.
        position += (points.back() - points.front()) * static_cast<float>(loop);
    }
    auto& transform = object->GetTransform();
    if (_options.Frame == Space::World)
        transform.SetPosition(position);
    else
        transform.SetLocalPosition(position);
    if (_options.Orientation != PathOrientation::None) Face(*object, _path.Direction(std::clamp(eased, 0.0f, 1.0f)));
}

void PathTween::Face(SceneObject& object, const glm::vec3& direction) const {
    // Where the path has no direction (or runs along the up axis) the object keeps its last heading.
    glm::quat rotation;
    if (_options.Orientation == PathOrientation::InPlane) {
        if (direction.x == 0.0f && direction.y == 0.0f) return;
        rotation = glm::angleAxis(std::atan2(direction.y, direction.x), glm::vec3(0.0f, 0.0f, 1.0f));
    } else {
        // The cross product vanishes for a zero direction and for one parallel to Up, where no
        // look rotation can be built.
        if (glm::length(glm::cross(direction, _options.Up)) < 1e-4f) return;
        rotation = glm::quatLookAtLH(direction, _options.Up);
    }
    auto& transform = object.GetTransform();
    if (_options.Frame == Space::World)
        transform.SetRotation(rotation);
    else
        transform.SetLocalRotation(rotation);
}

}  // namespace plumerin::detail
