#include "app/component_list.h"

#include "core/app_state/app_initialization_root.h"
#include "engine/scene/component_registry.h"
#include "ui/cameras/game_cameras_controller.h"

namespace plumerin {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Register<AppInitializationRoot>("AppInitializationRoot");
    registry.Register<GameCamerasController>("GameCamerasController");
    registry.Register<RigVirtualCamera>("RigVirtualCamera");
}

}  // namespace plumerin
