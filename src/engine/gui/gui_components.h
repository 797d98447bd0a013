// Registers every interface component under its template name, and checks a tree's sprite names.
#pragma once

#include "engine/gui/ui_services.h"
#include "engine/scene/component_registry.h"

#include <string>
#include <vector>

namespace plumerin {

void RegisterGuiComponents(ComponentRegistry& registry);

// "Path: sprite" for every sprite named below `root` that `sprites` does not have.
std::vector<std::string> UnresolvedSprites(SceneObject& root, const UiSpriteSource& sprites);

}  // namespace plumerin
