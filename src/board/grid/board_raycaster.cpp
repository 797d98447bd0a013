/*
 * Converts between screen pixels, world points and the interface's design pixels through the main
 * camera. The viewport comes from the canvas on the window manager's object at every call, so a
 * conversion throws when that object has no canvas. Callers count y from the bottom and the camera
 * from the top, so y is flipped on the way in and, in WorldToScreenPoint, on the way out.
 */
#include "board/grid/board_raycaster.h"

#include "engine/gui/canvas.h"
#include "engine/render/cameras.h"
#include "engine/scene/scene_object.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/windows/ui_handler.h"

#include <glm/geometric.hpp>

namespace plumerin {

const Canvas& BoardRaycaster::Screen() const {
    const auto* canvas = _windows.Object().GetComponent<Canvas>();
    if (!canvas) throw std::logic_error("The window manager stands on no canvas");
    return *canvas;
}

glm::vec2 BoardRaycaster::Viewport() const {
    const auto& fit = Screen().Screen();
    return fit.Visible * fit.Scale;
}

float BoardRaycaster::Aspect() const {
    const glm::vec2 viewport = Viewport();
    return viewport.y > 0.0f ? viewport.x / viewport.y : 1.0f;
}

std::optional<RaycastHit> BoardRaycaster::Cast(glm::vec2 screenPoint, LayerMask mask, float distance) const {
    const glm::vec2 viewport = Viewport();
    const Ray ray = _cameras.MainCamera().ScreenPointToRay({screenPoint.x, viewport.y - screenPoint.y}, viewport);
    auto hit = Raycast(_world, ray, mask);
    // Raycast is given no range, so a hit that lies too far away is dropped here.
    if (!hit || hit->Distance > distance) return std::nullopt;
    return hit;
}

glm::vec3 BoardRaycaster::ScreenToWorldPoint(glm::vec2 screenPoint, float depth) const {
    const glm::vec2 viewport = Viewport();
    const auto& camera = _cameras.MainCamera();
    const Ray ray = camera.ScreenPointToRay({screenPoint.x, viewport.y - screenPoint.y}, viewport);
    const glm::vec3 forward = camera.GetTransform().Forward() * -1.0f;
    const float along = glm::dot(ray.Direction, forward);
    // The ray's origin may already lie ahead of the camera, so that part is taken off the depth;
    // dividing by `along` then makes up for the ray's slant. With depth 10, an origin 0.5 ahead
    // and `along` 0.95, the ray travels 9.5 / 0.95 = 10.
    const float fromNear = depth - glm::dot(ray.Origin - camera.GetTransform().Position(), forward);
    return ray.Origin + ray.Direction * (fromNear / along);
}

glm::vec3 BoardRaycaster::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec2 viewport = Viewport();
    const auto& camera = _cameras.MainCamera();
    const glm::vec3 point = camera.View(viewport.x / viewport.y).WorldToScreenPoint(world, viewport);
    return {point.x, viewport.y - point.y, point.z};
}

glm::vec2 BoardRaycaster::WorldToDesignPoint(glm::vec3 world) const {
    const glm::vec2 viewport = Viewport();
    const glm::vec3 point = _cameras.MainCamera().View(viewport.x / viewport.y).WorldToScreenPoint(world, viewport);
    // No flip here: design pixels count from the top too.
    return Screen().ToDesign({point.x, point.y});
}

}  // namespace plumerin
