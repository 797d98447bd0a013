// A location to colour: the root of a location template with its objects, lights, focused scenery, its slow swing
// and its closed and open looks. It turns the coins the colouring window spends into progress and signals.
#pragma once

#include "coloring/config/coloring_config.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "ui/animators/tween_helpers.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

// Declarations are enough because this header names these types only as pointers, references,
// handle targets or unique_ptr targets. A file that calls into one of them must include the header
// that defines it.
class ColorableLocationsConfig;
class ColorableObject;
class FrameScheduler;
class ICurrentColorableObjectInfoProvider;
class IColorableObjectSettingsProvider;
class ILocationColoringProgressCachingHandler;
class ILocationColoringProgressInfoHandler;
class MeshLibrary;
class MeshRenderer;
class SceneObject;
class SignalBus;
class SmoothValueTweener;
class TemplateAttributes;
class TweenRunner;
struct ColorableObjectConfigurations;
struct LocationColoringSettings;

// Swings the location without end between plus and minus the configured angle about its vertical axis.
class ColorableLocationRotationAnimator final : public Component {
public:
    // Keeps the addresses of both services without owning them, so they must outlive the
    // component. Until this runs both pointers are null.
    void Construct(ColorableLocationsConfig& config, TweenRunner& tweens) {
        _config = &config;
        _tweens = &tweens;
    }
    void StartAnimation();
    void StopAnimation() { ResetAnimation(); }
    bool IsAnimationPlaying() const { return _tween.IsPlaying(); }

protected:
    // A swing without end has no finish of its own, so it has to be killed when the component
    // goes.
    void OnDestroyed() override { _tween.Kill(); }

private:
    void ResetAnimation();
    void Animate(float sign);

    ColorableLocationsConfig* _config = nullptr;
    TweenRunner* _tweens = nullptr;
    glm::vec3 _maxRotationVector{0.0f};
    Tween _tween;
};

// IColorableLocation::InitialAnimator hands out this base, so callers can switch between the
// closed and open looks without knowing which implementation the location carries.
class ColorableLocationInitialAnimator : public Component {
public:
    virtual void SetLocationClosedState() = 0;
    virtual void SetLocationOpenState() = 0;
    // Starts the unlock fill; the caller does not wait for it.
    virtual Task<void> ConductLocationOpenAnimations() = 0;
};

class ColorableLocationCommonInitialAnimator final : public ColorableLocationInitialAnimator {
public:
    static constexpr std::string_view VerticalFillShaderProperty = "_VerticalFill";

    void Construct(LocationColoringSettings& settings, TweenRunner& tweens, MeshLibrary& meshes);
    // Declared here and defined out of line, because deleting the unique_ptr to SmoothValueTweener
    // needs the complete type.
    ~ColorableLocationCommonInitialAnimator() override;
    // renderers="Ground,Path" (the base scenery) hideIfNotOpen="..." hideIfOpen="..." (paths below the location)
    void Load(const TemplateAttributes& attributes);

    void SetLocationClosedState() override;
    void SetLocationOpenState() override;
    Task<void> ConductLocationOpenAnimations() override;

private:
    LocationColoringSettings* _settings = nullptr;
    MeshLibrary* _meshes = nullptr;
    std::unique_ptr<SmoothValueTweener> _tweener;
    std::vector<std::string> _rendererPaths;
    std::vector<std::string> _hideIfNotOpenPaths;
    std::vector<std::string> _hideIfOpenPaths;
    // Handles rather than pointers: a renderer that has been destroyed reads as null through Get,
    // so each one has to be tested before use.
    std::vector<Handle<MeshRenderer>> _materials;
};

// The interface is not a Component, so SelfDestruct and IsGone are declared here for holders that
// know a location only by this type.
class IColorableLocation {
public:
    virtual ~IColorableLocation() = default;
    virtual const std::string& ID() const = 0;
    virtual const std::vector<Handle<SceneObject>>& LightSources() const = 0;
    virtual const std::vector<Handle<SceneObject>>& FocusedObjects() const = 0;
    virtual ColorableLocationRotationAnimator* RotationAnimator() const = 0;
    virtual ColorableLocationInitialAnimator* InitialAnimator() const = 0;
    virtual ColorableObject* CurrentColorableObject() const = 0;
    // Raw pointers, unlike the handles for lights and focused objects: nothing in this list shows
    // that an object has died, so do not keep it beyond the life of the location.
    virtual const std::vector<ColorableObject*>& AllColorableObjects() const = 0;
    // The ids come by value because a task can outlast the call that started it, and a reference
    // to the caller's list could then dangle.
    virtual Task<void> ShowCompletedColorableObjects(std::vector<std::string> ids) = 0;
    virtual void ShowCurrentColorableObject() = 0;
    virtual void ColorCurrentObject(float countToFill) = 0;
    virtual Task<void> CompleteAllColorableObjects() = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SelfDestruct() = 0;
    virtual bool IsGone() const = 0;
};

