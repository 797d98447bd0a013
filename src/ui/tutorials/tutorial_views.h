// The visual side of the tutorials: named anchors on other features' screens, the one tutorial canvas above every
// window, and the overlays shown on it (the dimming mask that lifts its target, the pointer that plays over one).
#pragma once

#include "engine/base/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

class CanvasGroup;
class ComponentRegistry;
class AssetStore;
class Container;
class Image;
class SceneObject;
class TemplateLibrary;
class TweenRunner;

class TutorialMarker;

class ITutorialMarkersModel {
public:
    virtual ~ITutorialMarkersModel() = default;
    // The first live marker of that name; none, with a warning, when there is none.
    virtual TutorialMarker* GetMarker(const std::string& markerTag) = 0;
    virtual void AddMarkerToModel(TutorialMarker* marker) = 0;
    virtual void RemoveMarkerFromModel(TutorialMarker* marker) = 0;
};

// The live markers, told apart by identity: two markers of one name are both kept.
class TutorialMarkersModel final : public ITutorialMarkersModel {
public:
    TutorialMarkersModel() { _markers.reserve(40); }
    TutorialMarker* GetMarker(const std::string& markerTag) override;
    void AddMarkerToModel(TutorialMarker* marker) override;
    void RemoveMarkerFromModel(TutorialMarker* marker) override;
    std::size_t Count() const { return _markers.size(); }

private:
    // Weak handles: a marker destroyed without being disabled is never handed out.
    std::vector<Handle<TutorialMarker>> _markers;
};

// A named anchor that tutorial steps find while it is enabled.
class TutorialMarker final : public Component {
public:
    // `viewId`: the marker's name.
    void Load(const TemplateAttributes& attributes) { ViewId = attributes.Required("viewId"); }
    void Construct(ITutorialMarkersModel& markers) { _markers = &markers; }

    std::string ViewId;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ITutorialMarkersModel* _markers = nullptr;
};

class ITutorialCanvas {
public:
    virtual ~ITutorialCanvas() = default;
    virtual SceneObject& CanvasTransform() = 0;
    virtual SceneObject& CanvasSafeAreaTransform() = 0;
    virtual int BaseSortingOrder() const = 0;
    virtual int DeltaSortingOrder() const = 0;
};

// The layer every tutorial view is drawn on, above all windows; its own drawing order is `BaseSortingOrder`.
class TutorialCanvas final : public Component, public ITutorialCanvas {
public:
    // `safeArea`: the path of the child kept inside the safe area; `baseSortingOrder` (2000),
    // `deltaSortingOrder` (100).
    void Load(const TemplateAttributes& attributes);
    SceneObject& CanvasTransform() override { return Object(); }
    SceneObject& CanvasSafeAreaTransform() override;
    int BaseSortingOrder() const override { return _baseSortingOrder; }
    int DeltaSortingOrder() const override { return _deltaSortingOrder; }

protected:
    void OnCreated() override;

private:
    std::string _safeAreaPath = "SafeArea";
    int _baseSortingOrder = 2000;
    int _deltaSortingOrder = 100;
};

// The base of every view the components service makes; it lives on the tutorial canvas for the whole run.
class BaseTutorialView : public Component {
public:
    // `order` (0): the lowest of one kind is used; `needSafeArea` (true).
    void Load(const TemplateAttributes& attributes);
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The view's exact kind, which lookups compare.
    virtual TypeId Kind() const = 0;

    int Order = 0;
    bool NeedSafeArea = true;
};

enum class IsolatedTargetSpace { None = 0, Scene = 1, UI = 2, UIWorldSpace = 3 };

struct IsolatedItemSetup {
    IsolatedTargetSpace ItemSpace = IsolatedTargetSpace::None;
    bool Interactable = false;
    int SortingOrder = 0;
};

// Lifts one target above the tutorial mask until released.
class TutorialItemIsolator : public Component {
public:
    void Isolate(const IsolatedItemSetup& setup);
    void Release();
    bool IsIsolated() const { return _isolated; }

protected:
    virtual void ProcessIsolate() {}
    virtual void ProcessRelease() {}
    const IsolatedItemSetup& Setup() const { return _setup; }

private:
    bool _isolated = false;
    IsolatedItemSetup _setup;
};

// For interface elements: the target draws in its own layer above the mask, and takes presses only when the setup
// is interactable. Whatever it changed it gives back on release.
class TutorialUIItemIsolator final : public TutorialItemIsolator {
protected:
    void ProcessIsolate() override;
    void ProcessRelease() override;

private:
    // What this isolator added itself, and so takes back on release.
    bool _addedSortOverride = false;
    bool _addedGroup = false;
    bool _hadSortOverride = false;
    bool _sortOverrideWasEnabled = false;
    int _previousOrder = 0;
    bool _hadGroup = false;
    bool _groupBlockedRaycasts = true;
};

