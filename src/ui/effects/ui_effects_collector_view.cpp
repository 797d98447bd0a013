/*
 * Carries a reward flight from request to landing. PlayCollectEffect puts the attractor and the
 * start point into the shared options, tells the observers, awaits the particle effect and then
 * reports the landing. The effect spawns a particle view under the collector, plays it for its
 * duration and gives it back, either to a factory that destroys it or to a pool that keeps it.
 * Construct builds the effect from values that Load has read, so Load must run first.
 */
#include "ui/effects/ui_effects_collector_view.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effect_particle_view.h"
#include "ui/effects/ui_effects_provider.h"

namespace plumerin {

void UIEffectsCollectorView::Load(const TemplateAttributes& attributes) {
    _resourceId = attributes.Required("resourceId");
    _iconTarget = attributes.String("iconTarget");
    _outOfScreenIconTarget = attributes.String("outOfScreenTarget");
    _subscribeType = attributes.Enum("subscribe", SubscribeType::Enable);
}

Handle<RectTransform> UIEffectsCollectorView::Target(const std::string& path) const {
    auto* node = path.empty() ? nullptr : Object().Find(path);
    // An empty path or a node that is not found gives an empty handle, which OnCreated reports for
    // the icon.
    return node ? Handle<RectTransform>(node->GetComponent<RectTransform>()) : Handle<RectTransform>();
}

std::vector<UIParticleEffectObserver*> UIEffectsCollectorView::Observers() const {
    // Collected afresh on each call, so the observers told of a landing may differ from those told
    // of the start.
    return Object().GetComponentsInChildren<UIParticleEffectObserver>(true);
}

void UIEffectsCollectorView::OnCreated() {
    if (!Target(_iconTarget))
        LogError("IconTarget not assigned on UIEffectsCollectorView component on " + Object().Name() + " object");
    if (_subscribeType == SubscribeType::Awake && _uiEffectsProvider) _uiEffectsProvider->Register(*this);
}

void UIEffectsCollectorView::OnEnabled() {
    if (_subscribeType == SubscribeType::Enable && _uiEffectsProvider) _uiEffectsProvider->Register(*this);
}

void UIEffectsCollectorView::OnDisabled() {
    if (_subscribeType == SubscribeType::Enable && _uiEffectsProvider) _uiEffectsProvider->UnRegister(*this);
}

void UIEffectsCollectorView::OnDestroyed() {
    // Runs for both subscribe types. An Enable view that was disabled earlier is unregistered a
    // second time here, so the provider has to accept a view it no longer holds.
    if (_uiEffectsProvider) _uiEffectsProvider->UnRegister(*this);
}

// Both arguments are taken by value, because the coroutine may outlive what the caller passed.
Task<void> UIEffectsCollectorView::PlayCollectEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) {
    if (!Object().IsActiveInHierarchy() || viewId != _resourceId) co_return;
    const bool outOfScreen = options->UseOutOfScreenAttractor();
    // The target and the position must be settled before the observers and the particles start,
    // since the amount label reads the position at once and the particle view copies both.
    options->AttractorTarget = Target(outOfScreen ? _outOfScreenIconTarget : _iconTarget);
    if (!options->IsScreenPoint()) options->Position = glm::vec3(ToScreenPoint(options->Position), 0.0f);
    // Observers are told and not awaited: their ends must not hold the requester.
    for (auto* observer : Observers()) observer->PlayOnStart(options).Detach();
    // The window holding the collector may close while the flight is in the air (a win closes the level's).
    const Handle<UIEffectsCollectorView> self(this);
    co_await Particle().Play(options);
    if (!self) co_return;
    // A flight to the out-of-screen target reports its start but no landing.
    if (!outOfScreen) {
        for (auto* observer : Observers()) observer->PlayOnFinished(options).Detach();
    }
    // Reached on both routes, so a collector switched off during the flight is switched on again.
    Object().SetActive(true);
}

glm::vec2 UIEffectsCollectorView::ToScreenPoint(glm::vec3 world) const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    // Thrown before any observer is told, so a flight that cannot be placed does not half start.
    if (!canvas || !_gameCamerasController) throw std::logic_error(Object().Path() + ": no canvas or camera");
    const auto& screen = canvas->Screen();
    // The camera needs the window's size in pixels: a visible area of 400 by 800 at scale 2 gives
    // 800 by 1600, an aspect of 0.5. ToDesign then brings the projected point back to the
    // interface's own units.
    const glm::vec2 window = screen.Visible * screen.Scale;
    const auto camera = _gameCamerasController->MainCamera().View(window.x / window.y);
    return canvas->ToDesign(glm::vec2(camera.WorldToScreenPoint(world, window)));
}

