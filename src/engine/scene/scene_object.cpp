/*
 * Maintains the scene tree and turns changes in it into component activation. Parents own their
 * children through shared pointers, while children point back with raw ones. Operations that can
 * change liveness note whether the object was live, make the change, then activate or deactivate
 * the subtree if the answer differs. Component callbacks may edit the tree, so loops that run them
 * work on copies of the lists.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace plumerin {
namespace {
// One counter for the whole process, so a change in any world raises it. Relaxed order keeps the
// count exact but does not publish tree data between threads.
std::atomic<std::uint64_t> treeVersion{0};
}  // namespace

std::uint64_t SceneTreeVersion() { return treeVersion.load(std::memory_order_relaxed); }
void MarkSceneTreeChanged() { treeVersion.fetch_add(1, std::memory_order_relaxed); }

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::make_shared<SceneObject>(Token{}, std::move(name));
}

SceneObject::SceneObject(Token, std::string name) : _name(std::move(name)), _transform(*this) {}

// A child held elsewhere can outlive its parent, and its raw back pointer would then dangle.
SceneObject::~SceneObject() {
    for (auto& child : _children) child->_parent = nullptr;
}

void SceneObject::AddChild(std::shared_ptr<SceneObject> child, bool keepWorld) {
    assert(child && child.get() != this && !IsDescendantOf(*child));
    // Liveness and world placement are read before relinking, because afterwards they would be
    // worked out through the new parent.
    const bool wasLive = child->_world && child->IsActiveInHierarchy();
    const glm::vec3 worldPosition = child->_transform.Position();
    const glm::quat worldRotation = child->_transform.Rotation();
    const glm::vec3 worldScale = child->_transform.LossyScale();
    MarkSceneTreeChanged();
    if (auto* old = child->_parent) {
        // The by-value `child` keeps the object alive once the old list drops it. Adding a child
        // to its current parent again moves it to the end.
        std::erase(old->_children, child);
    }
    child->_parent = this;
    _children.push_back(child);
    if (keepWorld) {
        child->_transform._position = _transform.InverseTransformPoint(worldPosition);
        child->_transform._rotation = glm::inverse(_transform.Rotation()) * worldRotation;
        // Divided per axis: a world scale of 2 under a parent scale of 4 is stored as 0.5.
        child->_transform._scale = worldScale / _transform.LossyScale();
    }
    child->InvalidateTransforms();
    if (child->_world != _world) {
        // Runs before JoinWorld, so OnDisabled still sees the old world. Nothing is live after
        // that, hence the `false` passed to RefreshActivity.
        if (wasLive) child->DeactivateTree();
        child->JoinWorld(_world);
        child->RefreshActivity(false);
    } else {
        child->RefreshActivity(wasLive);
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // Keeps the sibling order, and ensures that `_parent` is not null in the detaching code below.
    if (parent == _parent) return;
    if (parent) {
        parent->AddChild(shared_from_this(), keepWorld);
        return;
    }
    // The parent's list may hold the last owning reference; this one lasts until the method ends.
    const auto keep = shared_from_this();
    const bool wasLive = _world && IsActiveInHierarchy();
    // Without a parent, local values are world values, so they are captured while the parent is
    // still linked.
    if (keepWorld) {
        const glm::mat4 world = _transform.LocalToWorld();
        _transform._position = glm::vec3(world[3]);
        _transform._rotation = _transform.Rotation();
        _transform._scale = _transform.LossyScale();
    }
    std::erase(_parent->_children, keep);
    _parent = nullptr;
    MarkSceneTreeChanged();
    InvalidateTransforms();
    // Components are disabled while `_world` is still set, so their callbacks can reach it.
    if (wasLive) DeactivateTree();
    JoinWorld(nullptr);
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto keep = shared_from_this();
    std::erase(siblings, keep);
    const auto size = static_cast<int>(siblings.size());
    // The index counts positions after this object was taken out; a negative or too large one
    // means last. In A, B, C, moving A to 1 gives B, A, C.
    const int clamped = index < 0 || index > size ? size : index;
    siblings.insert(siblings.begin() + clamped, keep);
    MarkSceneTreeChanged();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children)
        if (child->_name == name && !child->_destroyed) return child.get();
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    // Takes one name per pass: "a/b" looks for child a, then for b below it. An empty path returns
    // this object, and a missing name ends the loop with null.
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) {
    SceneObject* found = nullptr;
    SearchTree(
        [&](SceneObject& object) {
            if (!found && object._name == name && !object._destroyed) found = &object;
        },
        true);
    return found;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent)
        if (object == &ancestor) return true;
    return false;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

bool SceneObject::IsActiveInHierarchy() const { return _activeSelf && (!_parent || _parent->IsActiveInHierarchy()); }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Must be read before the flag changes, or the transition would go unnoticed.
    const bool wasLive = _world && IsActiveInHierarchy();
    _activeSelf = active;
    RefreshActivity(wasLive);
}

void SceneObject::AddComponent(std::shared_ptr<Component> component) {
    component->Attach(*this);
    _components.push_back(component);
    // On a detached or inactive object the component is only attached; ActivateTree injects and
    // activates it later.
    if (!_world || !IsActiveInHierarchy() || _destroyed) return;
    if (auto* container = _world->ContainerOf(*this)) component->Inject(*container);
    component->Activate();
}

// Inside a world the work is queued, so the object stays in the tree until the queue is handled;
// `_destroying` prevents a second entry.
void SceneObject::Destroy() {
    if (_destroying || _destroyed) return;
    _destroying = true;
    if (_world)
        _world->QueueDestroy(*this);
    else
        DestroyNow();
}

void SceneObject::JoinWorld(World* world) {
    VisitTree([world](SceneObject& object) { object._world = world; }, true);
}

// Acts on transitions alone: moving a live object between live parents of one world triggers no
// OnDisabled or OnEnabled.
void SceneObject::RefreshActivity(bool wasLive) {
    const bool live = _world && !_destroyed && IsActiveInHierarchy();
    if (live && !wasLive) ActivateTree();
    if (!live && wasLive) DeactivateTree();
}

void SceneObject::ActivateTree() {
    // Every component of the newly live tree is injected before any of them is created or enabled.
    if (auto* container = _world->ContainerOf(*this)) {
        VisitTree(
            [container](SceneObject& object) {
                // A copy, because injected code may add components and reallocate the list.
                const auto components = object._components;
                for (const auto& component : components) component->Inject(*container);
            },
            false);
    }
    VisitTree(
        [](SceneObject& object) {
            const auto components = object._components;
            for (const auto& component : components) {
                // Tested before each component, since the previous one's callback may have
                // deactivated or destroyed this object.
                if (object._destroyed || !object.IsActiveInHierarchy()) return;
                component->Activate();
            }
        },
        false);
}

void SceneObject::DeactivateTree() {
    // Called after the flag changed, so visit everything: only live components react.
    VisitTree(
        [](SceneObject& object) {
            const auto components = object._components;
            for (const auto& component : components) component->Deactivate();
        },
        true);
}

// The whole subtree is disabled first, then children are destroyed, then this object's components.
// Parent and world links are cleared after that, so the hooks can still use them.
void SceneObject::DestroyNow() {
    if (_destroyed) return;
    const auto keep = shared_from_this();
    _destroying = true;
    if (_world && IsActiveInHierarchy()) DeactivateTree();
    // Each child erases itself from `_children` as it is destroyed, which would break a loop over
    // the original.
    const auto children = _children;
    for (const auto& child : children) child->DestroyNow();
    const auto components = _components;
    for (const auto& component : components) component->Destroy();
    _destroyed = true;
    _destroySource.Cancel();
    if (_parent) {
        std::erase(_parent->_children, keep);
        _parent = nullptr;
    }
    MarkSceneTreeChanged();
    _world = nullptr;
}

void SceneObject::InvalidateTransforms() {
    // Descendants' world transforms depend on this one, so the whole subtree is marked.
    VisitTree([](SceneObject& object) { object._transform.Invalidate(); }, true);
}

}  // namespace plumerin
