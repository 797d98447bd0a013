// Fits the game camera's orthographic size so that the board and the hand below it fill the screen's free part.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/base/record.h"
#include "engine/di/command.h"
#include "ui/cameras/game_cameras_controller.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace plumerin {

struct GameCameraResizerConfig {
    // Added to the size the board's width needs (world units of half the view's height).
    float CameraWidthPadding = 1.0f;
    // Added to the size the board's depth needs.
    float CameraHeightPadding = 1.0f;
    // World units added to the board's depth, room for the hand below it.
    float HandsBoundExtendPadding = 2.6f;
    PLUMERIN_RECORD(GameCameraResizerConfig, CameraWidthPadding, CameraHeightPadding, HandsBoundExtendPadding)
};

struct WorldBox {
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};
};

// The in-level window's free rectangle as shares of the screen, and the main camera's aspect (width / height).
struct GameFreeField {
    glm::vec2 Fraction{1.0f};
    float Aspect = 1.0f;
};

// What the fit reads of the level now loaded and of its window; level play provides it.
class IGameCameraFitSource {
public:
    virtual ~IGameCameraFitSource() = default;
    // The world boxes of the board's cell meshes; throws when no level view exists.
    virtual std::vector<WorldBox> CellBounds() const = 0;
    // None while the in-level window is not open.
    virtual std::optional<GameFreeField> FreeField() const = 0;
};

// The box that holds every cell and the world origin, whatever the board's place.
WorldBox BoardBox(const std::vector<WorldBox>& cells);
// The larger of the sizes the board's width (x) and depth (z, plus room for the hand) need.
float FitOrthographicSize(const WorldBox& board, const GameFreeField& field, const GameCameraResizerConfig& config);

namespace CameraHelper {
// The whole view's width and height in world units.
inline float OrthographicWidth(const GameCamera& camera, float aspect) {
    return 2.0f * camera.Lens().OrthographicSize * aspect;
}
inline float OrthographicHeight(const GameCamera& camera) { return 2.0f * camera.Lens().OrthographicSize; }
}  // namespace CameraHelper

class IGameCameraResizer {
public:
    virtual ~IGameCameraResizer() = default;
    virtual Task<void> Resize() = 0;
};

class GameCameraResizer final : public IGameCameraResizer {
public:
    GameCameraResizer(IGameCameraFitSource& source, IGameCamerasController& cameras,
                      std::shared_ptr<GameCameraResizerConfig> config)
        : _source(source), _cameras(cameras), _config(std::move(config)) {}

    // Refuses, with a log line, when not on the game camera, with an empty board or without the in-level window.
    Task<void> Resize() override;

private:
    void Fit();

    IGameCameraFitSource& _source;
    IGameCamerasController& _cameras;
    std::shared_ptr<GameCameraResizerConfig> _config;
    bool _resizing = false;
};

// Waits a frame, so that the in-level window has been laid out, then fits.
class GameCameraResizeCommand final : public Command {
public:
    GameCameraResizeCommand(IGameCameraResizer& resizer, FrameScheduler& scheduler)
        : _resizer(resizer), _scheduler(scheduler) {}

protected:
    Task<void> Execute() override;

private:
    IGameCameraResizer& _resizer;
    FrameScheduler& _scheduler;
};

}  // namespace plumerin
