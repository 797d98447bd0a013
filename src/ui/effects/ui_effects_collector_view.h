// A counter's end of reward flights: registered under its view id, it flies particles to its icon and tells its
// observers when a flight starts and lands.
#pragma once

#include "engine/async/task.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class IGameCamerasController;
class IUIEffectsProvider;
class ParticleViewOptions;
class RectTransform;
class TemplateAttributes;
class TemplateLibrary;
class UIEffectParticleView;

// Awake: registered from creation to destruction. Enable: registered while enabled.
PLUMERIN_ENUM(SubscribeType, int, Awake = 0, Enable = 1)

// Reacts to the start and the landing of a flight (a label, a pulse, a sound).
class UIParticleEffectObserver : public Component {
public:
    virtual Task<void> PlayOnStart(std::shared_ptr<ParticleViewOptions> options) = 0;
    virtual Task<void> PlayOnFinished(std::shared_ptr<ParticleViewOptions> options) = 0;
};

class IParticleEffect {
public:
    virtual ~IParticleEffect() = default;
    virtual Task<void> Play(std::shared_ptr<ParticleViewOptions> options) = 0;
};

class UIEffectsCollectorView : public Component {
public:
    // `resourceId`, `iconTarget` and `outOfScreenTarget` (node paths below this one), `subscribe`.
    void Load(const TemplateAttributes& attributes);
    const std::string& ViewId() const { return _resourceId; }

    // Ends after the flight: at once when this view is inactive or `viewId` is not its id.
    Task<void> PlayCollectEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options);

protected:
    void SetServices(IUIEffectsProvider& provider, IGameCamerasController& cameras) {
        _uiEffectsProvider = &provider;
        _gameCamerasController = &cameras;
    }
    virtual IParticleEffect& Particle() = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Handle<RectTransform> Target(const std::string& path) const;
    std::vector<UIParticleEffectObserver*> Observers() const;
    // A board position as a point of this view's interface, through the main camera.
    glm::vec2 ToScreenPoint(glm::vec3 world) const;

    std::string _resourceId;
    std::string _iconTarget;
    std::string _outOfScreenIconTarget;
    SubscribeType _subscribeType = SubscribeType::Enable;
    IUIEffectsProvider* _uiEffectsProvider = nullptr;
    IGameCamerasController* _gameCamerasController = nullptr;
};

// Where a flight's particle view comes from and goes back to.
class IEffectsFactory {
public:
    virtual ~IEffectsFactory() = default;
    virtual Handle<UIEffectParticleView> Spawn(SceneObject& parent) = 0;
    virtual void Despawn(const Handle<UIEffectParticleView>& view) = 0;
};

// Makes a view from a template for each flight and destroys it after.
class UIEffectParticleViewFactory final : public IEffectsFactory {
public:
    UIEffectParticleViewFactory(TemplateLibrary& templates, const ComponentRegistry& components, std::string prefab)
        : _templates(templates), _components(components), _prefab(std::move(prefab)) {}
    Handle<UIEffectParticleView> Spawn(SceneObject& parent) override;
    void Despawn(const Handle<UIEffectParticleView>& view) override;

private:
    TemplateLibrary& _templates;
    const ComponentRegistry& _components;
    std::string _prefab;
};

// Keeps finished views of one template for the next flight, for counters that many flights reach. An idle view
// waits, inactive, under the collector it last flew to; one that died with that collector is skipped.
class UIEffectParticleViewPool final : public IEffectsFactory {
public:
    explicit UIEffectParticleViewPool(UIEffectParticleViewFactory factory) : _factory(std::move(factory)) {}
    // Moved under `parent` keeping its local place, at scale one.
    Handle<UIEffectParticleView> Spawn(SceneObject& parent) override;
    void Despawn(const Handle<UIEffectParticleView>& view) override;

private:
    UIEffectParticleViewFactory _factory;
    std::vector<Handle<UIEffectParticleView>> _idle;
};

// The pools of particle views by view id, for the pool collector views.
class UIEffectParticleViewPools {
public:
    UIEffectParticleViewPools(TemplateLibrary& templates, ComponentRegistry& components)
        : _templates(templates), _components(components) {}
    void Add(const std::string& viewId, const std::string& prefab);
    // Throws when nothing was added under the id: a pool collector view stands only where its pool is.
    std::shared_ptr<UIEffectParticleViewPool> Get(const std::string& viewId) const;

private:
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    std::map<std::string, std::shared_ptr<UIEffectParticleViewPool>, std::less<>> _pools;
};

// Plays one flight: spawns a view under the collector, starts it, waits its duration and takes it away.
class UIEffectsParticles final : public IParticleEffect {
public:
    UIEffectsParticles(std::shared_ptr<IEffectsFactory> pool, SceneObject& parent, FrameScheduler& scheduler);
    Task<void> Play(std::shared_ptr<ParticleViewOptions> options) override;

private:
    std::shared_ptr<IEffectsFactory> _pool;
    Handle<SceneObject> _transform;
    FrameScheduler& _scheduler;
};

// A collector view whose particle views come from the template at `prefab`.
class UIEffectsFactoryCollectorView final : public UIEffectsCollectorView {
public:
    void Load(const TemplateAttributes& attributes);
    void Construct(IUIEffectsProvider& provider, IGameCamerasController& cameras, TemplateLibrary& templates,
                   ComponentRegistry& components, FrameScheduler& scheduler);

protected:
    IParticleEffect& Particle() override { return *_particles; }

private:
    std::string _prefab;
    std::unique_ptr<UIEffectsParticles> _particles;
};

// A collector view whose particle views come from the pool added under its view id.
class UIEffectsPoolCollectorView final : public UIEffectsCollectorView {
public:
    void Construct(IUIEffectsProvider& provider, IGameCamerasController& cameras, UIEffectParticleViewPools& pools,
                   FrameScheduler& scheduler);

protected:
    IParticleEffect& Particle() override { return *_particles; }

private:
    std::unique_ptr<UIEffectsParticles> _particles;
};

}  // namespace plumerin
