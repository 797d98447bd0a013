// Fills a component reference that a template left empty, from the object or with a component added to it.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace plumerin::MissingComponentAdder {

// A reference to a live component stays as it is, even when `root` has another of that type; otherwise it gets
// `root`'s first component of type T, or a new one added to `root` when it has none.
template <class T>
void TryAddAMissingComponent(Handle<T>& component, SceneObject& root) {
    if (component) return;
    if (auto* existing = root.GetComponent<T>()) {
        component = existing;
        return;
    }
    component = &root.AddComponent<T>();
}

}  // namespace plumerin::MissingComponentAdder
