// Hides or shows a group of scene objects at once, passing over the ones that are gone.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace plumerin::GroupGameObjectConcealingAndRevealing {

inline void SetActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto alive = object.Lock()) alive->SetActive(active);
}

inline void HideObjects(const std::vector<Handle<SceneObject>>& objects) { SetActive(objects, false); }
inline void ShowObjects(const std::vector<Handle<SceneObject>>& objects) { SetActive(objects, true); }

}  // namespace plumerin::GroupGameObjectConcealingAndRevealing
