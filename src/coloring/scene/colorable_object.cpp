/*
 * Shows how much of an object has been paid for, as color rising through its meshes and as a
 * moving percentage label. InitialSetUp binds the shared progress record, a copy of the price
 * settings, the renderers and the label. Each payment then starts a tween of _currentFillAmount,
 * whose steps go through a stored delegate to ApplyFill and the label. MarkAsCompleted cuts that
 * path and fixes the fill at 1, after which an optional extra action can run. Construct must come
 * before InitialSetUp, which uses the services and the tweener.
 */
#include "coloring/scene/colorable_object.h"

#include "coloring/config/coloring_config.h"
#include "coloring/progress/coloring_progress.h"
#include "core/tools/group_concealing.h"
#include "engine/gui/world_text.h"
#include "engine/render/animation_clip_player.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"
#include "ui/animators/tween_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plumerin {

namespace {

// Keeps the order of the paths and adds one handle for each, repeated paths included.
std::vector<Handle<SceneObject>> FindAll(SceneObject& root, const std::vector<std::string>& paths) {
    std::vector<Handle<SceneObject>> found;
    for (const auto& path : paths) found.emplace_back(&RequireNode(root, path));
    return found;
}

// The local bounds of the renderer's mesh; none for a renderer without one.
const Bounds* BoundsOf(const MeshRenderer& renderer, MeshLibrary& meshes, Bounds& storage) {
    // Three sources are tried in turn: mesh data on the renderer, its GPU mesh, then the library
    // by name. Computed bounds are written to the caller's storage, so the returned pointer is
    // good only as long as that storage.
    if (renderer.Data()) {
        storage = renderer.Data()->ComputeBounds();
        return &storage;
    }
    if (renderer.GpuMesh()) return &renderer.GpuMesh()->LocalBounds();
    if (renderer.MeshName().empty() || !meshes.Has(renderer.MeshName())) return nullptr;
    storage = meshes.Data(renderer.MeshName())->ComputeBounds();
    return &storage;
}

}  // namespace

// Fills a group of renderers as one body. The first pass finds the group's lowest and highest
// world height, the second turns the shared line into a share for each part. With upright,
// unscaled parts reaching from 0 to 2 and from 1 to 5, a fill of 0.4 puts the line at 2: the first
// part gets 1.0, the second 0.25.
void ApplyVerticalFill(const std::vector<MeshRenderer*>& renderers, MeshLibrary& meshes, float fill) {
    struct Part {
        MeshRenderer* Renderer;
        Bounds Local;
        glm::mat4 World;
    };
    std::vector<Part> parts;
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (auto* renderer : renderers) {
        Bounds storage;
        const auto* bounds = BoundsOf(*renderer, meshes, storage);
        if (!bounds) continue;
        const glm::mat4& world = renderer->GetTransform().LocalToWorld();
        // The three bits of the number choose min or max for x, y and z; corner 5 is max x, min y,
        // max z. All eight are needed because under rotation any of them can be the highest or
        // lowest.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{(corner & 1) ? bounds->Max.x : bounds->Min.x,
                                  (corner & 2) ? bounds->Max.y : bounds->Min.y,
                                  (corner & 4) ? bounds->Max.z : bounds->Min.z};
            const float y = (world * glm::vec4(local, 1.0f)).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        // The bounds are copied because the pointer may refer to storage, which ends with this
        // turn of the loop.
        parts.push_back({renderer, *bounds, world});
    }
    // NaN is replaced first, as std::clamp would pass it through.
    const float clamped = std::clamp(std::isnan(fill) ? 0.0f : fill, 0.0f, 1.0f);
    // When no renderer had bounds, low and high still hold their start values and the line means
    // nothing, but then the loop below has no parts to visit.
    const float line = low + ((high - low) * clamped);
    for (const auto& part : parts) {
        float own = clamped;
        // Empty and full skip the solving, so every part gets exactly 0 or 1 whatever its pose.
        if (clamped > 0.0f && clamped < 1.0f) {
            // The renderer draws colour below the world height of the point at its own share along its local
            // vertical axis: solve that height for the group's line.
            const float axis = part.World[1][1];
            const float span = part.Local.Max.y - part.Local.Min.y;
            // A part lying on its side has an axis near 0 and a flat mesh has no span; either
            // would make the divisions below blow up.
            if (std::abs(axis) > 1e-4f && span > 1e-6f) {
                // World[3][1] is the height of the part's origin. With the origin at 1, an axis of
                // 2 and the line at 3, localY is 1; in bounds from -1 to 3 that is a share of 0.5.
                const float localY = (line - part.World[3][1]) / axis;
                own = std::clamp((localY - part.Local.Min.y) / span, 0.0f, 1.0f);
            } else {
                // With no usable vertical extent the part switches as a whole, once the line
                // reaches its origin.
                own = part.World[3][1] <= line ? 1.0f : 0.0f;
            }
        }
        part.Renderer->SetFill(own);
    }
}

