/*
 * Animates a button's scale and the shade of its graphics along curves that a template can
 * replace. Loading stores paths and curves, creation resolves the paths, and the first enabling
 * records the resting colours, so the three must come in that order before anything plays. Play
 * and ResetLook share one active tween and kill it before they touch the look, so two animations
 * never write the same scale or colour at once.
 */
#include "ui/animators/button_scale_animation.h"

#include "engine/gui/graphic.h"
#include "engine/gui/rect_transform.h"
#include "engine/platform/application_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_runner.h"

#include <glm/common.hpp>

#include <algorithm>
#include <string>

namespace plumerin {
namespace {

// "time value" pairs joined by straight segments, held flat outside them.
Curve CurveAttribute(const TemplateAttributes& attributes, std::string_view name, const Curve& fallback) {
    if (!attributes.Has(name)) return fallback;
    const auto numbers = attributes.Floats(name);
    // An odd count such as "0 1 0.5" leaves a time without its value and is refused, as is an
    // empty list. A single pair is accepted and has no segments.
    if (numbers.empty() || numbers.size() % 2 != 0) attributes.Fail(name, "wants pairs of time and value");
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < numbers.size(); i += 2) keys.push_back({numbers[i], numbers[i + 1]});
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].Time - keys[i].Time;
        // Checked before the division below, which two equal times would turn into a division by
        // zero.
        if (span <= 0.0f) attributes.Fail(name, "wants its times in rising order");
        // Giving both ends of a segment its own slope is what keeps it straight. The numbers 0 1
        // 0.5 0.9 1 1 give slopes of -0.2 and then 0.2.
        const float slope = (keys[i + 1].Value - keys[i].Value) / span;
        keys[i].OutTangent = slope;
        keys[i + 1].InTangent = slope;
    }
    return Curve(std::move(keys));
}

// Does nothing once the graphic is gone.
void Paint(const Handle<Component>& graphic, glm::vec4 color) {
    if (graphic) static_cast<Graphic&>(*graphic).Color = color;
}

// White stands in for a graphic that is gone, so callers need no check of their own.
glm::vec4 ColorOf(const Handle<Component>& graphic) {
    return graphic ? static_cast<Graphic&>(*graphic).Color : glm::vec4(1.0f);
}

// Alpha is left alone, so shading darkens without fading: a factor of 0.8 turns (1, 0.5, 0, 0.5)
// into (0.8, 0.4, 0, 0.5).
glm::vec4 Shaded(glm::vec4 color, float factor) { return {glm::vec3(color) * factor, color.a}; }

}  // namespace

void ExtendedUIAnimation::LoadAnimation(const TemplateAttributes& attributes) {
    _canChangeGraphics = attributes.Bool("canChangeGraphics", _canChangeGraphics);
}

void ExtendedUIAnimation::OnCreated() {
    _rect = Object().GetComponent<RectTransform>();
    OnCreated(_rect);
}

// The current members serve as defaults, so an attribute left out keeps the built-in value. Root
// and tint may be missing: the button's own object is then scaled, and without a tint nothing is
// shaded.
void ButtonScaleDefaultAnimation::Load(const TemplateAttributes& attributes) {
    LoadAnimation(attributes);
    _animationRootPath = attributes.String("root");
    _tintPath = attributes.String("tint");
    _additionalShadingPaths = attributes.Paths("shading");
    _duration = attributes.Float("duration", _duration);
    _scaleEaseInCurve = CurveAttribute(attributes, "scaleIn", _scaleEaseInCurve);
    _scaleEaseOutCurve = CurveAttribute(attributes, "scaleOut", _scaleEaseOutCurve);
    _shadingEaseInCurve = CurveAttribute(attributes, "shadeIn", _shadingEaseInCurve);
    _shadingEaseOutCurve = CurveAttribute(attributes, "shadeOut", _shadingEaseOutCurve);
}

void ButtonScaleDefaultAnimation::Construct(TweenRunner& tweens, ApplicationState& application) {
    _tweens = &tweens;
    // Losing and gaining focus both reset the look, so a press interrupted by either does not
    // leave the button scaled or dark.
    _focusConnection = application.FocusChanged.Connect([this](bool /*gained*/) { ResetLook(); });
}

