// The board-generation scene's bindings: the level scene's board pieces with a settle loop that never merges and
// grids read from the packed debug grids, so a level is built and shown and nothing plays.
#pragma once

#include "board/installers/scene_pools.h"
#include "engine/scene/component.h"

#include <string>

namespace plumerin {

class Container;
class TemplateAttributes;

class BroadGenerationSceneInstaller final : public Component {
public:
    // groundTile tile tileStack: template addresses; gridGenerator: the path of the board under the scene's root
    void Load(const TemplateAttributes& attributes);
    // The pools keep their idle objects under a holder below `root`.
    void InstallBindings(Container& container, SceneObject& root) const;

private:
    BoardPieceTemplates _pieces;
    std::string _gridGenerator = "Board";
};

}  // namespace plumerin
