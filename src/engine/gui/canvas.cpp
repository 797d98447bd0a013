/*
 * Lays out a tree of UI objects in design units, draws it and finds what lies under a point.
 * Refresh measures the tree bottom up into _sizes, then places it top down, filling _items with
 * rects, clips, alpha and layers that are then sorted into drawing order. Draw runs Refresh
 * itself, while HitTest and ItemOf read the list that the last Refresh left. A Frame passed down
 * by value carries what the ancestors impose.
 */
#include "engine/gui/canvas.h"

#include "engine/gui/canvas_group.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace plumerin {
namespace {

bool Ignored(const SceneObject& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->IgnoresLayout();
}

template <class T>
T* Enabled(const SceneObject& object) {
    auto* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

UiScreenFit FitScreen(glm::vec2 windowPixels, const UiInsets& safeAreaPixels, glm::vec2 design) {
    UiScreenFit fit;
    // At least one pixel each way keeps the scale above zero, since the sizes and insets below are
    // divided by it.
    const glm::vec2 window = glm::max(windowPixels, glm::vec2(1.0f));
    // The smaller ratio lets the whole design fit. A 2000x2000 window with a 500x1000 design gives
    // min(4, 2) = 2, so 1000x1000 units are visible and the column is 500 wide, starting at x =
    // 250.
    fit.Scale = std::min(window.x / design.x, window.y / design.y);
    fit.Visible = window / fit.Scale;
    fit.Column = {(fit.Visible.x - design.x) * 0.5f, 0.0f, design.x, fit.Visible.y};
    const UiInsets safe{safeAreaPixels.Left / fit.Scale, safeAreaPixels.Top / fit.Scale,
                        safeAreaPixels.Right / fit.Scale, safeAreaPixels.Bottom / fit.Scale};
    fit.Safe = safe.Shrink({0.0f, 0.0f, fit.Visible.x, fit.Visible.y});
    return fit;
}

void Canvas::Load(const TemplateAttributes& attributes) {
    _design = attributes.Vec2("design", _design);
    _windowPixels = _design;
    FitToWindow();
}

void Canvas::SetScreen(glm::vec2 windowPixels, const UiInsets& safeAreaPixels) {
    _windowPixels = windowPixels;
    _safeAreaPixels = safeAreaPixels;
    FitToWindow();
}

void Canvas::SetCoveredEdges(const UiInsets& covered) {
    _covered = covered;
    FitToWindow();
}

void Canvas::FitToWindow() {
    _screen = FitScreen(_windowPixels, _safeAreaPixels, _design);
    // A covered strip lies along the window's edge, so it overlaps a platform inset rather than adding to it.
    _screen.Safe = _screen.Safe.Intersect(_covered.Shrink({0.0f, 0.0f, _screen.Visible.x, _screen.Visible.y}));
}

template <class Visit>
void Canvas::ForEachListener(Visit&& visit) {
    // The list is rebuilt only when the tree's version has moved on; the flag covers the first
    // call, when no version has been recorded.
    if (!_listenersFound || _listenersAt != SceneTreeVersion()) {
        _listeners.clear();
        for (auto* component : Object().GetComponentsInChildren<Component>())
            if (auto* listener = ComponentCast<CanvasListener>(component)) _listeners.emplace_back(component, listener);
        _listenersAt = SceneTreeVersion();
        _listenersFound = true;
    }
    // A copy, since a listener may change the tree and so the list.
    const auto listeners = _listeners;
    // Tested just before each visit, so a listener that an earlier one has disabled is passed
    // over.
    for (const auto& [component, listener] : listeners)
        if (component->IsActiveAndEnabled()) visit(*listener);
}

void Canvas::Refresh() {
    // Runs before measuring, so that what listeners change here counts in this same pass. Measure
    // must then finish before Place, which reads _sizes.
    ForEachListener([this](CanvasListener& listener) { listener.BeforeLayout(*this); });
    _sizes.clear();
    Measure(Object());
    _items.clear();
    Frame root;
    root.Parent = _screen.Column;
    Place(Object(), root, &_screen.Column);
    SortByLayer();
    ForEachListener([this](CanvasListener& listener) { listener.AfterLayout(*this); });
}

// Layers first, and the order of the tree within a layer.
void Canvas::SortByLayer() {
    std::vector<std::size_t> order(_items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Comparing indices on equal layers keeps tree order, which std::sort alone does not promise:
    // layers 0, 5, 0 give the order 0, 2, 1.
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const int layerA = _items[a].Placement.Layer;
        const int layerB = _items[b].Placement.Layer;
        return layerA != layerB ? layerA < layerB : a < b;
    });
    std::vector<UiItem> sorted;
    sorted.reserve(_items.size());
    for (const std::size_t index : order) sorted.push_back(_items[index]);
    _items = std::move(sorted);
}

// Bottom up: every element's sizes from its children's, and fitted elements take their size.
LayoutSizes Canvas::Measure(SceneObject& object) {
    std::vector<LayoutChild> children;
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        // A child that ignores layout is measured too, because the call also records sizes and
        // applies fitters throughout its subtree; it is only kept out of the list given to the
        // group.
        const LayoutSizes sizes = Measure(*child);
        auto* transform = child->GetComponent<RectTransform>();
        if (transform && !Ignored(*child)) children.push_back({transform, sizes});
    }
    auto* transform = object.GetComponent<RectTransform>();
    LayoutSizes sizes;
    if (auto* group = Enabled<LayoutGroup>(object)) {
        sizes = group->Measure(children, transform ? transform->LayoutRect() : UiRect{});
    } else {
        // Rects are assigned later, in Place, so this width comes from the previous pass.
        const float width = transform ? transform->LayoutRect().Width : 0.0f;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->IsEnabled()) continue;
            // The maximum is taken per axis: graphics of 40x10 and 25x30 on one object prefer
            // 40x30.
            if (const auto natural = graphic->NaturalSize(_services, width))
                sizes.Preferred = glm::max(sizes.Preferred, *natural);
        }
    }
    if (auto* element = Enabled<LayoutElement>(object)) sizes = element->Apply(sizes);
    if (!transform) return sizes;
    if (auto* fitter = Enabled<ContentSizeFitter>(object)) fitter->Apply(*transform, sizes);
    _sizes[transform] = sizes;
    return sizes;
}