void ButtonScaleDefaultAnimation::OnCreated(RectTransform* /*rect*/) {
    if (!_animationRootPath.empty()) _animationRoot = &RequireNode(Object(), _animationRootPath);
    if (!_tintPath.empty()) _tint = Handle<Component>(&Require<Graphic>(Object(), _tintPath));
    for (const auto& path : _additionalShadingPaths) _additionalShading.emplace_back(&Require<Graphic>(Object(), path));
}

void ButtonScaleDefaultAnimation::OnEnabled() {
    // The colours are taken once only. Reading them again on a later enabling could catch a
    // half-shaded graphic and make that its resting colour.
    if (_isInitialized) return;
    if (_tint) _tintColor = ColorOf(_tint);
    for (const auto& graphic : _additionalShading) _additionalGraphicTargets.push_back({graphic, ColorOf(graphic)});
    _isInitialized = true;
}

SceneObject& ButtonScaleDefaultAnimation::ScaledObject() const { return _animationRoot ? *_animationRoot : Object(); }

Sequence ButtonScaleDefaultAnimation::Play(const Curve& scaleCurve, const Curve& shadingCurve) {
    _activeTween.Kill();
    // The callbacks capture handles and copies, not this component, so a step that runs after the
    // object is gone does nothing.
    const Handle<SceneObject> scaled(&ScaledObject());
    auto sequence = _tweens->Sequence();
    sequence.Append(_tweens->Value<float>(0.0f, 1.0f, _duration, [scaled, scaleCurve](const float& v) {
        if (!scaled) return;
        auto& transform = scaled->GetTransform();
        const float s = scaleCurve.Evaluate(v);
        // Each step blends from the scale the last one left, so the motion starts wherever the
        // object is and lands exactly on the curve's value at v = 1. From 1 towards a flat 0.9, v
        // = 0.5 gives 0.95, and a next step at v = 0.75 gives 0.9125.
        transform.SetLocalScale(glm::mix(transform.LocalScale(), glm::vec3(s), std::clamp(v, 0.0f, 1.0f)));
    }));
    // The tint gates the other graphics too: without it they are not shaded either.
    if (_tint && CanChangeGraphics()) {
        // The main image moves on from wherever it is; the others always start from their resting colours.
        auto shade = [tint = _tint, shadingCurve, tintColor = _tintColor,
                      others = _additionalGraphicTargets](const float& v) {
            const float d = shadingCurve.Evaluate(v);
            const float t = std::clamp(v, 0.0f, 1.0f);
            Paint(tint, glm::mix(ColorOf(tint), Shaded(tintColor, d), t));
            // Starting from the recorded colour makes the result depend on v alone: a channel at 1
            // with a shade of 0.8 is 0.9 at v = 0.5.
            for (const auto& other : others)
                Paint(other.Target, glm::mix(other.InitialColor, Shaded(other.InitialColor, d), t));
        };
        sequence.Join(_tweens->Value<float>(0.0f, 1.0f, _duration, shade));
    }
    // Linear easing keeps v even over time, so the shape of the motion comes from the curves
    // alone.
    sequence.SetEase(Ease::Linear).SetTarget(*this);
    _activeTween = sequence;
    return sequence;
}

void ButtonScaleDefaultAnimation::ClickInvoke() {
    // The component may be destroyed before the sequence completes, so the callback tests a handle
    // before it starts the release.
    const Handle<Component> self(this);
    Play(_scaleEaseInCurve, _shadingEaseInCurve).OnComplete([self] {
        if (self) static_cast<ButtonScaleDefaultAnimation&>(*self).OnPointerUp();
    });
}

void ButtonScaleDefaultAnimation::ResetLook() {
    // Killed first, or the running tween's next step would overwrite the values set here.
    _activeTween.Kill();
    // The resting scale is taken to be 1 on each axis, not read from the object, so a root laid
    // out at another scale ends up at 1.
    ScaledObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (!CanChangeGraphics() || !_tint) return;
    Paint(_tint, _tintColor);
    for (const auto& other : _additionalGraphicTargets) Paint(other.Target, other.InitialColor);
}

}  // namespace plumerin
