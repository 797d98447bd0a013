/*
 * Keeps the markers that tutorials aim at and builds, shows and hides the overlay views. Markers
 * enter and leave the model as they are enabled and disabled, and are looked up by tag. The
 * components service finds a template for the requested kind of view, creates the view under the
 * tutorial canvas and hands the same one out while it lives. The mask keeps the isolators of the
 * targets lifted above it and releases them when hidden; the pointer spawns its pulse and pointer
 * from templates and destroys them when hidden. Objects that can vanish on their own are held by
 * handles, which are checked before use.
 */
#include "ui/tutorials/tutorial_views.h"

#include "engine/assets/asset_store.h"
#include "engine/base/log.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/image.h"
#include "engine/gui/ui_query.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace plumerin {

// ---- markers ----

// Markers may share a tag (every row of a list made from one template carries the same one). The first of them in
// view is handed out, so a lesson points at something the player sees; failing that the first, which the steps
// scroll into view before they dim the screen around it.
TutorialMarker* TutorialMarkersModel::GetMarker(const std::string& markerTag) {
    TutorialMarker* first = nullptr;
    // Remembers the canvas refreshed last, so five rows in a row on one canvas cost one layout
    // pass, not five. Markers that alternate between two canvases refresh at every change.
    const Canvas* laidOut = nullptr;
    for (const auto& handle : _markers) {
        auto* marker = handle.Get();
        if (!marker || marker->ViewId != markerTag) continue;
        if (auto* canvas = marker->Object().GetComponentInParent<Canvas>(); canvas && canvas != laidOut) {
            // The check for being in view depends on current positions, so the layout has to be
            // brought up to date before it.
            canvas->Refresh();
            laidOut = canvas;
        }
        if (IsScrolledIntoView(marker->Object())) return marker;
        if (!first) first = marker;
    }
    if (!first) LogWarning("Collection doesn't contains a marker with " + markerTag + " Tag");
    return first;
}

void TutorialMarkersModel::AddMarkerToModel(TutorialMarker* marker) {
    if (!marker) {
        LogWarning("Marker view is null");
        return;
    }
    // Handles of destroyed markers are swept out here, so the list does not grow with objects long
    // gone.
    std::erase_if(_markers, [](const Handle<TutorialMarker>& handle) { return !handle; });
    // Compares the marker itself, not its tag, because several markers may rightly carry the same
    // tag.
    if (std::ranges::any_of(_markers, [marker](const auto& handle) { return handle.Get() == marker; })) {
        LogWarning("Marker with that tag " + marker->ViewId + " on game object " + marker->Object().Name() +
                   " already added");
        return;
    }
    _markers.emplace_back(marker);
}

void TutorialMarkersModel::RemoveMarkerFromModel(TutorialMarker* marker) {
    if (!marker) {
        LogError("Input MarkerView is null");
        return;
    }
    const auto found = std::ranges::find_if(_markers, [marker](const auto& handle) { return handle.Get() == marker; });
    if (found == _markers.end()) {
        LogWarning("Collection doesn't have marker with this tag: " + marker->ViewId);
        return;
    }
    // Erasing keeps the order of the rest, on which GetMarker's choice of the first marker
    // depends.
    _markers.erase(found);
}

void TutorialMarker::OnEnabled() {
    // Only enabled markers are in the model, so a tag on a hidden object is not found.
    if (_markers) _markers->AddMarkerToModel(this);
}

void TutorialMarker::OnDisabled() {
    if (_markers) _markers->RemoveMarkerFromModel(this);
}

// ---- canvas ----

void TutorialCanvas::Load(const TemplateAttributes& attributes) {
    // The current value is passed as the fallback, so an absent attribute keeps the member's
    // default. The other Load methods here do the same.
    _safeAreaPath = attributes.String("safeArea", _safeAreaPath);
    _baseSortingOrder = attributes.Int("baseSortingOrder", _baseSortingOrder);
    _deltaSortingOrder = attributes.Int("deltaSortingOrder", _deltaSortingOrder);
}