// Top down: rects, then what the ancestors impose, then the children.
void Canvas::Place(SceneObject& object, Frame frame, const UiRect* given) {
    // An object destroyed this frame is gone for the player already: it neither draws nor takes a touch.
    if (!object.IsActiveSelf() || object.IsDestroying()) return;
    auto* transform = object.GetComponent<RectTransform>();
    if (transform) {
        // A rect given by the parent's group, or by Refresh for the root, wins over the element's
        // own placement, which is worked out against the visible screen or the parent's rect.
        UiRect layout =
            given ? *given
                  : transform->Place(transform->FollowsScreen() ? UiRect{{}, {}, _screen.Visible.x, _screen.Visible.y}
                                                                : frame.Parent);
        if (Enabled<SafeAreaPanel>(object)) layout = SafeAreaPanel::Apply(layout, _screen.Safe);
        ApplyTransform(object, *transform, layout, frame);
    }
    // The frame is this call's own copy, so changes reach this object and its descendants but not
    // its siblings. Alphas multiply (0.5 inside 0.5 gives 0.25), and a flag once false stays false
    // further down.
    if (auto* group = Enabled<CanvasGroup>(object)) {
        frame.Alpha *= group->Alpha;
        frame.Interactable = frame.Interactable && group->Interactable;
        frame.BlocksRaycasts = frame.BlocksRaycasts && group->BlocksRaycasts;
    }
    if (auto* sort = Enabled<SortOverride>(object)) frame.Layer = sort->Order;
    if (transform) {
        _items.push_back({&object, transform,
                          UiPlacement{transform->Rect(), transform->DrawScale(), frame.Clip, frame.Alpha, frame.Layer},
                          frame.Interactable, frame.BlocksRaycasts});
        // Narrowed after the item is stored, so a mask clips its descendants but not its own
        // graphics.
        if (Enabled<RectMask>(object))
            frame.Clip = frame.Clip ? frame.Clip->Intersect(transform->Rect()) : transform->Rect();
    }
    PlaceChildren(object, frame);
}