Handle<UIEffectParticleView> UIEffectParticleViewFactory::Spawn(SceneObject& parent) {
    auto object = _components.Instantiate(_templates.Get(_prefab));
    parent.AddChild(object);
    auto* view = object->GetComponent<UIEffectParticleView>();
    if (!view) throw TemplateError(_prefab + ": no UIEffectParticleView component");
    // The handle does not own the view; once the local pointer goes, being a child of the parent
    // keeps the object alive.
    return Handle<UIEffectParticleView>(view);
}

void UIEffectParticleViewFactory::Despawn(const Handle<UIEffectParticleView>& view) {
    if (auto alive = view.Lock()) alive->Object().Destroy();
}

Handle<UIEffectParticleView> UIEffectParticleViewPool::Spawn(SceneObject& parent) {
    // Takes from the back and drops entries whose view has died. With two idle views and the last
    // one dead, the first is returned; with none alive, the factory makes a new one.
    while (!_idle.empty()) {
        auto view = _idle.back().Lock();
        _idle.pop_back();
        if (!view) continue;
        auto& object = view->Object();
        if (object.Parent() != &parent) parent.AddChild(object.shared_from_this());
        object.GetTransform().SetLocalScale(glm::vec3(1.0f));
        object.SetActive(true);
        return Handle<UIEffectParticleView>(view);
    }
    auto made = _factory.Spawn(parent);
    made->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
    return made;
}

void UIEffectParticleViewPool::Despawn(const Handle<UIEffectParticleView>& view) {
    auto alive = view.Lock();
    if (!alive) return;
    alive->Object().SetActive(false);
    // Each spawned view must come back only once: listed twice, it could be handed to two flights
    // at the same time.
    _idle.push_back(view);
}

void UIEffectParticleViewPools::Add(const std::string& viewId, const std::string& prefab) {
    // Adding an id again replaces its pool, while collectors constructed earlier keep the old one
    // through their shared pointer.
    _pools[viewId] =
        std::make_shared<UIEffectParticleViewPool>(UIEffectParticleViewFactory(_templates, _components, prefab));
}

std::shared_ptr<UIEffectParticleViewPool> UIEffectParticleViewPools::Get(const std::string& viewId) const {
    const auto it = _pools.find(viewId);
    if (it == _pools.end()) throw std::logic_error("No pool of particle views under " + viewId);
    return it->second;
}

UIEffectsParticles::UIEffectsParticles(std::shared_ptr<IEffectsFactory> pool, SceneObject& parent,
                                       FrameScheduler& scheduler)
    : _pool(std::move(pool)), _transform(&parent), _scheduler(scheduler) {}

Task<void> UIEffectsParticles::Play(std::shared_ptr<ParticleViewOptions> options) {
    auto parent = _transform.Lock();
    if (!parent) co_return;
    const auto view = _pool->Spawn(*parent);
    view->Initialize(*options);
    view->Play();
    // The landing is this timer running out, not the particles' arrival, so the template's
    // duration has to match the time they take to reach the target.
    co_await _scheduler.Delay(view->Duration());
    _pool->Despawn(view);
}

void UIEffectsFactoryCollectorView::Load(const TemplateAttributes& attributes) {
    UIEffectsCollectorView::Load(attributes);
    _prefab = attributes.Required("prefab");
}

void UIEffectsFactoryCollectorView::Construct(IUIEffectsProvider& provider, IGameCamerasController& cameras,
                                              TemplateLibrary& templates, ComponentRegistry& components,
                                              FrameScheduler& scheduler) {
    SetServices(provider, cameras);
    // The prefab's name is copied into the factory here; a later Load would not change it.
    _particles = std::make_unique<UIEffectsParticles>(
        std::make_shared<UIEffectParticleViewFactory>(templates, components, _prefab), Object(), scheduler);
}

void UIEffectsPoolCollectorView::Construct(IUIEffectsProvider& provider, IGameCamerasController& cameras,
                                           UIEffectParticleViewPools& pools, FrameScheduler& scheduler) {
    SetServices(provider, cameras);
    // Get throws for an unknown id, so the pool has to be added before this collector is
    // constructed.
    _particles = std::make_unique<UIEffectsParticles>(pools.Get(ViewId()), Object(), scheduler);
}

}  // namespace plumerin