// The dimming mask; its isolated targets stay visible above it.
class TutorialUnmask final : public BaseTutorialView {
public:
    // `background`: the path of the dimming image; `raycastBlocker`: the full-screen object that swallows presses.
    void Load(const TemplateAttributes& attributes);
    void Show() override;
    void Hide() override;
    void SetColor(glm::vec4 color);
    void SetInteractable(bool isInteractable);
    TypeId Kind() const override { return TypeId::Of<TutorialUnmask>(); }
    void AddIsolator(TutorialItemIsolator& isolator) { _itemIsolators.emplace_back(&isolator); }
    std::size_t IsolatorCount() const { return _itemIsolators.size(); }

private:
    std::string _backgroundPath = "Background";
    std::string _raycastBlockerPath = "RaycastBlocker";
    std::vector<Handle<TutorialItemIsolator>> _itemIsolators;
};

// The pointer's image fading in and out and its animation.
class BasePointerView : public Component {
public:
    // `image`: the path of the pointer's image ("Image").
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }
    virtual void Play() = 0;
    virtual void Stop() = 0;
    SceneObject* PointerImage() const;
    CanvasGroup* Group() const;

protected:
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }
    TweenRunner& Tweens() const { return *_tweens; }

private:
    std::string _imagePath = "Image";
    TweenRunner* _tweens = nullptr;
};

class BasePulseView : public Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// A hand that comes in to its target, taps twice and draws back, over and over.
class TutorialPointerView final : public BasePointerView {
public:
    // `offset` ("80 -80"), `moveIn` (0.6), `moveOut` (0.3).
    void Load(const TemplateAttributes& attributes);
    void Play() override;
    void Stop() override { _sequence.Kill(); }

private:
    glm::vec3 _offsetPosition{80.0f, -80.0f, 0.0f};
    float _moveInDuration = 0.6f;
    float _moveOutDuration = 0.3f;
    Sequence _sequence;
};

// An arrow that bobs towards its target and squeezes as it goes.
class TutorialArrowView final : public BasePointerView {
public:
    // `initialPosition` ("80 -80"), `initialScale`, `finalScale` ("0.5 1 1"), `movement`, `duration`.
    void Load(const TemplateAttributes& attributes);
    void Play() override;
    void Stop() override { _sequence.Kill(); }

private:
    glm::vec3 _initialPosition{80.0f, -80.0f, 0.0f};
    glm::vec3 _initialScale{1.0f};
    glm::vec3 _finalScale{0.5f, 1.0f, 1.0f};
    glm::vec3 _arrowMovementOffset{-24.0f, 24.0f, 0.0f};
    float _animationDuration = 0.45f;
    Sequence _sequence;
};

// The pointer overlay: holds at most one pointer and one pulse, made from the templates a step gives.
class TutorialPointer final : public BaseTutorialView {
public:
    void Construct(ComponentRegistry& components, TemplateLibrary& templates) {
        _components = &components;
        _templates = &templates;
    }
    void Show() override;
    void Hide() override;
    // Makes the slot's instance from the template when the slot is empty; a taken slot keeps its instance.
    TypeId Kind() const override { return TypeId::Of<TutorialPointer>(); }
    void SetPointerView(const std::string& templateName);
    void SetPulseView(const std::string& templateName);
    BasePointerView* PointerView() const { return _pointerView.Get(); }
    SceneObject* PulseObject() const { return _pulseView.get(); }

private:
    std::shared_ptr<SceneObject> Spawn(const std::string& templateName);

    ComponentRegistry* _components = nullptr;
    TemplateLibrary* _templates = nullptr;
    Handle<BasePointerView> _pointerView;
    std::shared_ptr<SceneObject> _pulseView;
};

class ITutorialComponentsService {
public:
    virtual ~ITutorialComponentsService() = default;
    // The view of exactly that kind, made on first use; none when the kind has no template.
    template <class T>
    bool TryGetComponent(T*& view) {
        view = static_cast<T*>(GetOrCreate(TypeId::Of<T>(), true));
        return view != nullptr;
    }
    // Hides the view of exactly that kind; never makes one.
    template <class T>
    bool TryHideComponent(T*& view) {
        view = static_cast<T*>(GetOrCreate(TypeId::Of<T>(), false));
        if (view) view->Hide();
        return view != nullptr;
    }
    virtual void HideAllComponents() = 0;

protected:
    virtual BaseTutorialView* GetOrCreate(TypeId kind, bool create) = 0;
};

// Makes the tutorial views from the templates under "TutorialComponents/" and keeps them on the tutorial canvas.
class TutorialComponentsService final : public ITutorialComponentsService {
public:
    static constexpr std::string_view ComponentsFolder = "TutorialComponents/";

    TutorialComponentsService(ITutorialCanvas& canvas, ComponentRegistry& components, TemplateLibrary& templates,
                              AssetStore& assets)
        : _canvas(canvas), _components(components), _templates(templates), _assets(assets) {}
    void HideAllComponents() override;
    std::size_t ViewCount() const { return _views.size(); }

protected:
    BaseTutorialView* GetOrCreate(TypeId kind, bool create) override;

private:
    // The template of the kind with the lowest order; an error naming the folder when there is none.
    std::string FindTemplate(TypeId kind);

    ITutorialCanvas& _canvas;
    ComponentRegistry& _components;
    TemplateLibrary& _templates;
    AssetStore& _assets;
    std::vector<std::pair<TypeId, std::string>> _templateSet;
    std::vector<Handle<BaseTutorialView>> _views;
};

void RegisterTutorialViewComponents(ComponentRegistry& registry);

}  // namespace plumerin
