// Where the board's cells and hand slots show in the window, for tools that press on them as a player would.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plumerin {

class Game;
class TemplateGameLevelView;

// Window pixels from the top left of a world point, through the main camera.
glm::vec2 WindowPixelOf(Game& game, glm::vec3 world);
// Just above the pile of the hand slot with that id; throws when the hand has no such slot.
glm::vec3 SlotWorldPoint(const TemplateGameLevelView& view, int slot);
// Just above the cell at that offset; throws when the board has none there.
glm::vec3 CellWorldPoint(const TemplateGameLevelView& view, int column, int row);

}  // namespace plumerin