void TutorialCanvas::OnCreated() {
    auto* sort = Object().GetComponent<SortOverride>();
    if (!sort) sort = &Object().AddComponent<SortOverride>();
    // The tutorial canvas sorts at the base order; the mask step adds the delta to it for the
    // isolated target. An override already on the object is taken over.
    sort->Order = _baseSortingOrder;
}

SceneObject& TutorialCanvas::CanvasSafeAreaTransform() {
    auto* area = Object().Find(_safeAreaPath);
    // Without a safe area object, views that ask for one go directly under the canvas object.
    return area ? *area : Object();
}

void BaseTutorialView::Load(const TemplateAttributes& attributes) {
    // Order ranks templates that hold the same kind of view, the lowest first; NeedSafeArea
    // decides which parent the view gets.
    Order = attributes.Int("order", Order);
    NeedSafeArea = attributes.Bool("needSafeArea", NeedSafeArea);
}

// ---- isolators ----

void TutorialItemIsolator::Isolate(const IsolatedItemSetup& setup) {
    // A second call must not get through: it would save the isolated sorting order as the previous
    // one, and Release would then restore the wrong value.
    if (_isolated) return;
    _isolated = true;
    _setup = setup;
    ProcessIsolate();
}

void TutorialItemIsolator::Release() {
    if (!_isolated) return;
    _isolated = false;
    ProcessRelease();
    // The engine keeps a component for its object's life: a released isolator rests, disabled, until the next use.
    SetEnabled(false);
}

void TutorialUIItemIsolator::ProcessIsolate() {
    SetEnabled(true);
    auto& target = Object();
    auto* sort = target.GetComponent<SortOverride>();
    // An override added by an earlier use does not count as the target's own. On first use none is
    // found and one is added; on the second it is found, but _addedSortOverride keeps this false,
    // so release switches it off again instead of restoring it.
    _hadSortOverride = sort != nullptr && !_addedSortOverride;
    if (!sort) {
        sort = &target.AddComponent<SortOverride>();
        _addedSortOverride = true;
    }
    _sortOverrideWasEnabled = _hadSortOverride && sort->IsEnabled();
    // Read before the next line overwrites it, for ProcessRelease to put back.
    _previousOrder = sort->Order;
    sort->Order = Setup().SortingOrder;
    sort->SetEnabled(true);
    // A target that may not be pressed lets presses through to the mask's blocker beneath it.
    auto* group = target.GetComponent<CanvasGroup>();
    _hadGroup = group != nullptr && !_addedGroup;
    // A pressable target without a group needs none; one is added only to turn its raycasts off.
    if (!group && !Setup().Interactable) {
        group = &target.AddComponent<CanvasGroup>();
        _addedGroup = true;
    }
    if (group) {
        // Saved before it may be turned off, because ProcessRelease writes this value back.
        _groupBlockedRaycasts = group->BlocksRaycasts;
        if (!Setup().Interactable) group->BlocksRaycasts = false;
    }
}

void TutorialUIItemIsolator::ProcessRelease() {
    auto& target = Object();
    if (auto* group = target.GetComponent<CanvasGroup>()) group->BlocksRaycasts = _groupBlockedRaycasts;
    auto* sort = target.GetComponent<SortOverride>();
    if (!sort) return;
    if (!_hadSortOverride) {
        // An override that the isolator added is switched off and left on the object for the next
        // use.
        sort->SetEnabled(false);
        return;
    }
    sort->Order = _previousOrder;
    // The target's own override may have been disabled before, so its enabled state is restored
    // along with its order.
    sort->SetEnabled(_sortOverrideWasEnabled);
}

// ---- mask ----

void TutorialUnmask::Load(const TemplateAttributes& attributes) {
    BaseTutorialView::Load(attributes);
    _backgroundPath = attributes.String("background", _backgroundPath);
    _raycastBlockerPath = attributes.String("raycastBlocker", _raycastBlockerPath);
}

