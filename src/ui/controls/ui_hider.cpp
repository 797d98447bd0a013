/*
 * Starts a tween on a canvas group's alpha, finding the group by its path at each request.
 */
#include "ui/controls/ui_hider.h"

#include "engine/gui/canvas_group.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void UIHider::Load(const TemplateAttributes& attributes) {
    _canvasGroupPath = attributes.String("group");
    _fadeDuration = attributes.Float("duration", _fadeDuration);
}

void UIHider::FadeTo(float alpha) {
    auto& group = Require<CanvasGroup>(Object(), _canvasGroupPath);
    // The callbacks run after this method returns, so they hold a handle: a group destroyed in
    // mid-fade is skipped instead of being written to.
    const Handle<CanvasGroup> held(&group);
    _tweens
        ->Fade([held] { return held ? held->Alpha : 0.0f; },
               [held](const float& value) {
                   if (held) held->Alpha = value;
               },
               alpha, _fadeDuration)
        .SetTarget(group);
}

}  // namespace plumerin
