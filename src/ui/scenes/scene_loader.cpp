/*
 * Maps scene names to template addresses once, at construction, then loads, activates and unloads
 * scenes by name. A load returns its operation while a detached Build puts the scene together over
 * several frames and completes it. Two maps steer this: _loads answers repeated requests with the
 * same operation, and _last chains a new load or unload behind the one asked for before it on that
 * name.
 */
#include "ui/scenes/scene_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

#include <stdexcept>

namespace plumerin {
namespace {

constexpr std::string_view ScenesFolder = "Scenes/";
constexpr std::string_view TemplateExtension = ".xml";

std::string NoSuchAsset(std::string_view name) { return "no such asset: '" + std::string(name) + "'"; }

}  // namespace

SceneLoader::SceneLoader(World& world, FrameScheduler& scheduler, AssetStore& assets, TemplateLibrary& templates,
                         ComponentRegistry& components, Container& container)
    : _world(world), _scheduler(scheduler), _templates(templates), _components(components), _container(container) {
    for (const auto& file : assets.Names(ScenesFolder)) {
        if (!file.ends_with(TemplateExtension)) continue;
        auto address = file.substr(0, file.size() - TemplateExtension.size());
        // A file listed as "Scenes/Menus/Shop.xml" gives the address "Scenes/Menus/Shop" and the
        // name "Shop". Without a slash the whole address is the name, since npos + 1 wraps to 0.
        auto name = address.substr(address.rfind('/') + 1);
        if (const auto [entry, added] = _addresses.emplace(name, address); !added)
            LogError("Two scene templates are named " + name + ": '" + entry->second + "' and '" + address +
                     "'; the first is used");
    }
}

SceneLoader::Queued SceneLoader::Enqueue(const std::string& name) {
    auto operation = std::make_shared<ContentOperation>(name);
    std::shared_ptr<ContentOperation> previous;
    if (const auto last = _last.find(name); last != _last.end()) previous = last->second;
    // The previous entry is read before this replaces it; otherwise the operation would wait for
    // itself.
    _last[name] = operation;
    return {operation, previous};
}

void SceneLoader::Dequeue(const std::string& name, const std::shared_ptr<ContentOperation>& operation) {
    // Compares the operation too: if a newer request has taken the entry, it must stay, so that
    // the one after it still waits.
    if (const auto last = _last.find(name); last != _last.end() && last->second == operation) _last.erase(last);
}

std::shared_ptr<const ContentOperation> SceneLoader::LoadSceneAsync(std::string name) {
    const auto address = _addresses.find(name);
    if (address == _addresses.end()) return CompletedContentOperation(name, NoSuchAsset(name));
    if (const auto loading = _loads.find(name); loading != _loads.end()) return loading->second;
    auto [loading, previous] = Enqueue(name);
    _loads.emplace(name, loading);
    Detach(Build(name, address->second, loading, previous));
    return loading;
}

Task<void> SceneLoader::Build(std::string name, std::string address, std::shared_ptr<ContentOperation> loading,
                              std::shared_ptr<ContentOperation> previous) {
    Scene* scene = nullptr;
    try {
        if (previous) co_await previous->Wait();
        co_await _scheduler.NextFrame();
        // A copy: the library's cache may change over the frames the build takes.
        TemplateNode top = _templates.Get(address);
        // With its children taken out, the top object is instantiated alone. A template with three
        // children waits four frames here: one before the top and one before each child.
        const auto children = std::exchange(top.Children, {});
        scene = &_world.AddScene(name, _container, false);
        const auto instance = _components.Instantiate(top);
        scene->Root().AddChild(instance);
        for (const auto& child : children) {
            co_await _scheduler.NextFrame();
            instance->AddChild(_components.Instantiate(child));
        }
    } catch (const OperationCancelled&) {
        Dequeue(name, loading);
        loading->Fail("the load of scene " + name + " was cancelled");
        throw;
    } catch (const std::exception& error) {
        // Nothing half-built stays behind; the load reports why.
        if (scene) Detach(_world.UnloadScene(*scene));
        // An unload may have dropped this entry and a later load put its own there; only the entry
        // of this very load is removed.
        if (const auto entry = _loads.find(name); entry != _loads.end() && entry->second == loading)
            _loads.erase(entry);
        loading->Fail(error.what());
    }
    Dequeue(name, loading);
    // A failure caught above also gets here, with the operation already done.
    if (!loading->IsDone()) loading->Succeed();
}

bool SceneLoader::ActivateScene(std::string_view name) {
    // A scene still being built is not handed over half made.
    if (const auto loading = _loads.find(name); loading != _loads.end() && !loading->second->IsDone()) return false;
    auto* scene = _world.FindScene(name);
    if (!scene) return false;
    _world.ActivateScene(*scene);
    return true;
}

Task<void> SceneLoader::UnloadSceneAsync(std::string name) {
    if (!HasScene(name)) throw std::runtime_error(NoSuchAsset(name));
    // Dropped before any wait, so a load asked for from now on queues behind this unload instead
    // of being answered with the scene about to go.
    _loads.erase(name);
    auto [unloading, previous] = Enqueue(name);
    try {
        if (previous) co_await previous->Wait();
        // Looked up only after the wait, because the load before it may have just added the scene.
        // Finding none, as after a failed load, still counts as success.
        if (auto* scene = _world.FindScene(name)) co_await _world.UnloadScene(*scene);
    } catch (const std::exception& error) {
        Dequeue(name, unloading);
        unloading->Fail(error.what());
        throw;
    }
    Dequeue(name, unloading);
    unloading->Succeed();
}

}  // namespace plumerin
