#include "app/component_list.h"

#include "core/app_state/app_initialization_root.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<AppInitializationRoot>("AppInitializationRoot");
}

}  // namespace plumerin