void TutorialUnmask::Show() { Object().SetActive(true); }

void TutorialUnmask::Hide() {
    Object().SetActive(false);
    // The list is emptied before anything is released, so a second Hide finds nothing to do. The
    // explicit clear is needed because a moved-from container is only promised to be valid, not
    // empty.
    auto isolators = std::move(_itemIsolators);
    _itemIsolators.clear();
    for (const auto& isolator : isolators) {
        // The target may have been destroyed while the mask was up, and its isolator with it.
        if (auto* alive = isolator.Get()) alive->Release();
    }
}

void TutorialUnmask::SetColor(glm::vec4 color) {
    auto* background = Object().Find(_backgroundPath);
    auto* image = background ? background->GetComponent<Image>() : nullptr;
    if (!image) {
        LogWarning("Background image is null");
        return;
    }
    image->Color = color;
}

void TutorialUnmask::SetInteractable(bool isInteractable) {
    auto* blocker = Object().Find(_raycastBlockerPath);
    if (!blocker) {
        LogWarning("Raycast Blocker is null");
        return;
    }
    // Works together with the isolator: when interaction is off, the blocker is on and the target
    // stops taking raycasts, so a press on the target lands on the blocker.
    blocker->SetActive(!isInteractable);
}

// ---- pointers ----

void BasePointerView::Load(const TemplateAttributes& attributes) {
    _imagePath = attributes.String("image", _imagePath);
}

SceneObject* BasePointerView::PointerImage() const { return Object().Find(_imagePath); }

CanvasGroup* BasePointerView::Group() const { return Object().GetComponent<CanvasGroup>(); }

void TutorialPointerView::Load(const TemplateAttributes& attributes) {
    BasePointerView::Load(attributes);
    // Templates give the offset in two dimensions; z is set to 0 on the next line.
    const auto offset = attributes.Vec2("offset", glm::vec2(_offsetPosition));
    _offsetPosition = {offset, 0.0f};
    _moveInDuration = attributes.Float("moveIn", _moveInDuration);
    _moveOutDuration = attributes.Float("moveOut", _moveOutDuration);
}

void TutorialPointerView::Play() {
    auto* image = PointerImage();
    if (!image) return;
    // Play may be called again, and two endless sequences would pull the same image in different
    // directions.
    _sequence.Kill();
    auto& tweens = Tweens();
    auto& transform = image->GetTransform();
    _sequence = tweens.Sequence();
    // Each round starts by putting the image back at its offset at normal size. It then moves to
    // the origin while growing, pulses in place and moves back out, each Join running alongside
    // the step before it. The pulses take 0.2 + 0.2 + 0.2 + 0.3 = 0.9 seconds, so moves of 0.5
    // seconds each make a round of 1.9. The callback holds a handle because the image may be gone
    // by a later round.
    _sequence
        .AppendCallback([handle = Handle<SceneObject>(image), offset = _offsetPosition] {
            if (auto* alive = handle.Get()) {
                alive->GetTransform().SetLocalPosition(offset);
                alive->GetTransform().SetLocalScale(glm::vec3(1.0f));
            }
        })
        .Append(tweens.Move(*image, glm::vec3(0.0f), _moveInDuration))
        .Join(tweens.Scale(*image, 1.2f, _moveInDuration))
        .Append(tweens.Scale(*image, 1.0f, 0.2f).SetEase(Ease::InOutSine))
        .Append(tweens.Scale(*image, 1.3f, 0.2f).SetEase(Ease::InOutSine))
        .Append(tweens.Scale(*image, 1.0f, 0.2f).SetEase(Ease::InOutSine))
        .Append(tweens.Scale(*image, 1.2f, 0.3f).SetEase(Ease::OutBack))
        .Append(tweens.Scale(*image, 1.0f, _moveOutDuration).SetEase(Ease::OutBack))
        .Join(tweens.Move(*image, _offsetPosition, _moveOutDuration))
        .SetLoops(-1, LoopType::Restart);
    // Places the image now, so it is not seen at its template position before the first callback
    // runs.
    transform.SetLocalPosition(_offsetPosition);
}

