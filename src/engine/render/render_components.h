// Registers the drawing, camera, collider and animation components under their template names.
#pragma once

#include "engine/scene/component_registry.h"

namespace plumerin {

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace plumerin
