/*
 * Creates coloring locations from templates, keeps the list of loaded ones and takes them down
 * again. A request goes from the view to the spawner, which acquires the template, has the factory
 * instantiate it under the root node, sets the location up and appends it to the view's list.
 * Loading suspends, so what was checked before a wait is checked again after it. Each acquired
 * template reference is paired with one release, made when the attempt fails or the location is
 * destroyed. The view counts its unloads, so that a load finishing after one can drop its result.
 */
#include "coloring/scene/colorable_location_view.h"

#include "coloring/config/coloring_config.h"
#include "coloring/progress/coloring_progress.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "ui/assets/assets_loader.h"

#include <algorithm>
#include <utility>

namespace plumerin {

// With no view registered, or once its scene has gone, the handle is empty. The node is looked up
// on each call and not cached here.
Handle<SceneObject> ColorableLocationViewProvider::ColoringFollowObject() const {
    auto* view = View();
    return view ? Handle<SceneObject>(view->CameraFollowObject()) : Handle<SceneObject>{};
}

// The component is looked for on the template's top object. On null nothing was added to the
// parent, and the caller still has to give back its template reference.
ColorableLocation* ColorableLocationFactory::Create(const TemplateNode& prefab, SceneObject& parent) {
    auto object = _components.Instantiate(prefab);
    auto* location = object->GetComponent<ColorableLocation>();
    if (!location) return nullptr;
    parent.AddChild(object);
    return location;
}

// The address is taken by value because it is used again after the wait.
Task<std::shared_ptr<const TemplateNode>> ColorableLocationTemplates::Acquire(std::string address) {
    auto prefab = co_await _assets.LoadAsync<TemplateNode>(address);
    // Counted only after a successful load, so a failed one needs no release. A new address starts
    // at 0 and becomes 1; two locations from one template make 2.
    if (prefab) ++_holders[address];
    co_return prefab;
}

// With a count of 2 the first call leaves 1 and returns, and the second reaches 0, erases the
// entry and releases the asset. The address is read again after the erase, so it must not refer to
// the map's own key.
void ColorableLocationTemplates::Release(const std::string& address) {
    const auto found = _holders.find(address);
    if (found == _holders.end()) return;
    if (--found->second > 0) return;
    _holders.erase(found);
    _assets.TryRelease(address);
}

void ColorableLocationTemplates::ReleaseAll() {
    // The map is emptied before the assets are released, so a late Release for one of these
    // addresses finds no entry and cannot release it a second time. Each address is released once,
    // whatever its count.
    const auto held = std::exchange(_holders, {});
    for (const auto& [address, count] : held) _assets.TryRelease(address);
}

// ---- spawner ----

void ColorableLocationsSpawner::Load(const TemplateAttributes& attributes) {
    _rootPath = attributes.String("root", _rootPath);
}

namespace {

// Handles whose location has died are skipped, so a destroyed location does not block creating the
// same ID again.
bool Holds(const std::vector<Handle<ColorableLocation>>& loaded, const std::string& id) {
    return std::ranges::any_of(loaded, [&](const auto& location) {
        const auto* alive = location.Get();
        return alive && alive->ID() == id;
    });
}

}  // namespace

Task<ColorableLocation*> ColorableLocationsSpawner::CreateLocation(int index,
                                                                   std::vector<Handle<ColorableLocation>>& loaded) {
    // The range is tested before the cast below, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= _config->Count()) {
        LogError("The needed index has not been found! The index is " + std::to_string(index));
        co_return nullptr;
    }
    // A copy: the list may be replaced while the template loads.
    const auto entry = _config->Info.ColorableLocationConfigurations[static_cast<std::size_t>(index)];
    // Tested before the load so a repeated request costs none. Null therefore also means that the
    // location is already there, not just that something failed.
    if (Holds(loaded, entry.ID)) {
        LogInfo("Location already created and set up!");
        co_return nullptr;
    }
    Handle<ColorableLocationsSpawner> self(this);
    auto prefab = co_await _templates->Acquire(entry.FullPrefabPath);
    if (!prefab) {
        LogError("Couldn't load the prefabs for this location.");
        co_return nullptr;
    }
    // The scene may have gone, or a quicker request may have made the same location, while this one loaded.
    if (!self || Holds(loaded, entry.ID)) {
        _templates->Release(entry.FullPrefabPath);
        co_return nullptr;
    }
    auto* location = _factory->Create(*prefab, RequireNode(Object(), _rootPath));
    if (!location) {
        _templates->Release(entry.FullPrefabPath);
        co_return nullptr;
    }
    auto& transform = location->GetTransform();
    auto position = transform.LocalPosition();
    // Slots lie in a row by list index: with a distance of 20, index 3 stands at x = 60. The
    // template's own y and z are kept.
    position.x = _config->Info.LocationsDistanceInExploreMode * static_cast<float>(index);
    transform.SetLocalPosition(position);
    location->SetPrefabAddress(entry.FullPrefabPath);
    location->InitialSetUp(entry.ID);
    location->HideAllColorableObjects();
    LogInfo("Created the location " + entry.ID);
    // Appended last, when the address, ID and hidden state are all set. Nothing suspends between
    // the second Holds check and this line, so no other request on the same thread can add the
    // location in between.
    loaded.emplace_back(location);
    co_return location;
}