void TutorialArrowView::Load(const TemplateAttributes& attributes) {
    BasePointerView::Load(attributes);
    _initialPosition = {attributes.Vec2("initialPosition", glm::vec2(_initialPosition)), 0.0f};
    _initialScale = attributes.Vec3("initialScale", _initialScale);
    _finalScale = attributes.Vec3("finalScale", _finalScale);
    _arrowMovementOffset = {attributes.Vec2("movement", glm::vec2(_arrowMovementOffset)), 0.0f};
    _animationDuration = attributes.Float("duration", _animationDuration);
}

void TutorialArrowView::Play() {
    auto* image = PointerImage();
    if (!image) return;
    // The move below is relative, so it has to start from a known place; replayed halfway without
    // this reset, the arrow would drift. From (0, 100) with a movement of (0, -20) it swings
    // between 100 and 80.
    image->GetTransform().SetLocalPosition(_initialPosition);
    image->GetTransform().SetLocalScale(_initialScale);
    _sequence.Kill();
    auto& tweens = Tweens();
    _sequence = tweens.Sequence();
    _sequence
        .Append(tweens.Move(*image, _arrowMovementOffset, _animationDuration).SetRelative().SetEase(Ease::InOutSine))
        .Join(tweens.Scale(*image, _finalScale, _animationDuration).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Yoyo);
}

void TutorialPointer::Show() { Object().SetActive(true); }

void TutorialPointer::Hide() {
    Object().SetActive(false);
    if (_pulseView) {
        if (auto* pulse = _pulseView->GetComponent<BasePulseView>()) pulse->Stop();
        _pulseView->Destroy();
        // Cleared so that the next SetPulseView spawns a new pulse; while the pointer is set, that
        // call returns at once.
        _pulseView.reset();
    }
    // The view may already have been destroyed, in which case only the handle is left to reset.
    if (auto* pointer = _pointerView.Get()) {
        pointer->Stop();
        pointer->Object().Destroy();
    }
    _pointerView.Reset();
}

std::shared_ptr<SceneObject> TutorialPointer::Spawn(const std::string& templateName) {
    auto instance = _components->Instantiate(_templates->Get(templateName));
    // Attached before it is returned, so the callers start the animation on an object that is
    // already under the pointer.
    Object().AddChild(instance);
    return instance;
}

void TutorialPointer::SetPointerView(const std::string& templateName) {
    // A living view is kept even when another template is named; changing it takes a Hide first.
    if (_pointerView) return;
    auto instance = Spawn(templateName);
    auto* view = instance->GetComponent<BasePointerView>();
    if (!view) {
        LogWarning(templateName + ": the pointer template holds no pointer view");
        // Spawn has already attached the instance, so an unusable one has to be destroyed, not
        // just dropped.
        instance->Destroy();
        return;
    }
    _pointerView = Handle<BasePointerView>(view);
    view->Play();
}

void TutorialPointer::SetPulseView(const std::string& templateName) {
    if (_pulseView) return;
    _pulseView = Spawn(templateName);
    // A pulse template without a pulse view is kept and simply stands still, unlike a pointer
    // template without its view.
    if (auto* pulse = _pulseView->GetComponent<BasePulseView>()) pulse->Play();
}

// ---- components service ----

