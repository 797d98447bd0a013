// Position, rotation and scale of a scene object, local to its parent, with the world matrix kept on demand.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace plumerin {

class SceneObject;

// Euler angles in degrees, applied Y, then X, then Z, as templates and clips write rotations.
glm::quat EulerDegrees(const glm::vec3& degrees);

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const glm::vec3& LocalPosition() const { return _position; }
    const glm::quat& LocalRotation() const { return _rotation; }
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    // Euler angles in degrees, applied Y, then X, then Z.
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    // Rises whenever this or any ancestor moves; renderers compare it to skip unchanged work.
    std::uint64_t Version() const;

private:
    friend class SceneObject;
    void Invalidate();

    SceneObject& _owner;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};
    mutable glm::mat4 _world{1.0f};
    mutable bool _worldDirty = true;
    std::uint64_t _version = 1;
};

}  // namespace plumerin
