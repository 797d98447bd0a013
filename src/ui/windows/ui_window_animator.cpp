#include "ui/windows/ui_window_animator.h"

#include "engine/gui/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/ui_window.h"

namespace plumerin {

void UIWindowAnimator::Load(const TemplateAttributes& attributes) {
    _canvasGroupPath = attributes.String("canvasGroup");
}

Task<void> UIWindowAnimator::PlayAnimationFlow() { return CompletedTask(); }

Task<void> UIWindowAnimator::Animate() {
    SetInteractivity(false);
    co_await PlayAnimationFlow();
    SetInteractivity(true);
}

void UIWindowAnimator::SetInteractivity(bool interactable) {
    if (auto* group = Group()) group->Interactable = interactable;
}

// The search ends at the window: a group further up belongs to the whole interface, which a window without a
// group of its own must not fade.
CanvasGroup* UIWindowAnimator::Group() const {
    if (_canvasGroupPath.empty()) {
        for (const SceneObject* object = &Object(); object; object = object->Parent()) {
            if (auto* group = object->GetComponent<CanvasGroup>()) return group;
            if (object->GetComponent<UIWindow>()) break;
        }
        return nullptr;
    }
    auto* node = Object().Find(_canvasGroupPath);
    return node ? node->GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace plumerin
