/*
 * Drives one colourable location in the scene: its swing, its closed and open looks, and the
 * objects in it that are paid for and coloured. InitialSetUp needs both the loaded paths and the
 * services from Construct, and ties the scene's objects to their saved records. From there the
 * location caches the current object, passes payments to the progress handler and answers its
 * completion callback with looks and a signal. Scene parts used after a wait or in a callback are
 * held by handle and tested first.
 */
#include "coloring/scene/colorable_location.h"

#include "coloring/config/coloring_config.h"
#include "coloring/flow/coloring_signals.h"
#include "coloring/progress/coloring_progress.h"
#include "coloring/scene/colorable_object.h"
#include "core/tools/group_concealing.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/tween_helpers.h"

#include <algorithm>

namespace plumerin {

namespace {

std::vector<Handle<SceneObject>> FindNodes(SceneObject& root, const std::vector<std::string>& paths) {
    std::vector<Handle<SceneObject>> found;
    for (const auto& path : paths) found.emplace_back(&RequireNode(root, path));
    return found;
}

}  // namespace

// ---- rotation ----

void ColorableLocationRotationAnimator::StartAnimation() {
    // Stops a running swing first, so two tweens do not turn the object at once.
    ResetAnimation();
    Animate(1.0f);
}

void ColorableLocationRotationAnimator::ResetAnimation() {
    _tween.Kill();
    _tween = {};
    // The glm constructor takes w first, so this is the identity rotation.
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Swings without end by starting itself again with the opposite sign: for an angle of 10 the
// targets are 10, -10, 10 and so on, until ResetAnimation kills the tween. Does nothing while the
// tween runner or the configuration is missing.
void ColorableLocationRotationAnimator::Animate(float sign) {
    if (!_tweens || !_config) return;
    _maxRotationVector.y = sign * _config->Info.MaxLocationRotationAngle;
    // The callback holds a handle instead of `this`, because the component may be gone when the
    // tween completes.
    Handle<ColorableLocationRotationAnimator> self(this);
    _tween = _tweens->RotateEuler(Object(), _maxRotationVector, _config->Info.LocationRotationDuration)
                 .SetEase(Ease::InOutQuad)
                 .OnComplete([self, sign] {
                     if (auto* alive = self.Get()) alive->Animate(-sign);
                 });
}

// ---- closed and open looks ----

ColorableLocationCommonInitialAnimator::~ColorableLocationCommonInitialAnimator() = default;

void ColorableLocationCommonInitialAnimator::Construct(LocationColoringSettings& settings, TweenRunner& tweens,
                                                       MeshLibrary& meshes) {
    _settings = &settings;
    _meshes = &meshes;
    _tweener = std::make_unique<SmoothValueTweener>(tweens);
}

void ColorableLocationCommonInitialAnimator::Load(const TemplateAttributes& attributes) {
    _rendererPaths = attributes.Paths("renderers");
    _hideIfNotOpenPaths = attributes.Paths("hideIfNotOpen");
    _hideIfOpenPaths = attributes.Paths("hideIfOpen");
}

void ColorableLocationCommonInitialAnimator::SetLocationClosedState() {
    // Cleared so that a second call does not collect the renderers twice. The open animation fills
    // this same list, so it has nothing to act on unless the closed state was set before.
    _materials.clear();
    for (const auto& path : _rendererPaths)
        for (auto* renderer : RequireNode(Object(), path).GetComponentsInChildren<MeshRenderer>(true))
            _materials.emplace_back(renderer);
    for (const auto& material : _materials)
        if (auto* alive = material.Get()) alive->SetFill(0.0f);
    GroupGameObjectConcealingAndRevealing::HideObjects(FindNodes(Object(), _hideIfNotOpenPaths));
}

void ColorableLocationCommonInitialAnimator::SetLocationOpenState() {
    // Showing comes before hiding, so a node named in both lists ends up hidden. The fill is not
    // touched here; raising it is left to the open animation.
    GroupGameObjectConcealingAndRevealing::ShowObjects(FindNodes(Object(), _hideIfNotOpenPaths));
    GroupGameObjectConcealingAndRevealing::HideObjects(FindNodes(Object(), _hideIfOpenPaths));
}

// Starts the fill from 0 to 1 and returns a finished task, so awaiting it does not wait for the
// tween. The closure works on its own copy of the handles.
Task<void> ColorableLocationCommonInitialAnimator::ConductLocationOpenAnimations() {
    auto materials = _materials;
    _tweener->StartTweening(0.0f, 1.0f, _settings->LocationUnlockCustomAnimationsDuration,
                            [materials, meshes = _meshes](float value) {
                                std::vector<MeshRenderer*> renderers;
                                for (const auto& material : materials)
                                    if (auto* alive = material.Get()) renderers.push_back(alive);
                                ApplyVerticalFill(renderers, *meshes, value);
                            },
                            {});
    return CompletedTask();
}

// ---- the location ----

ColorableLocation::~ColorableLocation() = default;

void ColorableLocation::Construct(ILocationColoringProgressCachingHandler& caching,
                                  ICurrentColorableObjectInfoProvider& currentObject,
                                  ILocationColoringProgressInfoHandler& progress,
                                  IColorableObjectSettingsProvider& objects, LocationColoringSettings& settings,
                                  ColorableLocationsConfig& config, SignalBus& bus, FrameScheduler& scheduler) {
    _caching = &caching;
    _currentObjectInfo = &currentObject;
    _progress = &progress;
    _objectSettings = &objects;
    _settings = &settings;
    _config = &config;
    _bus = &bus;
    _scheduler = &scheduler;
}

void ColorableLocation::Load(const TemplateAttributes& attributes) {
    _objectPaths = attributes.Paths("objects");
    _lightPaths = attributes.Paths("lights");
    _focusedPaths = attributes.Paths("focused");
}

ColorableLocationRotationAnimator* ColorableLocation::RotationAnimator() const {
    return Object().GetComponent<ColorableLocationRotationAnimator>();
}

ColorableLocationInitialAnimator* ColorableLocation::InitialAnimator() const {
    return Object().GetComponent<ColorableLocationInitialAnimator>();
}

ColorableObject* ColorableLocation::CurrentColorableObject() const { return _currentObject.Get(); }

glm::vec3 ColorableLocation::Position() const { return GetTransform().Position(); }

void ColorableLocation::SelfDestruct() { Object().Destroy(); }

void ColorableLocation::InitialSetUp(const std::string& id) {
    _id = id;
    _colorableObjects.clear();
    // Without listed paths the objects are searched for below this node; with them the order of
    // the paths is kept.
    if (_objectPaths.empty()) {
        _colorableObjects = Object().GetComponentsInChildren<ColorableObject>(true);
    } else {
        for (const auto& path : _objectPaths) _colorableObjects.push_back(&Require<ColorableObject>(Object(), path));
    }
    _lights = FindNodes(Object(), _lightPaths);
    _focused = FindNodes(Object(), _focusedPaths);
    const auto record = _progress->GetSavedInfoForLocation(id);
    for (auto* object : _colorableObjects) {
        auto objectRecord = record->FindObject(object->ID());
        if (!objectRecord) {
            objectRecord = std::make_shared<ColorableObjectProgressInfo>();
            objectRecord->ID = object->ID();
            // The new record joins the live one and so goes out with the next save. Its ID is
            // already set, as the price look-up that follows matches on it; without that look-up
            // the price would stay 0.
            record->ColorableObjectProgressInfos.push_back(objectRecord);
            _caching->CacheObjectConfigurationsValues(*objectRecord, id);
        }
        object->InitialSetUp(id, objectRecord, Object());
    }
}

void ColorableLocation::HideAllColorableObjects() {
    for (auto* object : _colorableObjects) object->Object().SetActive(false);
}

// Takes the IDs by value because the coroutine still needs its arguments after the caller has
// moved on. IDs without an object here are passed over.
Task<void> ColorableLocation::ShowCompletedColorableObjects(std::vector<std::string> ids) {
    std::vector<Handle<ColorableObject>> picked;
    for (auto* object : _colorableObjects)
        if (std::ranges::find(ids, object->ID()) != ids.end()) picked.emplace_back(object);
    co_await _scheduler->Delay(_config->Info.InitialCompletedObjectsAppearDelay, DestroyToken());
    for (const auto& object : picked)
        if (auto* alive = object.Get()) alive->MarkAsCompleted();
    // A second pass, so that the picked objects still alive are marked before the further actions
    // of the first one start.
    for (const auto& object : picked)
        if (auto* alive = object.Get()) alive->ConductAdditionalActionsAfterCompletion().Detach();
}

// Asks for the first incomplete object, copies its settings and finds the scene object for it.
// When none is left, the early return keeps the former object and settings.
void ColorableLocation::CacheCurrentColorableObject() {
    _currentObjectInfo->CacheCurrentColorableObjectInfo(_id);
    const std::string objectId = _currentObjectInfo->ColorableObjectID();
    if (objectId.empty()) return;
    const auto* entry = _objectSettings->GetColorableObjectSettings(_id, objectId);
    if (!entry) return;
    // An own copy stays valid even if the configured list is replaced later.
    _currentColorableObjectConfigurations = std::make_unique<ColorableObjectConfigurations>(*entry);
    ColorableObject* found = nullptr;
    for (auto* object : _colorableObjects) {
        if (object->ID() != entry->ID) continue;
        if (found) throw std::logic_error("location " + _id + " holds two objects with the ID " + entry->ID);
        found = object;
    }
    _currentObject = Handle<ColorableObject>(found);
    if (found) _bus->Fire<CurrentColorableObjectCachedSignal>();
}

void ColorableLocation::ShowCurrentColorableObject() {
    CacheCurrentColorableObject();
    if (auto* object = _currentObject.Get()) object->MarkAsCurrent();
}

// At a price of 100 with 70 paid, a payment of 30 runs the completion callback, while 20 leads to
// SetColorableFill alone. The callback may capture locals by reference because the progress
// handler calls it before returning.
void ColorableLocation::ColorCurrentObject(float countToFill) {
    auto* object = _currentObject.Get();
    if (!object || !_currentColorableObjectConfigurations) return;
    Handle<ColorableObject> current(object);
    _progress->SetColorableObjectProgress(_id, object->ID(), countToFill,
                                          _currentColorableObjectConfigurations->CompletionPaymentAmount, [&] {
                                              auto* alive = current.Get();
                                              if (!alive) return;
                                              alive->MarkAsCompleted();
                                              alive->ConductAdditionalActionsAfterCompletion().Detach();
                                              _bus->Fire<ColorableObjectCompletedSignal>();
                                          });
    // Tested again, since the completion actions or a listener of the signal may have destroyed
    // the object.
    if (auto* alive = current.Get(); alive && !alive->IsObjectCompleted()) alive->SetColorableFill(true);
}

Task<void> ColorableLocation::CompleteAllColorableObjects() {
    const auto* entry = _config->FindLocation(_id);
    if (!entry || !_currentColorableObjectConfigurations) co_return;
    const auto& objects = entry->ColorableObjectsConfigurations;
    auto position = std::ranges::find_if(
        objects, [&](const auto& object) { return object.ID == _currentColorableObjectConfigurations->ID; });
    if (position == objects.end()) co_return;
    auto index = static_cast<std::size_t>(position - objects.begin());
    const auto token = DestroyToken();
    // The index counts the remaining rounds and does not choose the object: with five objects and
    // the current one third in the list it runs from 2 to 4, three rounds.
    while (index < _colorableObjects.size()) {
        // Caching anew moves on to the next object, because the round before completed one. The
        // payment is exactly what is missing, 30 for a price of 100 with 70 paid, and takes the
        // same path as a normal one.
        CacheCurrentColorableObject();
        if (auto* object = _currentObject.Get(); object && _currentColorableObjectConfigurations)
            ColorCurrentObject(_currentColorableObjectConfigurations->CompletionPaymentAmount -
                               object->CurrentPaidAmount());
        co_await _scheduler->Delay(_settings->AwaitTimeBeforeShowingNextObject, token);
        ++index;
    }
}

}  // namespace plumerin
