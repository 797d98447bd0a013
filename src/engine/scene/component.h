// The base of behaviour on a scene object: injected, created, enabled, started, updated, disabled, destroyed.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/di/container.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace plumerin {

class SceneObject;
class Transform;
class World;
class Container;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // Fires when the component or its object is destroyed.
    CancellationToken DestroyToken() const { return _destroySource.Token(); }

protected:
    // Each runs at most once per change of state; see docs/architecture.md for the order.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaSeconds*/) {}
    virtual void OnLateUpdate(float /*deltaSeconds*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Joins or leaves the world's per-frame update lists.
    void SetUpdating(bool updating);

public:
    // Lets a component made outside AddComponent<T> (a template, a pool) still receive its Construct call.
    template <class T>
    void SetInjector() {
        _injector = [](Component& self, Container& container) { InjectAs<T>(self, container); };
    }

private:
    template <class T>
    static void InjectAs(Component& self, Container& container) {
        container.Inject(static_cast<T&>(self));
    }

private:
    friend class SceneObject;
    friend class World;

    void Attach(SceneObject& object) { _object = &object; }
    void Inject(Container& container);
    void Activate();
    void Deactivate();
    void Destroy();

    SceneObject* _object = nullptr;
    // Set by whoever knows the concrete type, so the container can call its Construct method.
    std::function<void(Component&, Container&)> _injector;
    bool _injected = false;
    CancellationSource _destroySource;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // between OnEnabled and OnDisabled
    bool _started = false;
    bool _updating = false;
    bool _listed = false;  // in the world's update list
    bool _destroyed = false;
};

// `dynamic_cast<T*>` of a component, remembered for each dynamic type. A cast that fails compares type names all
// along the hierarchy, and the searches of the scene tree and the layout make thousands of them a frame; the answer
// for one dynamic type never changes, so it is worked out once and then is a lookup and an offset.
template <class T>
T* ComponentCast(Component* component) {
    if (component == nullptr) return nullptr;
    // Kept per thread, so games run side by side in tests share nothing.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
    auto* bytes = reinterpret_cast<std::byte*>(component);
    const auto* type = &typeid(*component);
    if (const auto known = offsets.find(type); known != offsets.end())
        return known->second == NotA ? nullptr : reinterpret_cast<T*>(bytes + known->second);
    T* match = dynamic_cast<T*>(component);
    offsets.emplace(type, match ? reinterpret_cast<std::byte*>(match) - bytes : NotA);
    return match;
}

}  // namespace plumerin
