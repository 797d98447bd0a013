// The colouring scene's side: the view that holds the current and the loaded locations, the spawner that loads a
// location template by its address and places it in its slot, the unloader of explored locations and the bridge
// that hands the view to the services outside the scene.
#pragma once

#include "coloring/scene/colorable_location.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/cameras/camera_commands.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class ColorableLocationsConfig;
class ComponentRegistry;
class IAddressableDataContainer;
class IAssetsLoader;
class IColorableLocationSettingsProvider;
class ICurrentColorableLocationInfoHandler;
class ISceneLoader;
class ColorableLocationView;
class ColorableLocationsSpawner;
class TemplateAttributes;
struct ColorableLocationConfigurations;
struct TemplateNode;

// Every scene component of colouring is injected into the scene's container; the view outlives its scene only
// as an empty handle.
class ColorableLocationViewProvider final : public IColoringCameraTarget {
public:
    ColorableLocationView* View() const { return _view.Get(); }
    void SetView(ColorableLocationView& view) { _view = Handle<ColorableLocationView>(&view); }
    Handle<SceneObject> ColoringFollowObject() const override;

private:
    Handle<ColorableLocationView> _view;
};

// Instantiates a location template under a parent; the scene it joins injects every component of it.
class ColorableLocationFactory final {
public:
    explicit ColorableLocationFactory(ComponentRegistry& components) : _components(components) {}
    ColorableLocation* Create(const TemplateNode& prefab, SceneObject& parent);

private:
    ComponentRegistry& _components;
};

// The reference count of the location templates loaded through the asset loader: a template is released when
// the last location made from it is gone, since the scene's own unload does not release it.
class ColorableLocationTemplates final {
public:
    explicit ColorableLocationTemplates(IAssetsLoader& assets) : _assets(assets) {}
    Task<std::shared_ptr<const TemplateNode>> Acquire(std::string address);
    void Release(const std::string& address);
    // Every template still held, when the scene that held their locations has gone.
    void ReleaseAll();

private:
    IAssetsLoader& _assets;
    std::map<std::string, int> _holders;
};

class ColorableLocationsSpawner final : public Component {
public:
    void Construct(ColorableLocationsConfig& config, ColorableLocationFactory& factory,
                   ColorableLocationTemplates& templates) {
        _config = &config;
        _factory = &factory;
        _templates = &templates;
    }
    // root="Locations"
    void Load(const TemplateAttributes& attributes);
    // Loads, places, sets up and hides the location at the list index and appends it; none with a log when the
    // index is out of range, the location is loaded already or its template cannot be loaded.
    Task<ColorableLocation*> CreateLocation(int index, std::vector<Handle<ColorableLocation>>& loaded);

private:
    ColorableLocationsConfig* _config = nullptr;
    ColorableLocationFactory* _factory = nullptr;
    ColorableLocationTemplates* _templates = nullptr;
    std::string _rootPath = "Locations";
};

class ColorableLocationView final : public Component {
public:
    void Construct(IColorableLocationSettingsProvider& locations, ColorableLocationsConfig& config,
                   ColorableLocationViewProvider& provider, ICurrentColorableLocationInfoHandler& current,
                   ColorableLocationTemplates& templates) {
        _locations = &locations;
        _config = &config;
        _provider = &provider;
        _current = &current;
        _templates = &templates;
    }
    // follow="CameraFollowObject" spawner="Spawner"
    void Load(const TemplateAttributes& attributes);

    SceneObject* CameraFollowObject() const;
    ColorableLocation* CurrentColorableLocation() const { return _currentLocation.Get(); }
    void SetCurrentColorableLocation(ColorableLocation* location) {
        _currentLocation = Handle<ColorableLocation>(location);
    }
    // The live locations, the current one included, oldest first.
    std::vector<ColorableLocation*> AllLoadedExplorableLocations() const;

    Task<void> CreateCurrentLocation();
    Task<void> CreatePlaceholderLocation();
    // An explored location; one whose load ends after the exploration was left is dropped again.
    Task<ColorableLocation*> CreateLocation(int index);
    // Destroys every location but the saved current one and releases their templates. When the view's current
    // location goes with them (the placeholder after the last location), the saved current location takes its
    // place when it is loaded.
    void UnloadAllLocationsExceptCurrentOne();

protected:
    void OnCreated() override;

private:
    Task<void> CreateAt(const ColorableLocationConfigurations* entry);
    ColorableLocationsSpawner& Spawner() const;

    IColorableLocationSettingsProvider* _locations = nullptr;
    ColorableLocationsConfig* _config = nullptr;
    ColorableLocationViewProvider* _provider = nullptr;
    ICurrentColorableLocationInfoHandler* _current = nullptr;
    ColorableLocationTemplates* _templates = nullptr;
    std::string _followPath = "CameraFollowObject";
    std::string _spawnerPath = "Spawner";
    Handle<ColorableLocation> _currentLocation;
    std::vector<Handle<ColorableLocation>> _loaded;
    // Counts the exploration ends, so a load can tell that one came while it waited.
    int _unloads = 0;
};

}  // namespace plumerin
