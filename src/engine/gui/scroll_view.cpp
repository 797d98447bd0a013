/*
 * Moves a content object behind a viewport by an offset that drags, the wheel, inertia and direct
 * calls change. AfterLayout measures the range the offset may take from the laid-out rects; until
 * it has run, the range is zero and SetOffset yields zero. OnDrag keeps a smoothed velocity, which
 * OnUpdate carries on after release, either coasting or springing back to an edge. Apply writes
 * the offset to the content's transform, and runs again before a layout.
 */
#include "engine/gui/scroll_view.h"

#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

#include <cmath>

namespace plumerin {
namespace {

// Dragging past an edge moves the content less and less, never more than a view's length.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Tends to viewSize without reaching it: in a view of 400, dragging 100 past an edge moves the
    // content about 48.
    return (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, stable for any step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaSeconds) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaSeconds;
    // Approximates exp(-x), the spring's decay over this step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaSeconds;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

const RectTransform* RectOf(const SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void ScrollView::Load(const TemplateAttributes& attributes) {
    _viewportPath = attributes.String("viewport", "Viewport");
    _contentPath = attributes.String("content", "Viewport/Content");
    Axes = {attributes.Bool("horizontal", false), attributes.Bool("vertical", true)};
    Elastic = attributes.Bool("elastic", Elastic);
    Inertia = attributes.Bool("inertia", Inertia);
    DecelerationRate = attributes.Float("deceleration", DecelerationRate);
    Elasticity = attributes.Float("elasticity", Elasticity);
    WheelStep = attributes.Float("wheelStep", WheelStep);
}

SceneObject* ScrollView::Content() const { return Object().Find(_contentPath); }
SceneObject* ScrollView::Viewport() const { return Object().Find(_viewportPath); }

void ScrollView::SetOffset(glm::vec2 offset) {
    // Clamping here means direct moves and the wheel do not overshoot an edge, and clearing the
    // velocity ends any coasting.
    _offset = Clamped(offset);
    _velocity = glm::vec2(0.0f);
    Apply();
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = _high[axis] - _low[axis];
        if (range > 0.0f) position[axis] = (_offset[axis] - _low[axis]) / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    SetOffset(_low + glm::clamp(position, 0.0f, 1.0f) * (_high - _low));
}

glm::vec2 ScrollView::OffsetShowing(const SceneObject& descendant) const {
    const auto* target = RectOf(&descendant);
    const auto* viewport = RectOf(Viewport());
    if (!target || !viewport) return _offset;
    const UiRect& wanted = target->LayoutRect();
    const UiRect& view = viewport->LayoutRect();
    glm::vec2 offset = _offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Axes[axis]) continue;
        if (wanted.Max()[axis] - offset[axis] > view.Max()[axis]) offset[axis] = wanted.Max()[axis] - view.Max()[axis];
        // Checked second, so the near edge wins when the target is larger than the view. For a
        // view of 0 to 400 and a target of 500 to 560, the line above gives 160 and this one
        // leaves it.
        if (wanted.Min()[axis] - offset[axis] < view.Min()[axis]) offset[axis] = wanted.Min()[axis] - view.Min()[axis];
    }
    return offset;
}

void ScrollView::ScrollTo(const SceneObject& descendant) { SetOffset(OffsetShowing(descendant)); }

bool ScrollView::Shows(const SceneObject& descendant) const {
    // Half a pixel of slack, for a row laid out exactly on the viewport's edge.
    const glm::vec2 gap = glm::abs(OffsetShowing(descendant) - _offset);
    return gap.x < 0.5f && gap.y < 0.5f;
}

void ScrollView::OnBeginDrag(const PointerInfo& pointer) {
    _dragging = true;
    _velocity = glm::vec2(0.0f);
    _dragStartOffset = _offset;
    _dragStartPointer = pointer.Position;
    _lastDragTime = pointer.Time;
}

void ScrollView::OnDrag(const PointerInfo& pointer) {
    if (!_dragging) return;
    const glm::vec2 before = _offset;
    // Measured from the start of the drag rather than summed per event, so the damping of Rubber
    // does not build up. Moving the pointer down lowers the offset; dividing by the draw scale
    // turns pointer distance into layout distance.
    const glm::vec2 raw = _dragStartOffset - (pointer.Position - _dragStartPointer) / _drawScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Axes[axis]) continue;
        const float inside = glm::clamp(raw[axis], _low[axis], _high[axis]);
        _offset[axis] = Elastic ? inside + Rubber(raw[axis] - inside, _viewSize[axis]) : inside;
    }
    // Smoothed over recent moves, so one late event does not fling the list.
    const auto elapsed = static_cast<float>(pointer.Time - _lastDragTime);
    if (elapsed > 0.0f) {
        const glm::vec2 speed = (_offset - before) / elapsed;
        // The share grows with the time covered: 20 ms blends in a fifth of the new speed, 100 ms
        // or more replaces the old one.
        _velocity += (speed - _velocity) * std::min(1.0f, elapsed * 10.0f);
        _lastDragTime = pointer.Time;
    }
    Apply();
}

