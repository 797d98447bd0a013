/*
 * Turns the size wishes of children into rects. LayoutElement overrides the sizes measured for an
 * element, and a group's Measure combines its children's sizes into its own wish. Arrange then
 * splits the rect the group was given, returning one rect per child in the children's order.
 * ContentSizeFitter writes a measured size back to a transform, and SafeAreaPanel cuts a rect to
 * the safe area. Most of the work is done per axis, with 0 horizontal and 1 vertical, so rows and
 * columns share their code.
 */
#include "engine/gui/layout.h"

#include "engine/gui/ui_attributes.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

float PaddingStart(const UiInsets& padding, int axis) { return axis == 0 ? padding.Left : padding.Top; }
float PaddingTotal(const UiInsets& padding, int axis) { return axis == 0 ? padding.Horizontal() : padding.Vertical(); }

void SetAxis(UiRect& rect, int axis, float start, float size) {
    if (axis == 0) {
        rect.X = start;
        rect.Width = size;
    } else {
        rect.Y = start;
        rect.Height = size;
    }
}

}  // namespace

// ---- element ----

void LayoutElement::Load(const TemplateAttributes& attributes) {
    // Negative means not set, which leaves zero free as a real value: a preferredWidth of 0 does
    // override the content.
    Min = {attributes.Float("minWidth", -1.0f), attributes.Float("minHeight", -1.0f)};
    Preferred = {attributes.Float("preferredWidth", -1.0f), attributes.Float("preferredHeight", -1.0f)};
    Flexible = {attributes.Float("flexibleWidth", -1.0f), attributes.Float("flexibleHeight", -1.0f)};
    _ignore = attributes.Bool("ignoreLayout", false);
}

LayoutSizes LayoutElement::Apply(LayoutSizes sizes) const {
    for (int axis = 0; axis < 2; ++axis) {
        if (Min[axis] >= 0.0f) sizes.Min[axis] = Min[axis];
        if (Preferred[axis] >= 0.0f) sizes.Preferred[axis] = Preferred[axis];
        if (Flexible[axis] >= 0.0f) sizes.Flexible[axis] = Flexible[axis];
        // Preferred never ends below minimum. With a minimum of 100 and content that prefers 60,
        // preferred becomes 100.
        sizes.Preferred[axis] = std::max(sizes.Preferred[axis], sizes.Min[axis]);
    }
    return sizes;
}

// ---- groups ----

void LayoutGroup::LoadCommon(const TemplateAttributes& attributes) {
    Padding = Insets(attributes, "padding");
    Spacing = attributes.Float("spacing", 0.0f);
    ChildAlignment = Alignment(attributes, "align", ChildAlignment);
}

void LinearLayoutGroup::Load(const TemplateAttributes& attributes) {
    LoadCommon(attributes);
    ControlSize = {attributes.Bool("controlWidth", false), attributes.Bool("controlHeight", false)};
    ForceExpand = {attributes.Bool("expandWidth", false), attributes.Bool("expandHeight", false)};
}

LayoutSizes LinearLayoutGroup::ChildSizes(const LayoutChild& child) const {
    LayoutSizes sizes = child.Sizes;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis the group does not control takes the child's present size as both minimum and
        // preferred, so it neither shrinks nor grows.
        if (!ControlSize[axis]) {
            const float own = child.Transform->Size()[axis];
            sizes.Min[axis] = sizes.Preferred[axis] = own;
            sizes.Flexible[axis] = 0.0f;
        }
        // Must follow the reset above. An uncontrolled child then gets a wider slot from expansion
        // while ArrangeAlong keeps its own size within that slot.
        if (ForceExpand[axis]) sizes.Flexible[axis] = std::max(sizes.Flexible[axis], 1.0f);
    }
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(const std::vector<LayoutChild>& children, const UiRect& /*current*/) const {
    LayoutSizes total;
    const int cross = 1 - _axis;
    for (const auto& child : children) {
        const LayoutSizes sizes = ChildSizes(child);
        // Sizes add up along the group's axis, while across it the largest child decides.
        total.Min[_axis] += sizes.Min[_axis];
        total.Preferred[_axis] += sizes.Preferred[_axis];
        total.Flexible[_axis] += sizes.Flexible[_axis];
        total.Min[cross] = std::max(total.Min[cross], sizes.Min[cross]);
        total.Preferred[cross] = std::max(total.Preferred[cross], sizes.Preferred[cross]);
        total.Flexible[cross] = std::max(total.Flexible[cross], sizes.Flexible[cross]);
    }
    // The empty check matters because size() is unsigned and 0 - 1 would wrap. Three children
    // preferring 50, with spacing 10 and padding 5 on both sides, come to 150 + 20 + 10 = 180.
    const float gaps = children.empty() ? 0.0f : Spacing * static_cast<float>(children.size() - 1);
    for (int axis = 0; axis < 2; ++axis) {
        const float extra = PaddingTotal(Padding, axis) + (axis == _axis ? gaps : 0.0f);
        total.Min[axis] += extra;
        total.Preferred[axis] += extra;
    }
    return total;
}

