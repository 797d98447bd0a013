// The base of behaviour on a scene object: injected, created, enabled, started, updated, disabled, destroyed.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/di/container.h"

#include <functional>
#include <memory>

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

}  // namespace plumerin
