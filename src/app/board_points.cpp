/*
 * Turns places on the board into window pixels in two steps: a world point is found just above a
 * hand pile or a cell, then projected and flipped to count from the top. A missing slot or cell
 * throws, so a tool gets no made-up point to press.
 */
#include "app/board_points.h"

#include "app/game.h"
#include "board/grid/board_raycaster.h"
#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/hand/hand_holder.h"
#include "board/level_view/template_game_level_view.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/gui/canvas.h"

#include <stdexcept>

namespace plumerin {

glm::vec2 WindowPixelOf(Game& game, glm::vec3 world) {
    const glm::vec3 point = game.ProjectContainer().Resolve<BoardRaycaster>().WorldToScreenPoint(world);
    const auto& fit = game.Screen().Screen();
    // The projected height counts up from the bottom edge and window pixels count down from the
    // top: with 960 visible at scale 1, a point at 200 comes out at 760.
    return {point.x, fit.Visible.y * fit.Scale - point.y};
}

glm::vec3 SlotWorldPoint(const TemplateGameLevelView& view, int slot) {
    for (const auto& holder : view.Hand().Slots()) {
        // A holder may have no live object behind it, so that is tested before its id is read.
        if (auto* live = holder.Get(); live && live->HandPositionID() == slot)
            return live->GetTransform().Position() + glm::vec3(0.0f, 0.4f, 0.0f);
    }
    throw std::runtime_error(Format("no hand slot {0}", slot));
}

glm::vec3 CellWorldPoint(const TemplateGameLevelView& view, int column, int row) {
    auto* cell = view.Grid().FindCell({column, row});
    if (!cell) throw std::runtime_error(Format("no cell at {0} {1}", column, row));
    return cell->GetTransform().Position() + glm::vec3(0.0f, 0.2f, 0.0f);
}

}  // namespace plumerin
