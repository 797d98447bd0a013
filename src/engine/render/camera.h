// Orthographic and perspective cameras, and the mapping between screen pixels and the world.
#pragma once

#include "engine/render/ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plumerin {

enum class ProjectionKind { Orthographic, Perspective };

// Looks along its local -z with +y up. Screen pixels count from the top-left corner of the viewport.
struct Camera {
    ProjectionKind Projection = ProjectionKind::Perspective;
    // Half the visible height in world units, for orthographic cameras.
    float OrthographicSize = 5.0f;
    // Vertical field of view, for perspective cameras.
    float FieldOfViewDegrees = 60.0f;
    float Near = 0.1f;
    float Far = 100.0f;
    // Width over height of the viewport.
    float Aspect = 540.0f / 960.0f;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Forward() const { return Rotation * glm::vec3(0.0f, 0.0f, -1.0f); }
    glm::vec3 Up() const { return Rotation * glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 Right() const { return Rotation * glm::vec3(1.0f, 0.0f, 0.0f); }
    // Turns to face `target`, keeping `up` as close to up on screen as it can.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the near plane through `pixel` (y down from the top of the viewport).
    Ray ScreenPointToRay(const glm::vec2& pixel, const glm::vec2& viewportSize) const;
    // Pixel x from the left, pixel y from the top, and z the distance in front of the camera along Forward.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& viewportSize) const;
};

}  // namespace plumerin