void ScrollView::OnEndDrag(const PointerInfo& pointer) {
    _dragging = false;
    // A pointer that rested before letting go throws nothing.
    if (pointer.Time - _lastDragTime > 0.1) _velocity = glm::vec2(0.0f);
    if (!Inertia) _velocity = glm::vec2(0.0f);
}

void ScrollView::OnWheel(glm::vec2 steps) {
    glm::vec2 offset = _offset;
    if (Axes.y) offset.y -= steps.y * WheelStep;
    // A view that scrolls only sideways also takes the vertical wheel.
    if (Axes.x) offset.x -= (Axes.y ? steps.x : steps.x + steps.y) * WheelStep;
    SetOffset(offset);
}

void ScrollView::OnUpdate(float deltaSeconds) {
    if (_dragging || deltaSeconds <= 0.0f) return;
    for (int axis = 0; axis < 2; ++axis) {
        const float bound = glm::clamp(_offset[axis], _low[axis], _high[axis]);
        // Past an edge the spring takes over, starting from the velocity that the drag or coasting
        // left.
        if (bound != _offset[axis] && Elastic) {
            _offset[axis] = SmoothDamp(_offset[axis], bound, _velocity[axis], Elasticity, deltaSeconds);
            // The spring only approaches its target, so it is snapped there to let IsMoving turn
            // false.
            if (std::abs(_offset[axis] - bound) < 0.05f) {
                _offset[axis] = bound;
                _velocity[axis] = 0.0f;
            }
            continue;
        }
        // Raised to the elapsed time, so the slowdown does not depend on frame rate: at 0.135, two
        // half seconds keep about 0.37 each, 0.135 together.
        _velocity[axis] *= std::pow(DecelerationRate, deltaSeconds);
        if (std::abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
        _offset[axis] += _velocity[axis] * deltaSeconds;
        // Without elasticity there is no spring, so the edge stops the motion at once.
        if (!Elastic && _offset[axis] != glm::clamp(_offset[axis], _low[axis], _high[axis])) {
            _offset[axis] = glm::clamp(_offset[axis], _low[axis], _high[axis]);
            _velocity[axis] = 0.0f;
        }
    }
    Apply();
}

void ScrollView::Apply() {
    auto* content = Content();
    if (!content) return;
    const glm::vec3 moved(-_offset, 0.0f);
    if (content->GetTransform().LocalPosition() != moved) content->GetTransform().SetLocalPosition(moved);
}

void ScrollView::BeforeLayout(Canvas& /*canvas*/) { Apply(); }

// The range the offset may take: from the content's near edge on the viewport's to its far edge on the
// viewport's, or just the first when the content fits.
void ScrollView::AfterLayout(Canvas& /*canvas*/) {
    const auto* content = RectOf(Content());
    const auto* viewport = RectOf(Viewport());
    if (!content || !viewport) return;
    const UiRect& inner = content->LayoutRect();
    const UiRect& view = viewport->LayoutRect();
    for (int axis = 0; axis < 2; ++axis) {
        // LayoutRect leaves out transform offsets, so scrolling does not feed back into the range.
        // A view of 0 to 400 over content of 0 to 1000 gives 0 to 600.
        _low[axis] = Axes[axis] ? inner.Min()[axis] - view.Min()[axis] : 0.0f;
        _high[axis] = Axes[axis] ? std::max(_low[axis], inner.Max()[axis] - view.Max()[axis]) : 0.0f;
    }
    _viewSize = view.Size();
    // OnDrag divides by this, so it must not be zero.
    _drawScale = viewport->DrawScale() > 0.0f ? viewport->DrawScale() : 1.0f;
    if (!Axes.x) _offset.x = 0.0f;
    if (!Axes.y) _offset.y = 0.0f;
}

}  // namespace plumerin
