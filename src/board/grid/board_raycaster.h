// The main camera seen from the board: rays through screen points (pixels, y up, as touch input gives them) and
// world points back to the interface's design pixels, for flights that start on the board.
#pragma once

#include "engine/render/colliders.h"
#include "engine/render/layer_mask.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace plumerin {

class Canvas;
class IGameCamerasController;
class UIHandler;
class World;

class BoardRaycaster {
public:
    BoardRaycaster(IGameCamerasController& cameras, World& world, UIHandler& windows)
        : _cameras(cameras), _world(world), _windows(windows) {}

    // The nearest collider on `mask` within `distance` of the camera along the ray through the point.
    std::optional<RaycastHit> Cast(glm::vec2 screenPoint, LayerMask mask, float distance = 100.0f) const;
    // The world point under a screen point at `depth` from the camera along its view (Unity's ScreenToWorldPoint).
    glm::vec3 ScreenToWorldPoint(glm::vec2 screenPoint, float depth) const;
    // The screen point of a world point (y up) and its depth along the view.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // Where a world point shows in the interface, in design pixels from the top left.
    glm::vec2 WorldToDesignPoint(glm::vec3 world) const;
    // Width over height of the screen the main camera draws.
    float Aspect() const;

private:
    const Canvas& Screen() const;
    glm::vec2 Viewport() const;

    IGameCamerasController& _cameras;
    World& _world;
    UIHandler& _windows;
};

}  // namespace plumerin