std::string TutorialComponentsService::FindTemplate(TypeId kind) {
    // Kinds found before are answered from this list, which spares the scan below.
    for (const auto& [type, name] : _templateSet) {
        if (type == kind) return name;
    }
    struct Candidate {
        int Order;
        std::size_t Loaded;
        std::string Name;
    };
    std::vector<Candidate> found;
    for (const auto& file : _assets.Names(ComponentsFolder)) {
        if (!file.ends_with(".xml")) continue;
        const std::string name = file.substr(0, file.size() - 4);
        // The kind of view a template holds is known only from an instance, so every template in
        // the folder is built once as a probe. This makes the first request for a kind the costly
        // one.
        const auto probe = _components.Instantiate(_templates.Get(name));
        const auto* view = probe->GetComponent<BaseTutorialView>();
        // The number of matches so far serves as the candidate's place: 0 for the first, 1 for the
        // second.
        if (view && view->Kind() == kind) found.push_back({view->Order, found.size(), name});
    }
    // Ties keep the order they were found in.
    std::ranges::sort(found, [](const Candidate& a, const Candidate& b) {
        // The sort itself does not promise to keep ties in order, hence the second key. Orders 5,
        // 0, 0 found at places 0, 1, 2 come out as places 1, 2, 0, and the template at place 1 is
        // used.
        return a.Order != b.Order ? a.Order < b.Order : a.Loaded < b.Loaded;
    });
    for (const auto& candidate : found) {
        if (std::ranges::any_of(_templateSet, [&](const auto& entry) { return entry.second == candidate.Name; })) {
            LogWarning("Can't add " + std::string(kind.ShortName()) +
                       ", it's already added to tutorial components list");
            continue;
        }
        // Stored in sorted order, so a later lookup, which takes the first match, agrees with the
        // name returned below.
        _templateSet.emplace_back(kind, candidate.Name);
    }
    if (found.empty())
        throw TemplateError("No template of the tutorial view " + std::string(kind.ShortName()) + " in " +
                            std::string(ComponentsFolder));
    return found.front().Name;
}

BaseTutorialView* TutorialComponentsService::GetOrCreate(TypeId kind, bool create) {
    for (const auto& handle : _views) {
        // A view destroyed along with its parent is passed over, and a new one is made in its
        // place.
        if (auto* view = handle.Get(); view && view->Kind() == kind) return view;
    }
    // Lets a caller ask for a view without bringing one into being.
    if (!create) return nullptr;
    const auto name = FindTemplate(kind);
    auto instance = _components.Instantiate(_templates.Get(name));
    // Cannot be null here: FindTemplate only returns templates whose probe held a view of this
    // kind.
    auto* view = instance->GetComponent<BaseTutorialView>();
    auto& parent = view->NeedSafeArea ? _canvas.CanvasSafeAreaTransform() : _canvas.CanvasTransform();
    // A view is set up before a step shows it (the pointer makes its pointer first), so it comes alive once under
    // its parent, which injects it, and then keeps its template's hidden state.
    const bool shown = instance->IsActiveSelf();
    instance->SetActive(true);
    parent.AddChild(instance);
    instance->SetActive(shown);
    // The list holds only a handle and does not keep the view alive; the parent it was added to
    // does.
    _views.emplace_back(view);
    return view;
}

void TutorialComponentsService::HideAllComponents() {
    for (const auto& handle : _views) {
        // Also reaches views that are already hidden, so a view's Hide has to bear being called
        // twice.
        if (auto* view = handle.Get()) view->Hide();
    }
}

// Ties the component names used in templates to their types. The abstract bases are left out, as
// only concrete views, markers and isolators can be created.
void RegisterTutorialViewComponents(ComponentRegistry& registry) {
    registry.Register<TutorialMarker>("TutorialMarker");
    registry.Register<TutorialCanvas>("TutorialCanvas");
    registry.Register<TutorialUIItemIsolator>("TutorialUIItemIsolator");
    registry.Register<TutorialUnmask>("TutorialUnmask");
    registry.Register<TutorialPointer>("TutorialPointer");
    registry.Register<TutorialPointerView>("TutorialPointerView");
    registry.Register<TutorialArrowView>("TutorialArrowView");
}

}  // namespace plumerin