// ---- the label ----

void ObjectProgressIndicator::Load(const TemplateAttributes& attributes) {
    _captionPath = attributes.String("caption", _captionPath);
    _moveToPath = attributes.String("moveTo", _moveToPath);
}

void ObjectProgressIndicator::OnCreated() {
    auto& transform = GetTransform();
    // glm::quat takes w first, so this is the identity rotation.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // OnLateUpdate measures every position from this starting point, so it is stored before the
    // label first moves.
    _initialPosition = transform.LocalPosition();
    if (auto* target = Object().Find(_moveToPath)) {
        _movementVector = target->GetTransform().Position() - transform.Position();
        // The marker moves with the label; it must stay where it was placed.
        target->SetParent(Object().Parent(), true);
    }
    SetUpdating(true);
    Object().SetActive(false);
}

void ObjectProgressIndicator::Show() { Object().SetActive(true); }
void ObjectProgressIndicator::Hide() { Object().SetActive(false); }

// Truncates instead of rounding, so 0.999 reads 99% and not 100%. NaN gives 0%, and 1.2 is held at
// 100%.
std::string ObjectProgressIndicator::ProgressText(float percentageValue) {
    const float percent = std::clamp(std::isnan(percentageValue) ? 0.0f : percentageValue * 100.0f, 0.0f, 100.0f);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void ObjectProgressIndicator::SetProgressValue(float percentageValue) {
    // The text is stored even when there is no caption node to show it.
    _text = ProgressText(percentageValue);
    if (auto* node = Object().Find(_captionPath))
        if (auto* text = node->GetComponent<WorldText>()) text->SetText(_text);
}

// Follows the paid amount in the record, not the tweened fill. With 50 of 200 paid the goal lies a
// quarter of the way along the movement vector; a total of 0 keeps the label at its start.
void ObjectProgressIndicator::OnLateUpdate(float deltaSeconds) {
    if (!_record) return;
    const float total = _record->CompletionAmount;
    const float fraction = total == 0.0f ? 0.0f : std::clamp(_record->CurrentPaidAmount / total, 0.0f, 1.0f);
    const glm::vec3 goal = _initialPosition + (_movementVector * fraction);
    auto& transform = GetTransform();
    // The share of the remaining distance covered in this frame. Held at 1, so a long frame lands
    // on the goal and does not overshoot it.
    const float t = std::clamp(deltaSeconds * ViewFollowSharpness, 0.0f, 1.0f);
    const glm::vec3 current = transform.LocalPosition();
    if (current != goal) transform.SetLocalPosition(current + ((goal - current) * t));
}

// ---- extra actions ----

Task<void> ColorableObjectAdditionalActionsController::ConductAdditionalActionsAfterCompletion() {
    // The default has nothing to do and returns a finished task, so a caller can await it like the
    // others.
    return CompletedTask();
}

void IdleAnimatorAdditionalActionsController::Load(const TemplateAttributes& attributes) {
    _animatorPath = attributes.String("animator");
}

Task<void> IdleAnimatorAdditionalActionsController::ConductAdditionalActionsAfterCompletion() {
    // An empty path means the component's own object. If the node or its player is missing,
    // nothing is set and the task still completes.
    if (auto* node = _animatorPath.empty() ? &Object() : Object().Find(_animatorPath))
        if (auto* animator = node->GetComponent<AnimationClipPlayer>())
            animator->SetFlag(std::string(ColorableObjectKeysDatabase::IdleAnimKey), true);
    return CompletedTask();
}

void MovieScreenColorableObjectAdditionalActionsController::Load(const TemplateAttributes& attributes) {
    _lensPath = attributes.String("screenLens");
    _picturePath = attributes.String("picture");
    _animDuration = attributes.Float("duration", _animDuration);
}

Task<void> MovieScreenColorableObjectAdditionalActionsController::ConductAdditionalActionsAfterCompletion() {
    if (auto* lens = Object().Find(_lensPath)) lens->SetActive(true);
    auto* node = Object().Find(_picturePath);
    auto* picture = node ? node->GetComponent<MeshRenderer>() : nullptr;
    // Without a picture or a tween runner the opening is left out, but the lens has already been
    // switched on.
    if (picture && _tweens) {
        Handle<MeshRenderer> target(picture);
        // A value of 37.8 is cut to 37 and gives a fill of 0.63. The handle is captured by value,
        // so a step that comes after the picture has gone does nothing.
        _tweens
            ->Value<float>(100.0f, 0.0f, _animDuration,
                           [target](const float& value) {
                               // Whole steps of the blend from rolled up (100) to open (0).
                               if (auto* alive = target.Get()) alive->SetFill(1.0f - (std::trunc(value) / 100.0f));
                           })
            .SetEase(Ease::OutCubic)
            .SetTarget(*this);
    }
    // The task is finished at once while the tween goes on; awaiting it does not wait for the
    // picture to open.
    return CompletedTask();
}

// ---- the object ----

ColorableObject::~ColorableObject() = default;

void ColorableObject::Construct(LocationColoringSettings& settings, IColorableLocationSettingsProvider& locations,
                                TweenRunner& tweens, MeshLibrary& meshes) {
    _settings = &settings;
    _locations = &locations;
    _tweens = &tweens;
    _meshes = &meshes;
    // Created here and used without a null check by SetColorableFill and MarkAsCompleted, so
    // neither may run before Construct.
    _coloringTweener = std::make_unique<SmoothValueTweener>(tweens);
}

void ColorableObject::Load(const TemplateAttributes& attributes) {
    // The id is required because InitialSetUp matches it against the location's list to find the
    // price.
    _id = attributes.Required("id");
    _rendererPaths = attributes.Paths("renderers");
    _indicatorPath = attributes.String("indicator", _indicatorPath);
    _animatorPath = attributes.String("animator");
    _hideIfCurrentPaths = attributes.Paths("hideIfCurrent");
    _hideIfCompletedPaths = attributes.Paths("hideIfCompleted");
    _centerPath = attributes.String("center");
    _playPumpAnimation = attributes.Bool("pump", _playPumpAnimation);
    _playIdleAnimation = attributes.Bool("idle", _playIdleAnimation);
}

// An empty or unresolved center path gives the object itself, so callers always get a usable node.
SceneObject& ColorableObject::ObjectCenter() const {
    if (!_centerPath.empty())
        if (auto* center = Object().Find(_centerPath)) return *center;
    return Object();
}

float ColorableObject::CurrentPaidAmount() const {
    return _colorableObjectProgressInfo ? _colorableObjectProgressInfo->CurrentPaidAmount : 0.0f;
}

void ColorableObject::InitialSetUp(const std::string& locationId, std::shared_ptr<ColorableObjectProgressInfo> record,
                                   SceneObject& root) {
    // The record is shared, so payments written to it elsewhere are seen here without another
    // call.
    _colorableObjectProgressInfo = std::move(record);
    const auto* location = _locations->GetColorableLocationSettings(locationId);
    _colorableObjectConfigurations.reset();
    if (location) {
        const ColorableObjectConfigurations* match = nullptr;
        // Runs through the whole list even after a match, because an ID listed twice would leave
        // the price ambiguous and is reported by throwing.
        for (const auto& entry : location->ColorableObjectsConfigurations) {
            if (entry.ID != _id) continue;
            if (match) throw std::logic_error("location " + locationId + " lists the object " + _id + " twice");
            match = &entry;
        }
        // A copy: the list may be replaced while the location stands.
        if (match) _colorableObjectConfigurations = std::make_unique<ColorableObjectConfigurations>(*match);
    }
    // The label is found before the renderers are gathered, since the loop below needs it to leave
    // out the label's own.
    if (auto* node = Object().Find(_indicatorPath))
        _indicator = Handle<ObjectProgressIndicator>(node->GetComponent<ObjectProgressIndicator>());
    _renderedMaterials.clear();
    if (_rendererPaths.empty()) {
        for (auto* renderer : Object().GetComponentsInChildren<MeshRenderer>(true)) {
            // Renderers of the label belong to the label.
            if (_indicator && renderer->Object().IsDescendantOf(_indicator->Object())) continue;
            _renderedMaterials.push_back(renderer);
        }
    } else {
        for (const auto& path : _rendererPaths) _renderedMaterials.push_back(&Require<MeshRenderer>(Object(), path));
    }
    // These paths start at the given root and not at this object, so they can name scenery
    // elsewhere in the location.
    _objectsToHideIfThisObjectIsCurrent = FindAll(root, _hideIfCurrentPaths);
    _objectsToHideIfThisObjectCompleted = FindAll(root, _hideIfCompletedPaths);
    if (_indicator) _indicator->Init(_colorableObjectProgressInfo);
    // Starts empty, so the tween below raises the fill to the saved progress. An object already
    // paid for stays at 0 until MarkAsCompleted.
    _currentFillAmount = 0.0f;
    ApplyFill();
    if (_colorableObjectConfigurations && !IsObjectCompleted()) {
        // Captures a bare this, which holds because the delegate is a member and the tween step
        // calls it only after its handle has shown the object to be alive.
        _coloringValuesSetterMethodDelegate = [this] {
            ApplyFill();
            if (_indicator) _indicator->SetProgressValue(_currentFillAmount);
        };
        SetColorableFill(false);
    }
}

// Without a record nothing counts as complete. Without a configuration the price is 0, so a record
// with 0 paid already does. Paying exactly the price is enough.
bool ColorableObject::IsObjectCompleted() const {
    if (!_colorableObjectProgressInfo) return false;
    const float price = _colorableObjectConfigurations ? _colorableObjectConfigurations->CompletionPaymentAmount : 0.0f;
    return _colorableObjectProgressInfo->CurrentPaidAmount >= price;
}

void ColorableObject::MarkAsCurrent() {
    Object().SetActive(true);
    GroupGameObjectConcealingAndRevealing::HideObjects(_objectsToHideIfThisObjectIsCurrent);
}

// Tweens from the fill now on show, so a payment during a running tween continues from there and
// does not jump back.
void ColorableObject::SetColorableFill(bool pump) {
    const float paid = CurrentPaidAmount();
    const float price = _colorableObjectConfigurations ? _colorableObjectConfigurations->CompletionPaymentAmount : 0.0f;
    // With 30 of 120 paid the target is 0.25; a price of 0 gives 0 and avoids the division. The
    // target can pass 1 when more was paid, and the fill and the label text each clamp it.
    const float target = (paid == 0.0f || price == 0.0f) ? 0.0f : paid / price;
    Handle<ColorableObject> self(this);
    _coloringTweener->StartTweening(_currentFillAmount, target, _settings->ColoringButtonTweenDuration,
                                    [self](float value) {
                                        auto* alive = self.Get();
                                        if (!alive) return;
                                        // Stored before the delegate runs, because the delegate
                                        // reads the member and takes no argument.
                                        alive->_currentFillAmount = value;
                                        if (alive->_coloringValuesSetterMethodDelegate)
                                            alive->_coloringValuesSetterMethodDelegate();
                                    },
                                    {});
    if (pump) SetPumpAnimation();
}

void ColorableObject::FillObject() {
    // The payment that reaches the price starts no tween here, as the object already counts as
    // completed; the full look comes from MarkAsCompleted.
    if (!IsObjectCompleted()) SetColorableFill(true);
}

void ColorableObject::MarkAsCompleted() {
    // The delegate is dropped and the tween cancelled before the fill is set, so no late step can
    // draw a partial fill over the finished object.
    _coloringValuesSetterMethodDelegate = nullptr;
    _coloringTweener->TryCancelTween();
    _currentFillAmount = 1.0f;
    ApplyFill();
    if (_indicator) _indicator->SetProgressValue(1.0f);
    GroupGameObjectConcealingAndRevealing::HideObjects(_objectsToHideIfThisObjectCompleted);
    Object().SetActive(true);
    SetIdleAnimation(true);
}

// The extra action is an optional component on this same object; without one the caller gets a
// finished task.
Task<void> ColorableObject::ConductAdditionalActionsAfterCompletion() {
    if (auto* action = Object().GetComponent<ColorableObjectAdditionalActionsController>())
        return action->ConductAdditionalActionsAfterCompletion();
    return CompletedTask();
}

namespace {

// Null when the path leads nowhere or the node has no player; both callers test for it.
AnimationClipPlayer* AnimatorOf(SceneObject& object, const std::string& path) {
    auto* node = path.empty() ? &object : object.Find(path);
    return node ? node->GetComponent<AnimationClipPlayer>() : nullptr;
}

}  // namespace

void ColorableObject::SetIdleAnimation(bool value) {
    if (!_playIdleAnimation) return;
    if (auto* animator = AnimatorOf(Object(), _animatorPath))
        animator->SetFlag(std::string(ColorableObjectKeysDatabase::IdleAnimKey), value);
}

void ColorableObject::SetPumpAnimation() {
    if (!_playPumpAnimation) return;
    auto* animator = AnimatorOf(Object(), _animatorPath);
    // The clip is optional. Playback is detached, so coloring does not wait for it, and it carries
    // the object's destroy token.
    if (animator && animator->HasClip(ColorableObjectKeysDatabase::PumpAnimKey))
        animator->Play(ColorableObjectKeysDatabase::PumpAnimKey, DestroyToken()).Detach();
}

void ColorableObject::ApplyFill() {
    if (_meshes) ApplyVerticalFill(_renderedMaterials, *_meshes, _currentFillAmount);
    // Remembers the transform version this fill was laid for, so OnLateUpdate can tell when the
    // pose has changed.
    _fillPose = GetTransform().Version();
}

// At 0 and 1 the fill does not depend on the pose, so only a partial one is laid again. ApplyFill
// stores the new version, so an object at rest costs just the comparison.
void ColorableObject::OnLateUpdate(float /*deltaSeconds*/) {
    // A pump scales the object; the line is laid again for its new pose so it stays at the same share.
    if (_currentFillAmount > 0.0f && _currentFillAmount < 1.0f && GetTransform().Version() != _fillPose) ApplyFill();
}

}  // namespace plumerin
