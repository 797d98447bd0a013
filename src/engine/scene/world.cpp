/*
 * Runs the scenes frame by frame. Update takes the queued starts first, then the update and
 * late-update passes, and last the queued destructions, so an object destroyed during a frame
 * stays in memory until that frame's passes are over. The component lists hold weak pointers,
 * which are locked around each call, while the destruction queue holds shared ones. Shutdown
 * empties everything and ends all further updates.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace plumerin {
namespace {
constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";
}  // namespace

World::~World() { Shutdown(); }

Scene& World::AddScene(std::string name, Container& container, bool active) {
    auto root = SceneObject::Create(name);
    root->_activeSelf = active;
    // The active state is set before the root joins, so a scene held back does not enter the world
    // as active.
    root->JoinWorld(this);
    _scenes.push_back(std::make_unique<Scene>(std::move(name), container, std::move(root)));
    _scenes.back()->_active = active;
    MarkSceneTreeChanged();
    return *_scenes.back();
}

void World::ActivateScene(Scene& scene) {
    scene._active = true;
    scene._root->SetActive(true);
}

Task<void> World::UnloadScene(Scene& scene) {
    // This copy of the shared pointer keeps the root alive across the waits and identifies the
    // entry to erase, without touching `scene` again.
    const auto root = scene._root;
    root->Destroy();
    // Destruction takes effect at the end of this frame; the scene entry goes once its objects are gone.
    while (!root->IsDestroyed()) co_await _scheduler.NextFrame();
    std::erase_if(_scenes, [&](const auto& entry) { return entry->_root == root; });
    MarkSceneTreeChanged();
}

Scene& World::PersistentScene(Container& container) {
    if (auto* scene = FindScene(PersistentSceneName)) return *scene;
    return AddScene(std::string(PersistentSceneName), container);
}

void World::KeepAcrossScenes(SceneObject& object, Container* container) {
    // An object whose topmost parent is no scene's root has no container, and the call then leaves
    // it where it is.
    if (!container) container = ContainerOf(object);
    if (!container) return;
    PersistentScene(*container).Root().AddChild(object.shared_from_this(), true);
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->_name == name) return scene.get();
    return nullptr;
}

Container* World::ContainerOf(const SceneObject& object) const {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    for (const auto& scene : _scenes)
        if (scene->_root.get() == root) return &scene->_container;
    return nullptr;
}

template <class Pass>
void World::RunUpdatePass(Pass pass) {
    // The list is not copied: it only grows during a pass, and what joins it waits for the next one.
    const std::size_t count = _updating.size();
    // A callback may call Shutdown, which clears the list mid-pass; the size and `_shutDown` are
    // therefore checked again at each step.
    for (std::size_t i = 0; i < count && i < _updating.size() && !_shutDown; ++i) {
        if (auto component = _updating[i].lock(); component && component->_live && component->_updating)
            pass(*component);
    }
}

void World::Update(float deltaSeconds) {
    if (_shutDown) return;
    // The queue is taken whole, so a start queued from inside an OnStart waits for the next frame.
    auto starting = std::move(_starting);
    _starting.clear();
    for (const auto& weak : starting) {
        auto component = weak.lock();
        if (!component || component->_started || component->_destroyed) continue;
        if (!component->_live) continue;  // queued again when it is next enabled
        component->_started = true;
        component->OnStart();
    }
    RunUpdatePass([deltaSeconds](Component& component) { component.OnUpdate(deltaSeconds); });
    RunUpdatePass([deltaSeconds](Component& component) { component.OnLateUpdate(deltaSeconds); });
    FlushDestroyed();
    std::erase_if(_updating, [](const auto& weak) {
        auto component = weak.lock();
        return !component || component->_destroyed;
    });
}

void World::FlushDestroyed() {
    // Destroying one batch may queue more objects, so this repeats until nothing is left.
    while (!_destroying.empty()) {
        auto batch = std::move(_destroying);
        _destroying.clear();
        for (const auto& object : batch) object->DestroyNow();
    }
}

void World::Shutdown() {
    if (_shutDown) return;
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) (*it)->_root->DestroyNow();
    FlushDestroyed();
    _scenes.clear();
    MarkSceneTreeChanged();
    _starting.clear();
    _updating.clear();
    _shutDown = true;
}

}  // namespace plumerin
