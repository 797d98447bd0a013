// Scenes by name: an additive load that builds a scene over frames and reports when it is done, its activation,
// and an unload that can be awaited. The names are those of the scene templates in the asset index.
#pragma once

#include "engine/async/task.h"
#include "engine/services/content/content_operation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

class AssetStore;
class ComponentRegistry;
class Container;
class FrameScheduler;
class TemplateLibrary;
class World;
struct TemplateNode;

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    virtual bool HasScene(std::string_view name) const = 0;
    // Starts loading the scene beside the others, held inactive until activated. The operation succeeds once the
    // scene is built; it fails at once with "no such asset" for a name the index does not hold. Asking for a
    // scene that is loaded or loading answers with that load; one asked for during its unload is built afresh
    // after it.
    virtual std::shared_ptr<const ContentOperation> LoadSceneAsync(std::string name) = 0;
    // Makes the loaded scene active; false when none of that name is loaded.
    virtual bool ActivateScene(std::string_view name) = 0;
    // Ends once the scene's objects are gone; a load under way is let finish first. A scene that is not loaded
    // ends it at once; a name the index does not hold fails with "no such asset".
    virtual Task<void> UnloadSceneAsync(std::string name) = 0;
};

// Shared-owned: a build or an unload under way keeps the loader alive until it ends.
class SceneLoader final : public ISceneLoader, public std::enable_shared_from_this<SceneLoader> {
public:
    // Every template under "Scenes/" is a scene, named by its file name without the extension.
    SceneLoader(World& world, FrameScheduler& scheduler, AssetStore& assets, TemplateLibrary& templates,
                ComponentRegistry& components, Container& container);

    bool HasScene(std::string_view name) const override { return _addresses.contains(name); }
    std::shared_ptr<const ContentOperation> LoadSceneAsync(std::string name) override;
    bool ActivateScene(std::string_view name) override;
    Task<void> UnloadSceneAsync(std::string name) override;

private:
    struct Queued {
        std::shared_ptr<ContentOperation> Operation;
        // The one before it on the same name, which it waits for; none when there is none.
        std::shared_ptr<ContentOperation> Previous;
    };
    // Loads and unloads of one name run one after another, in the order they were asked for.
    Queued Enqueue(const std::string& name);
    void Dequeue(const std::string& name, const std::shared_ptr<ContentOperation>& operation);
    // The top object first, then one of its children a frame, so that a large scene does not stall a frame.
    Task<void> Build(std::string name, std::string address, std::shared_ptr<ContentOperation> loading,
                     std::shared_ptr<ContentOperation> previous);

    World& _world;
    FrameScheduler& _scheduler;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    Container& _container;
    // Scene name → template address, from the asset index.
    std::map<std::string, std::string, std::less<>> _addresses;
    // The scenes loaded or loading, by name.
    std::map<std::string, std::shared_ptr<ContentOperation>, std::less<>> _loads;
    // The last load or unload asked for, by name, while it runs.
    std::map<std::string, std::shared_ptr<ContentOperation>, std::less<>> _last;
};

}  // namespace plumerin
