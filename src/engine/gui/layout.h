// Automatic layout: groups that line up or grid their children, per-element size wishes and size fitting.
#pragma once

#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_rect.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>

#include <vector>

namespace plumerin {

// What an element asks of a layout group, per axis.
struct LayoutSizes {
    glm::vec2 Min{0.0f};
    glm::vec2 Preferred{0.0f};
    glm::vec2 Flexible{0.0f};
};

struct LayoutChild {
    RectTransform* Transform = nullptr;
    LayoutSizes Sizes;
};

// Overrides the sizes an element reports; a negative value keeps the reported one.
class LayoutElement : public Component {
public:
    void Load(const TemplateAttributes& attributes);
    LayoutSizes Apply(LayoutSizes sizes) const;
    bool IgnoresLayout() const { return _ignore; }

    glm::vec2 Min{-1.0f};
    glm::vec2 Preferred{-1.0f};
    glm::vec2 Flexible{-1.0f};

private:
    bool _ignore = false;
};

// Places the children of its object: it measures them (bottom up) and hands out their rects (top down).
class LayoutGroup : public Component {
public:
    void LoadCommon(const TemplateAttributes& attributes);
    // The group's own sizes, from its children's.
    virtual LayoutSizes Measure(const std::vector<LayoutChild>& children, const UiRect& current) const = 0;
    // One rect per child, inside `rect`.
    virtual std::vector<UiRect> Arrange(const std::vector<LayoutChild>& children, const UiRect& rect) const = 0;

    UiInsets Padding;
    float Spacing = 0.0f;
    glm::vec2 ChildAlignment{0.0f};  // 0, 0.5 or 1 on each axis: top left to bottom right
};

// A row (axis 0) or a column (axis 1). Controlled axes give children sizes between their minimum and preferred
// ones, and share any rest by flexibility; a child on an uncontrolled axis keeps its own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}
    void Load(const TemplateAttributes& attributes);
    LayoutSizes Measure(const std::vector<LayoutChild>& children, const UiRect& current) const override;
    std::vector<UiRect> Arrange(const std::vector<LayoutChild>& children, const UiRect& rect) const override;

    glm::bvec2 ControlSize{false};
    glm::bvec2 ForceExpand{false};

private:
    LayoutSizes ChildSizes(const LayoutChild& child) const;
    void ArrangeAlong(const std::vector<LayoutChild>& children, const UiRect& rect, std::vector<UiRect>& out) const;
    void ArrangeAcross(const std::vector<LayoutChild>& children, const UiRect& rect, std::vector<UiRect>& out) const;

    int _axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, Columns, Rows };

    void Load(const TemplateAttributes& attributes);
    LayoutSizes Measure(const std::vector<LayoutChild>& children, const UiRect& current) const override;
    std::vector<UiRect> Arrange(const std::vector<LayoutChild>& children, const UiRect& rect) const override;

    glm::vec2 CellSize{100.0f};
    glm::vec2 CellSpacing{0.0f};
    Constraint Fit = Constraint::Flexible;
    int Count = 1;

private:
    int Columns(int children, float width) const;
};

// Sets its element's size to what it reports (its content, or its layout group's needs).
class ContentSizeFitter : public Component {
public:
    enum class Fit { None, Min, Preferred };
    void Load(const TemplateAttributes& attributes);
    void Apply(RectTransform& transform, const LayoutSizes& sizes) const;

    Fit Horizontal = Fit::None;
    Fit Vertical = Fit::None;
};

// Keeps its element inside the platform's safe area: any edge past it moves in to it.
class SafeAreaPanel : public Component {
public:
    static UiRect Apply(const UiRect& rect, const UiRect& safe);
};

}  // namespace plumerin
