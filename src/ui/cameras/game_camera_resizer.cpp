/*
 * Computes the orthographic size at which the board fits the free part of the screen and sets it
 * on the current camera. The command waits a frame and calls Resize, which ignores a call while
 * another is running; Fit then checks camera, cells and window in turn, leaving the lens untouched
 * if one is missing.
 */
#include "ui/cameras/game_camera_resizer.h"

#include "engine/base/log.h"

#include <glm/common.hpp>

#include <algorithm>

namespace plumerin {

WorldBox BoardBox(const std::vector<WorldBox>& cells) {
    // Starts as a point at the origin, so cells spanning x 2 to 6 give a box from 0 to 6.
    WorldBox box;
    for (const auto& cell : cells) {
        box.Min = glm::min(box.Min, cell.Min);
        box.Max = glm::max(box.Max, cell.Max);
    }
    return box;
}

float FitOrthographicSize(const WorldBox& board, const GameFreeField& field, const GameCameraResizerConfig& config) {
    const float width = board.Max.x - board.Min.x;
    const float depth = board.Max.z - board.Min.z + config.HandsBoundExtendPadding;
    // Dividing by the aspect turns a width into a view height, and 0.5 halves it. With field 1 x
    // 0.5, aspect 0.5 and paddings of 1, width 9 needs 10 and padded depth 10 needs 11, so 11
    // wins.
    const float byWidth = width / field.Fraction.x / field.Aspect * 0.5f + config.CameraWidthPadding;
    const float byDepth = depth / field.Fraction.y * 0.5f + config.CameraHeightPadding;
    return std::max(byWidth, byDepth);
}

Task<void> GameCameraResizer::Resize() {
    if (_resizing) co_return;
    _resizing = true;
    // Cleared on every way out, an error included.
    struct Clear {
        bool& Flag;
        ~Clear() { Flag = false; }
    } clear{_resizing};
    Fit();
}

void GameCameraResizer::Fit() {
    auto* current = _cameras.CurrentCamera();
    if (!current || current->CameraType() != CustomCameraTypes::Game) {
        LogWarning("Camera is not in game mode. Resizing is not possible.");
        return;
    }
    const auto cells = _source.CellBounds();
    if (cells.empty()) {
        LogWarning("Grid is empty. Resizing is not possible.");
        return;
    }
    const auto field = _source.FreeField();
    if (!field) {
        LogError("Game window is not opened. Resizing is not possible.");
        return;
    }
    current->SetLensOrthographicSize(FitOrthographicSize(BoardBox(cells), *field, *_config));
}

Task<void> GameCameraResizeCommand::Execute() {
    co_await _scheduler.NextFrame();
    co_await _resizer.Resize();
}

}  // namespace plumerin