std::vector<UiRect> LinearLayoutGroup::Arrange(const std::vector<LayoutChild>& children, const UiRect& rect) const {
    std::vector<UiRect> out(children.size());
    // Each pass fills a single axis of the rects, so both are needed for a complete result.
    ArrangeAlong(children, rect, out);
    ArrangeAcross(children, rect, out);
    return out;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<LayoutChild>& children, const UiRect& rect,
                                     std::vector<UiRect>& out) const {
    const LayoutSizes total = Measure(children, rect);
    const float size = rect.Size()[_axis];
    // The total already contains padding and gaps, so it is compared with the full rect and not
    // with the inner one.
    const float surplus = size - total.Preferred[_axis];
    float position = rect.Min()[_axis] + PaddingStart(Padding, _axis);
    float perFlexible = 0.0f;
    float towardsPreferred = 1.0f;
    if (surplus > 0.0f && total.Flexible[_axis] > 0.0f) {
        // Surplus is shared by flexible weight. With 120 to spare and weights 1 and 2, the slots
        // grow by 40 and 80, which leaves nothing for alignment to shift.
        perFlexible = surplus / total.Flexible[_axis];
    } else if (surplus > 0.0f) {
        position += surplus * ChildAlignment[_axis];
    } else if (total.Preferred[_axis] > total.Min[_axis]) {
        // When space is short, the slots move back from preferred towards minimum by one common
        // fraction. A total minimum of 100, preferred 200 and size 150 gives 0.5. Below the
        // minimum the clamp holds at 0 and the children run past the end. The test above keeps the
        // divisor from being zero.
        towardsPreferred =
            std::clamp((size - total.Min[_axis]) / (total.Preferred[_axis] - total.Min[_axis]), 0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = ChildSizes(children[i]);
        const float slot = sizes.Min[_axis] + (sizes.Preferred[_axis] - sizes.Min[_axis]) * towardsPreferred +
                           sizes.Flexible[_axis] * perFlexible;
        if (ControlSize[_axis]) {
            SetAxis(out[i], _axis, position, slot);
        } else {
            const float own = children[i].Transform->Size()[_axis];
            // Only an expanded slot is larger than the child here, and the alignment places the
            // child within it.
            SetAxis(out[i], _axis, position + (slot - own) * ChildAlignment[_axis], own);
        }
        position += slot + Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<LayoutChild>& children, const UiRect& rect,
                                      std::vector<UiRect>& out) const {
    const int cross = 1 - _axis;
    const float inner = rect.Size()[cross] - PaddingTotal(Padding, cross);
    const float start = rect.Min()[cross] + PaddingStart(Padding, cross);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes sizes = ChildSizes(children[i]);
        float wanted = children[i].Transform->Size()[cross];
        if (ControlSize[cross]) {
            const float most = sizes.Flexible[cross] > 0.0f ? inner : sizes.Preferred[cross];
            // A flexible child may fill the inner size, others stop at preferred. With inner 80,
            // minimum 20 and preferred 50 the result is 50, or 80 if flexible. With inner 10 it
            // stays at 20 and overflows. The inner maximum keeps clamp's upper bound from falling
            // below its lower one.
            wanted = std::clamp(inner, sizes.Min[cross], std::max(most, sizes.Min[cross]));
        }
        SetAxis(out[i], cross, start + (inner - wanted) * ChildAlignment[cross], wanted);
    }
}

void GridLayoutGroup::Load(const TemplateAttributes& attributes) {
    LoadCommon(attributes);
    CellSize = attributes.Vec2("cell", CellSize);
    // Falls back to the common spacing on both axes, so LoadCommon has to run first.
    CellSpacing = attributes.Vec2("cellSpacing", glm::vec2(Spacing));
    Fit = Choice<Constraint>(
        attributes, "constraint",
        {{"flexible", Constraint::Flexible}, {"columns", Constraint::Columns}, {"rows", Constraint::Rows}},
        Constraint::Flexible);
    // At least 1, because Columns divides by it.
    Count = std::max(1, attributes.Int("count", 1));
}

int GridLayoutGroup::Columns(int children, float width) const {
    if (Fit == Constraint::Columns) return Count;
    // Rounds up, so 7 children in 3 rows need 3 columns.
    if (Fit == Constraint::Rows) return std::max(1, (children + Count - 1) / Count);
    // One extra gap is added because n cells have only n - 1 gaps. An inner width of 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small term in the next line keeps
    // rounding from losing a column that fits exactly.
    const float inner = width - Padding.Horizontal() + CellSpacing.x;
    return std::max(1, static_cast<int>(std::floor(inner / (CellSize.x + CellSpacing.x) + 1e-4f)));
}

LayoutSizes GridLayoutGroup::Measure(const std::vector<LayoutChild>& children, const UiRect& current) const {
    const int count = static_cast<int>(children.size());
    // Without a fixed count the preferred width aims at a roughly square block: 7 children ask for
    // 3 columns.
    const int columns = Fit == Constraint::Flexible
                            ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))))
                            : Columns(count, current.Width);
    // Height follows the columns the current width really holds. If 4 fit, those 7 children take 2
    // rows, though the preferred width stays at 3 columns.
    const int laidColumns = Fit == Constraint::Flexible && current.Width > 0 ? Columns(count, current.Width) : columns;
    const int rows = count == 0 ? 0 : (count + laidColumns - 1) / laidColumns;
    const auto extent = [](int cells, float cell, float gap) {
        return cells == 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    LayoutSizes sizes;
    sizes.Preferred = {extent(columns, CellSize.x, CellSpacing.x) + Padding.Horizontal(),
                       extent(rows, CellSize.y, CellSpacing.y) + Padding.Vertical()};
    // A flexible grid can narrow to a single column; with fixed columns or rows the minimum equals
    // the preferred width. Height has no smaller minimum in either case.
    sizes.Min = {Fit == Constraint::Flexible ? extent(1, CellSize.x, 0) + Padding.Horizontal() : sizes.Preferred.x,
                 sizes.Preferred.y};
    return sizes;
}

