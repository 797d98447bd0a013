#include "ui/windows/ui_window_animator.h"

#include "engine/gui/canvas_group.h"
#include "engine/scene/scene_object.h"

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

CanvasGroup* UIWindowAnimator::Group() const {
    if (_canvasGroupPath.empty()) return Object().GetComponentInParent<CanvasGroup>();
    auto* node = Object().Find(_canvasGroupPath);
    return node ? node->GetComponent<CanvasGroup>() : nullptr;
}

}  // namespace plumerin