void Canvas::PlaceChildren(SceneObject& object, const Frame& frame) {
    const auto children = object.Children();
    auto* group = Enabled<LayoutGroup>(object);
    std::vector<LayoutChild> laid;
    std::vector<UiRect> rects;
    if (group) {
        for (const auto& child : children) {
            auto* transform = child->GetComponent<RectTransform>();
            // This test must pick the same children as Measure does, or the lookup would add empty
            // sizes for one that was not measured.
            if (child->IsActiveSelf() && transform && !Ignored(*child)) laid.push_back({transform, _sizes[transform]});
        }
        rects = group->Arrange(laid, frame.Parent);
    }
    std::size_t next = 0;
    for (const auto& child : children) {
        // The laid-out children are a subsequence of all children, so one index follows both
        // lists. With A, B and C where B ignores layout, B gets no rect and the index stays at 1,
        // which C then uses.
        const bool inGroup = next < laid.size() && laid[next].Transform == child->GetComponent<RectTransform>();
        Place(*child, frame, inGroup ? &rects[next] : nullptr);
        if (inGroup) ++next;
    }
}

// Scales about the pivot and moves by the object's transform, which animations use without disturbing layout.
void Canvas::ApplyTransform(SceneObject& object, RectTransform& transform, const UiRect& layout, Frame& frame) {
    const auto& own = object.GetTransform();
    const float scale = own.LocalScale().x;
    const glm::vec2 pivot = layout.Min() + transform.Pivot() * layout.Size();
    const glm::vec2 move(own.LocalPosition());
    // Maps a layout point p to offset + factor * p. In an unscaled frame, a span of 100 to 200
    // with its pivot at 150 and scale 0.5 gets offset 75 and lands on 125 to 175, still centred on
    // the pivot.
    const glm::vec2 offset = frame.Offset + frame.Factor * (pivot + move - scale * pivot);
    const float factor = frame.Factor * scale;
    transform._layoutRect = layout;
    transform._rect = UiRect::FromMinMax(offset + factor * layout.Min(), offset + factor * layout.Max());
    transform._drawScale = factor;
    // Children are laid out in the rect before scaling and moving; the offset and factor carry the
    // animation down to them.
    frame.Parent = layout;
    frame.Offset = offset;
    frame.Factor = factor;
}

const UiItem* Canvas::ItemOf(const SceneObject& object) const {
    for (const auto& item : _items)
        if (item.Object == &object) return &item;
    return nullptr;
}

void Canvas::Draw(UiDrawList& list, std::span<const SceneObject* const> covers) {
    Refresh();
    list.PixelScale = _screen.Scale * _pixelDensity;
    std::size_t first = 0;
    for (const SceneObject* cover : covers) {
        const auto starts = std::ranges::find_if(_items, [cover](const UiItem& item) {
            return item.Object == cover || item.Object->IsDescendantOf(*cover);
        });
        // Drawing starts at the furthest of the covers' first items, so everything sorted before
        // it is skipped. A cover without items changes nothing.
        if (starts != _items.end()) first = std::max(first, static_cast<std::size_t>(starts - _items.begin()));
    }
    for (const auto& item : std::span(_items).subspan(first)) {
        UiPainter painter(list, item.Placement.Clip, item.Placement.Alpha, item.Placement.Layer);
        for (const auto& component : item.Object->Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (graphic && graphic->IsActiveAndEnabled()) graphic->Draw(painter, item.Placement, _services);
        }
    }
}

SceneObject* Canvas::HitTest(glm::vec2 design) const {
    // Goes backwards through the drawing order, so the topmost match wins. An item without an
    // enabled raycast target lets the search go on to what lies beneath.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const auto& placement = it->Placement;
        if (!it->BlocksRaycasts || !placement.Rect.Contains(design)) continue;
        if (placement.Clip && !placement.Clip->Contains(design)) continue;
        for (const auto& component : it->Object->Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget) return it->Object;
        }
    }
    return nullptr;
}

}  // namespace plumerin
