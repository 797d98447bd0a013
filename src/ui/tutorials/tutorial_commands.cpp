/*
 * Runs the single steps of a tutorial as coroutines. The mask, pointer and click steps look their
 * target up by marker, and the first two also get their view from the components service; when
 * either is missing the step ends early instead of holding up the tutorial. The mask step lifts
 * the target out through an isolator that it hands to the mask, whose Hide puts the target back.
 * The click step listens to the target itself and needs no view.
 */
#include "ui/tutorials/tutorial_commands.h"

#include "engine/async/completion_source.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/pointer_target.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_query.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>

namespace plumerin {

namespace {

// Hears the next press that ends on its element, for targets that are no button.
class TutorialClickTrigger final : public Component, public PointerListener {
public:
    void OnPointerUp(const PointerInfo& /*pointer*/) override { Clicked.Raise(); }
    Event<> Clicked;
};

}  // namespace

bool BaseTutorialCommand::TryFindTarget(const std::string& markerName, SceneObject*& target) {
    // Cleared first, so a caller that gets false never holds an old pointer.
    target = nullptr;
    if (markerName.empty()) {
        LogError("Target marker name is null or empty");
        return false;
    }
    auto* marker = _markers.GetMarker(markerName);
    // GetMarker has already logged the missing tag.
    if (!marker) return false;
    target = &marker->Object();
    // A target scrolled out of its list could be neither seen nor pressed, and the lesson would hold the screen.
    if (auto* canvas = target->GetComponentInParent<Canvas>()) RevealControl(*canvas, *target);
    return true;
}

void BaseTutorialCommand::LogSetupError(TypeId kind) {
    LogError("Can't find and initialize " + std::string(kind.Name()));
}

Task<void> ShowMaskCommand::Execute() {
    SceneObject* target = nullptr;
    TutorialUnmask* mask = nullptr;
    // The target comes first: without one the mask is not even requested, so the screen is not
    // dimmed around nothing.
    if (!TryFindTarget(_data.Target.MarkerName, target) || !TrySetupComponent(mask)) co_return;
    mask->SetInteractable(_data.IsInteractable);
    mask->SetColor(_data.BackgroundColor);
    // The target sorts one delta away from the tutorial canvas: a base order of 100 and a delta of
    // 5 give 105.
    const IsolatedItemSetup setup{.ItemSpace = _data.Target.IsolatedSpace,
                                  .Interactable = _data.IsInteractable,
                                  .SortingOrder = _canvas.BaseSortingOrder() + _canvas.DeltaSortingOrder()};
    switch (_data.Target.IsolatedSpace) {
        case IsolatedTargetSpace::UI: {
            auto* isolator = target->GetComponent<TutorialUIItemIsolator>();
            // The isolator stays on the target between uses and remembers what it added there, so
            // an existing one must be reused.
            if (!isolator) isolator = &target->AddComponent<TutorialUIItemIsolator>();
            isolator->Isolate(setup);
            // The mask has to know the isolator, since its Hide is what releases the target.
            mask->AddIsolator(*isolator);
            break;
        }
        case IsolatedTargetSpace::None:
            LogError("IsolatedTargetSpace can't be None");
            break;
        case IsolatedTargetSpace::Scene:
        case IsolatedTargetSpace::UIWorldSpace:
            break;
    }
    // Shown last, when colour, blocker and isolation are already in place.
    mask->Show();
}

Task<void> ShowPointerCommand::Execute() {
    // The wait comes before the lookups, so no raw pointer to a target or view is held across
    // frames that could destroy it.
    if (_data.Delay > 0.0f) co_await _scheduler.Delay(_data.Delay);
    SceneObject* target = nullptr;
    TutorialPointer* pointer = nullptr;
    if (!TryFindTarget(_data.TargetMarkerName, target) || !TrySetupComponent(pointer)) co_return;
    // Shown first, so the pulse and pointer made below come alive (injected) as they are made and start playing;
    // all of it happens before the next frame is drawn.
    pointer->Show();
    if (!_data.PulseViewTemplate.empty()) {
        // Has no effect while a pulse is still there from an earlier step; then only its position
        // changes below. The pointer view behaves the same way until Hide clears both.
        pointer->SetPulseView(_data.PulseViewTemplate);
        if (auto* pulse = pointer->PulseObject()) pulse->GetTransform().SetLocalPosition({_data.Position, 0.0f});
    }
    if (_data.PointerViewTemplate.empty()) {
        LogWarning("The pointer template or the pointer view is missing");
    } else {
        pointer->SetPointerView(_data.PointerViewTemplate);
        if (auto* view = pointer->PointerView()) {
            auto& transform = view->GetTransform();
            transform.SetLocalPosition({_data.Position, 0.0f});
            // A scale of -1 on x mirrors the view left to right. Rotation is in degrees around z,
            // so 180 becomes about 3.14 radians.
            transform.SetLocalScale(_data.Flip ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
            transform.SetLocalRotation(glm::angleAxis(glm::radians(_data.Rotation), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }
    // The view stands on the target's centre as laid out now; it does not follow a target that moves later.
    auto* own = pointer->Object().GetComponent<RectTransform>();
    auto* aim = target->GetComponent<RectTransform>();
    auto* parent = pointer->Object().Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!own) {
        LogWarning("Pointer transform is null");
    } else if (!aim || !parentRect) {
        LogWarning("Target marker is null");
    } else {
        // Brings the layout up to date before the rectangles are read; otherwise the centre could
        // be that of an older layout.
        if (auto* canvas = target->GetComponentInParent<Canvas>()) canvas->Refresh();
        // Anchored to the parent's minimum corner, the position is an offset from that corner: a
        // target centre of (500, 300) and a parent minimum of (100, 50) give (400, 250).
        own->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        own->SetPosition(aim->Rect().Center() - parentRect->Rect().Min());
    }
}

Task<void> WaitForClickCommand::Execute() {
    SceneObject* target = nullptr;
    if (!TryFindTarget(_data.TargetMarkerName, target)) co_return;
    CompletionSource<> clicked;
    // Disconnects when the coroutine ends, whether by a click or by cancellation, so no handler
    // stays on the target.
    ScopedConnection connection;
    if (auto* button = target->GetComponent<Button>()) {
        // TrySetResult lets a second click, arriving before the handler is disconnected, pass
        // without effect.
        connection = button->Clicked.Connect([clicked]() mutable { clicked.TrySetResult(); });
    } else {
        auto* trigger = target->GetComponent<TutorialClickTrigger>();
        // Added once and left on the target; later waits find it and only connect again.
        if (!trigger) trigger = &target->AddComponent<TutorialClickTrigger>();
        connection = trigger->Clicked.Connect([clicked]() mutable { clicked.TrySetResult(); });
    }
    co_await clicked.Wait(target->DestroyToken());
}

}  // namespace plumerin
