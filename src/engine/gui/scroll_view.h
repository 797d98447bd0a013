// A viewport over larger content: dragged with inertia and elastic edges, turned by the wheel, and able to bring
// any descendant into view.
//
// The offset is how far the content has moved up and left from where its layout put it; it is applied through the
// content's transform, so scrolling never disturbs layout.
#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>

#include <string>

namespace plumerin {

class ScrollView : public Component, public DragTarget, public WheelTarget, public CanvasListener {
public:
    void Load(const TemplateAttributes& attributes);

    glm::vec2 Offset() const { return _offset; }
    glm::vec2 Velocity() const { return _velocity; }
    void SetOffset(glm::vec2 offset);
    // 0 at the top (or left), 1 at the bottom (or right); 0 on an axis whose content fits.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Moves the least that shows all of `descendant`'s rect (as much as fits), without motion.
    void ScrollTo(const SceneObject& descendant);
    // Whether all of `descendant`'s rect (as much as fits) is in view now.
    bool Shows(const SceneObject& descendant) const;
    // What scrolls, and the window it shows through (null when the template names none).
    SceneObject* Content() const;
    SceneObject* Viewport() const;
    bool IsMoving() const { return _dragging || _velocity != glm::vec2(0.0f) || OutOfBounds(); }

    void OnBeginDrag(const PointerInfo& pointer) override;
    void OnDrag(const PointerInfo& pointer) override;
    void OnEndDrag(const PointerInfo& pointer) override;
    void OnWheel(glm::vec2 steps) override;
    void BeforeLayout(Canvas& canvas) override;
    void AfterLayout(Canvas& canvas) override;

    glm::bvec2 Axes{false, true};
    bool Elastic = true;
    bool Inertia = true;
    float DecelerationRate = 0.135f;  // the share of speed kept after a second
    float Elasticity = 0.1f;          // seconds to spring back, roughly
    float WheelStep = 60.0f;          // design pixels per wheel step

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override;

private:
    glm::vec2 Clamped(glm::vec2 offset) const { return glm::clamp(offset, _low, _high); }
    bool OutOfBounds() const { return Clamped(_offset) != _offset; }
    void Apply();
    // The offset nearest the current one that shows all of `descendant`'s rect (as much as fits).
    glm::vec2 OffsetShowing(const SceneObject& descendant) const;

    std::string _viewportPath;
    std::string _contentPath;
    glm::vec2 _offset{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _low{0.0f};  // the offset range, from the last layout
    glm::vec2 _high{0.0f};
    glm::vec2 _viewSize{0.0f};
    bool _dragging = false;
    glm::vec2 _dragStartOffset{0.0f};
    glm::vec2 _dragStartPointer{0.0f};
    double _lastDragTime = 0.0;
    float _drawScale = 1.0f;
};

}  // namespace plumerin
