/*
 * Looks the catching layer up by path on every call, caching nothing.
 */
#include "ui/windows/ui_blocker.h"

#include "engine/scene/component_registry.h"

namespace plumerin {

SceneObject& UIBlocker::Blocker() const { return RequireNode(Object(), _blockerPath); }

}  // namespace plumerin
