// Empties a container object of the scene, such as a list that is filled afresh.
#pragma once

#include "engine/scene/scene_object.h"

namespace plumerin::DestroyChildrenHelper {

// Destroys every direct child; they go at the end of the frame, so the children are still listed until then.
inline void DestroyChildren(SceneObject& parent) {
    const auto children = parent.Children();
    for (const auto& child : children) child->Destroy();
}

}  // namespace plumerin::DestroyChildrenHelper
