// Press feedback on buttons: the element shrinks and its images darken while pressed, and come back on release.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace plumerin {

class ApplicationState;
class Graphic;
class RectTransform;
class TweenRunner;

// The base of press animations: hears the presses and releases of the control beside it.
class ExtendedUIAnimation : public Component, public PointerListener {
public:
    // `canChangeGraphics`: false keeps every colour as it is.
    void LoadAnimation(const TemplateAttributes& attributes);

    void OnPointerDown(const PointerInfo& /*pointer*/) final { OnPointerDown(); }
    void OnPointerUp(const PointerInfo& /*pointer*/) final { OnPointerUp(); }
    bool CanChangeGraphics() const { return _canChangeGraphics; }
    void SetCanChangeGraphics(bool canChange) { _canChangeGraphics = canChange; }
    // For wiring to a click in a template; the base does nothing.
    virtual void ClickInvoke() {}

protected:
    void OnCreated() override;
    virtual void OnCreated(RectTransform* /*rect*/) {}
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    RectTransform* Rect() const { return _rect; }

private:
    RectTransform* _rect = nullptr;
    bool _canChangeGraphics = true;
};

class ButtonScaleDefaultAnimation final : public ExtendedUIAnimation {
public:
    // `root`: the path of what is scaled (this element by default); `tint`: the main image's path, none when
    // absent; `shading`: further graphics' paths, comma-separated; `duration`; the curves `scaleIn`, `scaleOut`,
    // `shadeIn`, `shadeOut` as "time value" pairs over progress 0..1.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens, ApplicationState& application);

    // A press, then a release when the press has played.
    void ClickInvoke() override;
    glm::vec4 TintColor() const { return _tintColor; }

protected:
    void OnCreated(RectTransform* rect) override;
    void OnEnabled() override;
    void OnDisabled() override { ResetLook(); }
    void OnPointerDown() override { Play(_scaleEaseInCurve, _shadingEaseInCurve); }
    void OnPointerUp() override { Play(_scaleEaseOutCurve, _shadingEaseOutCurve); }

private:
    // Graphics are held weakly: a child may go before this component, and a tween step may come after.
    struct AdditionalGraphicTarget {
        Handle<Component> Target;
        glm::vec4 InitialColor{1.0f};
    };

    Sequence Play(const Curve& scaleCurve, const Curve& shadingCurve);
    // Back at rest: full size and the resting colours.
    void ResetLook();
    SceneObject& ScaledObject() const;

    std::string _animationRootPath;
    std::string _tintPath;
    std::vector<std::string> _additionalShadingPaths;
    SceneObject* _animationRoot = nullptr;
    Handle<Component> _tint;
    std::vector<Handle<Component>> _additionalShading;
    float _duration = 0.25f;
    Curve _scaleEaseInCurve{Keyframe{0.0f, 0.92f}};
    Curve _scaleEaseOutCurve{Keyframe{0.0f, 1.0f}};
    Curve _shadingEaseInCurve{Keyframe{0.0f, 0.85f}};
    Curve _shadingEaseOutCurve{Keyframe{0.0f, 1.0f}};
    glm::vec4 _tintColor{1.0f};
    std::vector<AdditionalGraphicTarget> _additionalGraphicTargets;
    Sequence _activeTween;
    bool _isInitialized = false;
    TweenRunner* _tweens = nullptr;
    ScopedConnection _focusConnection;
};

}  // namespace plumerin
