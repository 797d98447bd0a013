/*
 * Keeps an object's local position, rotation and scale and derives its world values by walking up
 * the parents. Setters store the local part and then notify the owner through
 * InvalidateTransforms; the world matrix is rebuilt only when next asked for. World setters
 * convert into the parent's space and go through the local ones.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plumerin {

void Transform::SetLocalPosition(const glm::vec3& position) {
    _position = position;
    _owner.InvalidateTransforms();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Keeps the quaternion at unit length, which mat4_cast needs to give a pure rotation.
    _rotation = glm::normalize(rotation);
    _owner.InvalidateTransforms();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    _scale = scale;
    _owner.InvalidateTransforms();
}

glm::quat EulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat yaw = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat pitch = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat roll = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // Applied to a vector, the rightmost factor acts first: roll, then pitch, then yaw.
    return yaw * pitch * roll;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_rotation)); }

const glm::mat4& Transform::LocalToWorld() const {
    // Only this flag is checked, so a change to an ancestor has to mark its descendants dirty as
    // well.
    if (_worldDirty) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), _position) * glm::mat4_cast(_rotation) *
                          glm::scale(glm::mat4(1.0f), _scale);
        const auto* parent = _owner.Parent();
        _world = parent ? parent->GetTransform().LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
    const auto* parent = _owner.Parent();
    return parent ? parent->GetTransform().Rotation() * _rotation : _rotation;
}

void Transform::SetPosition(const glm::vec3& position) {
    const auto* parent = _owner.Parent();
    // With an unrotated, unscaled parent at (10, 0, 0), the world position (12, 0, 0) is stored as
    // (2, 0, 0).
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    const auto* parent = _owner.Parent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const {
    const auto* parent = _owner.Parent();
    // Multiplies per axis and ignores rotations between the levels.
    return parent ? parent->GetTransform().LossyScale() * _scale : _scale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

// Sums the counters up to the root: 3 here, 5 in the parent and 2 above give 10.
std::uint64_t Transform::Version() const {
    const auto* parent = _owner.Parent();
    return parent ? _version + parent->GetTransform().Version() : _version;
}

void Transform::Invalidate() {
    _worldDirty = true;
    ++_version;
}

}  // namespace plumerin