// ---- view ----

void ColorableLocationView::Load(const TemplateAttributes& attributes) {
    _followPath = attributes.String("follow", _followPath);
    _spawnerPath = attributes.String("spawner", _spawnerPath);
}

// Makes this view the one the provider hands out, replacing an earlier one. It needs Construct to
// have run; without a provider the view stays unregistered.
void ColorableLocationView::OnCreated() {
    if (_provider) _provider->SetView(*this);
}

SceneObject* ColorableLocationView::CameraFollowObject() const { return Object().Find(_followPath); }

ColorableLocationsSpawner& ColorableLocationView::Spawner() const {
    return Require<ColorableLocationsSpawner>(Object(), _spawnerPath);
}

std::vector<ColorableLocation*> ColorableLocationView::AllLoadedExplorableLocations() const {
    std::vector<ColorableLocation*> live;
    // A location can still be reachable through its handle while its object is being destroyed, so
    // both states are filtered out.
    for (const auto& location : _loaded)
        if (auto* alive = location.Get(); alive && !alive->Object().IsDestroying()) live.push_back(alive);
    return live;
}

Task<void> ColorableLocationView::CreateAt(const ColorableLocationConfigurations* entry) {
    // The entry is read before the wait only, as it may point into a list that is replaced while
    // the template loads.
    const int index = _config->IndexOf(entry->ID);
    Handle<ColorableLocationView> self(this);
    auto* location = co_await Spawner().CreateLocation(index, _loaded);
    if (self) _currentLocation = Handle<ColorableLocation>(location);
}

Task<void> ColorableLocationView::CreateCurrentLocation() {
    const auto* entry = _locations->GetCurrentColorableLocationSettings();
    if (!entry) {
        LogError("The current location settings asset does not contain configurations for it!");
        co_return;
    }
    co_await CreateAt(entry);
}

// A logic_error from the search is logged and leaves the entry null, so that case writes two log
// lines and creates nothing.
Task<void> ColorableLocationView::CreatePlaceholderLocation() {
    const ColorableLocationConfigurations* entry = nullptr;
    try {
        entry = _config->FindPlaceholder();
    } catch (const std::logic_error& fault) {
        LogError(fault.what());
    }
    if (!entry) {
        LogError("The Coming Soon placeholder is missing in the settings asset!");
        co_return;
    }
    co_await CreateAt(entry);
}

Task<ColorableLocation*> ColorableLocationView::CreateLocation(int index) {
    Handle<ColorableLocationView> self(this);
    // If the count is 2 here and an unload makes it 3 during the load, the two differ below and
    // the new location is dropped, unless it is the saved current one.
    const int unloads = _unloads;
    auto* location = co_await Spawner().CreateLocation(index, _loaded);
    if (!self || !location || unloads == _unloads || location->ID() == _current->CurrentColorableLocationInfo().ID)
        co_return location;
    const std::string address = location->PrefabAddress();
    // The entry is found by comparing live pointers, so it is removed before SelfDestruct can
    // empty the handle.
    std::erase_if(_loaded, [location](const auto& loaded) { return loaded.Get() == location; });
    location->SelfDestruct();
    _templates->Release(address);
    co_return nullptr;
}

void ColorableLocationView::UnloadAllLocationsExceptCurrentOne() {
    // Raised first, so a load still waiting sees the change when it resumes. The loop below cannot
    // reach such a location, as it is not in the list yet.
    ++_unloads;
    const std::string current = _current->CurrentColorableLocationInfo().ID;
    std::vector<Handle<ColorableLocation>> kept;
    for (const auto& location : _loaded) {
        auto* alive = location.Get();
        if (!alive) continue;
        if (alive->ID() == current) {
            kept.push_back(location);
            continue;
        }
        // Copied because PrefabAddress returns a reference into the location that the next line
        // destroys.
        const std::string address = alive->PrefabAddress();
        alive->SelfDestruct();
        _templates->Release(address);
    }
    _loaded = std::move(kept);
    auto* shown = _currentLocation.Get();
    if (!shown || shown->Object().IsDestroying()) {
        // Cleared before the search, so the view ends with no current location when the saved one
        // is not loaded.
        _currentLocation = {};
        for (const auto& location : _loaded)
            if (auto* alive = location.Get(); alive && alive->ID() == current) _currentLocation = location;
    }
}

}  // namespace plumerin