std::vector<UiRect> GridLayoutGroup::Arrange(const std::vector<LayoutChild>& children, const UiRect& rect) const {
    const int count = static_cast<int>(children.size());
    // Columns without a child are not counted, so two children in a rect with room for five are
    // aligned as a block of two.
    const int columns = std::min(std::max(1, count), Columns(count, rect.Width));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const glm::vec2 block(static_cast<float>(columns) * (CellSize.x + CellSpacing.x) - CellSpacing.x,
                          static_cast<float>(rows) * (CellSize.y + CellSpacing.y) - CellSpacing.y);
    const UiRect inner = Padding.Shrink(rect);
    const glm::vec2 origin = inner.Min() + (inner.Size() - block) * ChildAlignment;
    std::vector<UiRect> out;
    for (int i = 0; i < count; ++i) {
        // Fills row by row: with 3 columns, child 5 lands in row 1, column 2. A short last row
        // starts at the block's left edge.
        const int row = i / columns;
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(row));
        const glm::vec2 min = origin + cell * (CellSize + CellSpacing);
        out.push_back({min.x, min.y, CellSize.x, CellSize.y});
    }
    return out;
}

// ---- fitting ----

void ContentSizeFitter::Load(const TemplateAttributes& attributes) {
    const auto fit = [&](std::string_view name) {
        return Choice<Fit>(attributes, name, {{"none", Fit::None}, {"min", Fit::Min}, {"preferred", Fit::Preferred}},
                           Fit::None);
    };
    Horizontal = fit("horizontal");
    Vertical = fit("vertical");
}

void ContentSizeFitter::Apply(RectTransform& transform, const LayoutSizes& sizes) const {
    const Fit fits[2] = {Horizontal, Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == Fit::None) continue;
        // Fitted elements span nothing of their parent, so their size is theirs alone.
        glm::vec2 min = transform.AnchorMin();
        glm::vec2 max = transform.AnchorMax();
        // Only the fitted axis has its anchors brought together; the other one can go on
        // stretching with the parent.
        max[axis] = min[axis];
        transform.SetAnchors(min, max);
        transform.SetSize(axis, fits[axis] == Fit::Min ? sizes.Min[axis] : sizes.Preferred[axis]);
    }
}

UiRect SafeAreaPanel::Apply(const UiRect& rect, const UiRect& safe) {
    const glm::vec2 min = glm::max(rect.Min(), safe.Min());
    // Max is never below min, so rects that do not overlap give zero size, not a negative one. For
    // a rect from 0 to 100 and a safe area from 120 to 200, both edges become 120.
    const glm::vec2 max = glm::max(min, glm::min(rect.Max(), safe.Max()));
    return UiRect::FromMinMax(min, max);
}

}  // namespace plumerin
