/*
 * Builds the view and projection matrices from a camera's pose and lens, and uses their product in
 * both directions: inverted it carries a pixel out to a world ray, as it stands it carries a world
 * point to a pixel. Both directions share one pixel convention, so they agree as long as pose,
 * lens and viewport stay the same.
 */
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace plumerin {

void Camera::LookAt(const glm::vec3& target, const glm::vec3& up) {
    Rotation = glm::quatLookAt(glm::normalize(target - Position), up);
}

glm::mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: the translation acts first, then the conjugate, which
    // undoes the rotation only while Rotation has unit length.
    return glm::mat4_cast(glm::conjugate(Rotation)) * glm::translate(glm::mat4(1.0f), -Position);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (Projection == ProjectionKind::Orthographic) {
        const float halfWidth = OrthographicSize * Aspect;
        return glm::ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, Near, Far);
    }
    return glm::perspective(glm::radians(FieldOfViewDegrees), Aspect, Near, Far);
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel, const glm::vec2& viewportSize) const {
    // Pixel rows grow downwards; normalised device y grows upwards.
    const glm::vec2 ndc{2.0f * pixel.x / viewportSize.x - 1.0f, 1.0f - 2.0f * pixel.y / viewportSize.y};
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 end = glm::vec3(farPoint) / farPoint.w;
    return {origin, glm::normalize(end - origin)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& viewportSize) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // Behind a perspective camera w is negative, which mirrors x and y, so a caller must check
    // that the returned z is positive.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * viewportSize.x, (1.0f - ndc.y) * 0.5f * viewportSize.y,
            glm::dot(world - Position, Forward())};
}

}  // namespace plumerin