class ColorableLocation final : public Component, public IColorableLocation {
public:
    // Stores addresses only; every service passed here must outlive the location.
    void Construct(ILocationColoringProgressCachingHandler& caching, ICurrentColorableObjectInfoProvider& currentObject,
                   ILocationColoringProgressInfoHandler& progress, IColorableObjectSettingsProvider& objects,
                   LocationColoringSettings& settings, ColorableLocationsConfig& config, SignalBus& bus,
                   FrameScheduler& scheduler);
    ~ColorableLocation() override;
    // objects="A,B" (paths of the ColorableObjects, in any order) lights="..." focused="..."
    void Load(const TemplateAttributes& attributes);

    // This and the list getters return references to members, so the results end with the
    // location. Copy what is needed before calling SelfDestruct.
    const std::string& ID() const override { return _id; }
    const std::vector<Handle<SceneObject>>& LightSources() const override { return _lights; }
    const std::vector<Handle<SceneObject>>& FocusedObjects() const override { return _focused; }
    ColorableLocationRotationAnimator* RotationAnimator() const override;
    ColorableLocationInitialAnimator* InitialAnimator() const override;
    ColorableObject* CurrentColorableObject() const override;
    const std::vector<ColorableObject*>& AllColorableObjects() const override { return _colorableObjects; }
    Task<void> ShowCompletedColorableObjects(std::vector<std::string> ids) override;
    void ShowCurrentColorableObject() override;
    void ColorCurrentObject(float countToFill) override;
    Task<void> CompleteAllColorableObjects() override;
    glm::vec3 Position() const override;
    void SelfDestruct() override;
    bool IsGone() const override { return IsDestroyed(); }

    // The spawner passes the ID of the configuration entry and does so before it appends the
    // location to the loaded list, because that list is searched by ID().
    void InitialSetUp(const std::string& id);
    // Called by the spawner right after InitialSetUp. ColorableObject::MarkAsCurrent and
    // MarkAsCompleted later activate the objects one at a time.
    void HideAllColorableObjects();
    // The template it was made from, released when it goes.
    const std::string& PrefabAddress() const { return _prefabAddress; }
    // Must be the same string the template was acquired with: ColorableLocationTemplates finds its
    // count by this key and ignores a release for an address it does not know.
    void SetPrefabAddress(std::string address) { _prefabAddress = std::move(address); }

private:
    void CacheCurrentColorableObject();

    ILocationColoringProgressCachingHandler* _caching = nullptr;
    ICurrentColorableObjectInfoProvider* _currentObjectInfo = nullptr;
    ILocationColoringProgressInfoHandler* _progress = nullptr;
    IColorableObjectSettingsProvider* _objectSettings = nullptr;
    LocationColoringSettings* _settings = nullptr;
    ColorableLocationsConfig* _config = nullptr;
    SignalBus* _bus = nullptr;
    FrameScheduler* _scheduler = nullptr;

    // Node paths as text, one list for each attribute of Load; the nodes themselves are held apart
    // in _colorableObjects, _lights and _focused.
    std::vector<std::string> _objectPaths;
    std::vector<std::string> _lightPaths;
    std::vector<std::string> _focusedPaths;
    std::string _id;
    std::string _prefabAddress;
    std::vector<ColorableObject*> _colorableObjects;
    std::vector<Handle<SceneObject>> _lights;
    std::vector<Handle<SceneObject>> _focused;
    Handle<ColorableObject> _currentObject;
    // Held through a pointer because the type is only declared in this header, which is also why
    // the destructor is defined out of line.
    std::unique_ptr<ColorableObjectConfigurations> _currentColorableObjectConfigurations;
};

}  // namespace plumerin
