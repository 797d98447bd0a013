// The level scene's own bindings, installed into the scene's container before its objects come alive: the pools
// of cells, tiles and piles, the blocker views' factory, the hand's sources and the settle loop.
#pragma once

#include "board/installers/scene_pools.h"
#include "engine/scene/component.h"

#include <string>

namespace plumerin {

class Container;
class TemplateAttributes;

class GameplaySceneMonoInstaller final : public Component {
public:
    // groundTile tile tileStack: template addresses
    void Load(const TemplateAttributes& attributes);
    // The pools keep their idle objects under a holder below `root`.
    void InstallBindings(Container& container, SceneObject& root) const;

private:
    BoardPieceTemplates _pieces;
};

}  // namespace plumerin
