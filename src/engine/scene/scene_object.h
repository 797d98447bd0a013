// A node of the scene graph: a name, a transform, an active flag, components and owned children.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace plumerin {

class World;

// Grows with every change that can change what a search of the scene trees finds: a component going live or
// leaving it, an object added, moved, reordered or destroyed, a scene added or gone. A cached search holds while it
// stays the same.
std::uint64_t SceneTreeVersion();
void MarkSceneTreeChanged();

class SceneObject : public std::enable_shared_from_this<SceneObject> {
    struct Token {};

public:
    // A detached object; it joins a world's life when it is parented under an object that belongs to one.
    static std::shared_ptr<SceneObject> Create(std::string name);
    SceneObject(Token, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    World* OwnerWorld() const { return _world; }

    // ---- hierarchy ----
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }
    // Appends a child; `keepWorld` keeps its world pose instead of its local one.
    void AddChild(std::shared_ptr<SceneObject> child, bool keepWorld = false);
    // Moves this object under `parent` (or out of the hierarchy with none, which keeps it alive only by the caller).
    void SetParent(SceneObject* parent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    // The first descendant (depth first, this object included) with that name.
    SceneObject* FindDescendant(std::string_view name);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    std::string Path() const;

    // ---- activity ----
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // ---- components ----
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    void AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false);
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // ---- lifetime ----
    // Takes effect at the end of the frame (at once for an object outside any world).
    void Destroy();
    bool IsDestroying() const { return _destroying; }
    bool IsDestroyed() const { return _destroyed; }
    CancellationToken DestroyToken() const { return _destroySource.Token(); }

private:
    friend class World;
    friend class Transform;

    void JoinWorld(World* world);
    void RefreshActivity(bool wasActive);
    void ActivateTree();
    void DeactivateTree();
    void DestroyNow();
    void InvalidateTransforms();
    template <class Visit>
    void VisitTree(Visit&& visit, bool includeInactive);
    // For a visit that changes nothing in the tree: the child lists are walked as they stand, not copied.
    template <class Visit>
    void SearchTree(Visit&& visit, bool includeInactive);

    std::string _name;
    Transform _transform;
    SceneObject* _parent = nullptr;
    World* _world = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    CancellationSource _destroySource;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroying = false;
    bool _destroyed = false;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    component->template SetInjector<T>();
    T& reference = *component;
    AddComponent(std::static_pointer_cast<Component>(std::move(component)));
    return reference;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->IsDestroyed()) continue;
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (auto* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class Visit>
void SceneObject::VisitTree(Visit&& visit, bool includeInactive) {
    if (!includeInactive && !_activeSelf) return;
    visit(*this);
    const auto children = _children;
    for (const auto& child : children) child->VisitTree(visit, includeInactive);
}

template <class Visit>
void SceneObject::SearchTree(Visit&& visit, bool includeInactive) {
    if (!includeInactive && !_activeSelf) return;
    visit(*this);
    for (const auto& child : _children) child->SearchTree(visit, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) {
    T* found = nullptr;
    SearchTree(
        [&](SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) {
    std::vector<T*> found;
    SearchTree(
        [&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (component->IsDestroyed()) continue;
                if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
            }
        },
        includeInactive);
    return found;
}

}  // namespace plumerin
