// The root of an interface: fits the design to the window, lays the tree out, draws it and finds what a point hits.
#pragma once

#include "engine/gui/draw_list.h"
#include "engine/gui/graphic.h"
#include "engine/gui/layout.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_services.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plumerin {

class Canvas;
class SceneObject;

// How a window of some size shows the design.
//
// The design is 540 x 960. The scale is the largest at which the whole design fits: a window narrower than 9:16 is
// fitted by width and shows more design height (1260 at 9:21), a wider one is fitted by height. The interface
// lives in the column: the full visible height, the design width, centred; what is left of it at the sides is the
// sky's. Design coordinates count from the window's top left, in design pixels.
struct UiScreenFit {
    float Scale = 1.0f;       // window pixels per design pixel
    glm::vec2 Visible{0.0f};  // the window in design pixels
    UiRect Column;            // where the interface lays out
    UiRect Safe;              // the window less the platform's safe-area insets and the covered edges
};

UiScreenFit FitScreen(glm::vec2 windowPixels, const UiInsets& safeAreaPixels, glm::vec2 design);

// Components that adjust themselves around each layout (a scroll view moving its content, a button's state).
class CanvasListener {
public:
    virtual ~CanvasListener() = default;
    virtual void BeforeLayout(Canvas& /*canvas*/) {}
    virtual void AfterLayout(Canvas& /*canvas*/) {}
};

// One element as of the last refresh, in drawing order.
struct UiItem {
    SceneObject* Object = nullptr;
    RectTransform* Transform = nullptr;
    UiPlacement Placement;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

class Canvas : public Component {
public:
    void Load(const TemplateAttributes& attributes);

    void SetScreen(glm::vec2 windowPixels, const UiInsets& safeAreaPixels = {});
    // Strips along the window's edges, in design pixels, that something drawn over the interface keeps covered (an
    // ad banner): safe-area panels keep out of them as they keep out of the platform's insets.
    void SetCoveredEdges(const UiInsets& covered);
    // Framebuffer pixels to a window pixel: above one on a dense display, where the interface is drawn and its text
    // rasterised at the finer grain.
    void SetPixelDensity(float density) { _pixelDensity = density > 0.0f ? density : 1.0f; }
    const UiScreenFit& Screen() const { return _screen; }
    glm::vec2 ToDesign(glm::vec2 windowPixels) const { return windowPixels / _screen.Scale; }
    glm::vec2 ToWindow(glm::vec2 design) const { return design * _screen.Scale; }
    void SetServices(UiServices services) { _services = std::move(services); }
    const UiServices& Services() const { return _services; }

    // Lays the tree out and lists its elements; drawing, input and queries all start with it.
    void Refresh();
    const std::vector<UiItem>& Items() const { return _items; }
    const UiItem* ItemOf(const SceneObject& object) const;
    // Refreshes, then appends every quad at the window's density. `covers` are the roots of views whose first
    // element is opaque and fills the screen: whatever is drawn before the last of them to start is hidden by it,
    // so it is left out of the list (it still lays out, takes no pointer and answers queries as before).
    void Draw(UiDrawList& list, std::span<const SceneObject* const> covers = {});
    // The topmost element under a design point that takes the pointer, as of the last refresh.
    SceneObject* HitTest(glm::vec2 design) const;

private:
    struct Frame {
        UiRect Parent;
        glm::vec2 Offset{0.0f};  // drawn = Offset + Factor * laid out
        float Factor = 1.0f;
        std::optional<UiRect> Clip;
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;
        int Layer = 0;
    };

    template <class Visit>
    void ForEachListener(Visit&& visit);
    LayoutSizes Measure(SceneObject& object);
    void SortByLayer();
    void Place(SceneObject& object, Frame frame, const UiRect* given);
    void PlaceChildren(SceneObject& object, const Frame& frame);
    void ApplyTransform(SceneObject& object, RectTransform& transform, const UiRect& layout, Frame& frame);
    void FitToWindow();

    glm::vec2 _design{540.0f, 960.0f};
    UiScreenFit _screen = FitScreen({540.0f, 960.0f}, {}, {540.0f, 960.0f});
    glm::vec2 _windowPixels{540.0f, 960.0f};
    float _pixelDensity = 1.0f;
    UiInsets _safeAreaPixels;
    UiInsets _covered;
    UiServices _services;
    std::vector<UiItem> _items;
    std::unordered_map<const RectTransform*, LayoutSizes> _sizes;  // from the last measure
    // The layout's listeners on active objects, found again only when the scene trees change.
    std::vector<std::pair<Component*, CanvasListener*>> _listeners;
    std::uint64_t _listenersAt = 0;
    bool _listenersFound = false;
};

}  // namespace plumerin
