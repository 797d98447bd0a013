// The live scenes: their roots, the frame's start, update and late-update passes, and end-of-frame destruction.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/scene/scene_object.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class Container;

// One loaded scene: a root object and the container its components are injected from.
class Scene {
public:
    Scene(std::string name, Container& container, std::shared_ptr<SceneObject> root)
        : _name(std::move(name)), _container(container), _root(std::move(root)) {}

    const std::string& Name() const { return _name; }
    Container& SceneContainer() const { return _container; }
    SceneObject& Root() const { return *_root; }
    bool IsActive() const { return _active; }

private:
    friend class World;
    std::string _name;
    Container& _container;
    std::shared_ptr<SceneObject> _root;
    bool _active = true;
};

class World {
public:
    explicit World(FrameScheduler& scheduler) : _scheduler(scheduler) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Adds a scene whose root is active at once (`active`) or held inactive until ActivateScene.
    Scene& AddScene(std::string name, Container& container, bool active = true);
    void ActivateScene(Scene& scene);
    // Destroys the scene's objects at the end of this frame; ends once they are gone.
    Task<void> UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    // Moves an object (keeping its world pose) into the scene that lives for the whole run, created on first use
    // with `container`, or with the object's own scene's container when none is given.
    void KeepAcrossScenes(SceneObject& object, Container* container = nullptr);
    Scene& PersistentScene(Container& container);
    // The scene whose objects appear on screen first; rendering and lookups start with it.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // One frame: pending starts, updates, late updates, then the destructions asked for during it.
    void Update(float deltaSeconds);
    // Destroys everything now, scenes last added first.
    void Shutdown();
    FrameScheduler& Scheduler() const { return _scheduler; }
    Container* ContainerOf(const SceneObject& object) const;

private:
    friend class SceneObject;
    friend class Component;

    void QueueStart(Component& component) { _starting.push_back(component.weak_from_this()); }
    void AddUpdating(Component& component) {
        if (component._listed) return;
        component._listed = true;
        _updating.push_back(component.weak_from_this());
    }
    void QueueDestroy(SceneObject& object) { _destroying.push_back(object.shared_from_this()); }
    void FlushDestroyed();
    template <class Pass>
    void RunUpdatePass(Pass pass);

    FrameScheduler& _scheduler;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::weak_ptr<Component>> _starting;
    std::vector<std::weak_ptr<Component>> _updating;
    std::vector<std::shared_ptr<SceneObject>> _destroying;
    bool _shutDown = false;
};

}  // namespace plumerin
