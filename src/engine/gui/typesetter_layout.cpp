/*
 * Adapts the interface's text calls to the typesetter, translating styles on the way in and glyph
 * quads on the way out. Layout and Measure both go through Convert, so a text is measured with the
 * same fonts and sizes it is laid out with. Convert looks the style's font name up among the
 * families that AddFamily stored, so a family has to be added before text that names it is laid
 * out.
 */
#include "engine/gui/typesetter_layout.h"

namespace plumerin {
namespace {

// Adding a half makes the conversion round to nearest instead of truncating: 0.5 gives 128, while
// 1.0 gives 255.5 and still ends at 255.
glm::u8vec4 Bytes(const glm::vec4& color) { return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f); }

HorizontalAlign HorizontalOf(UiAlign align) {
    switch (align) {
        case UiAlign::Start:
            return HorizontalAlign::Left;
        case UiAlign::End:
            return HorizontalAlign::Right;
        case UiAlign::Center:
            break;
    }
    return HorizontalAlign::Center;
}

VerticalAlign VerticalOf(UiAlign align) {
    switch (align) {
        case UiAlign::Start:
            return VerticalAlign::Top;
        case UiAlign::End:
            return VerticalAlign::Bottom;
        case UiAlign::Center:
            break;
    }
    return VerticalAlign::Middle;
}

}  // namespace

void TypesetterLayout::AddFamily(std::string name, std::vector<FontId> fonts) {
    // Copied before the move below takes `fonts`. The first non-empty list becomes the default;
    // adding the same name again replaces the family but not this copy.
    if (_defaultFamily.empty()) _defaultFamily = fonts;
    _families.insert_or_assign(std::move(name), std::move(fonts));
}

TextStyle TypesetterLayout::Convert(const UiTextStyle& style) const {
    TextStyle converted;
    const auto family = _families.find(style.Font);
    // An unknown font name gets the default family, which is empty until AddFamily has supplied
    // one.
    converted.Fonts = family != _families.end() ? family->second : _defaultFamily;
    converted.Size = style.Size;
    converted.MinSize = style.MinSize;
    converted.AutoSize = style.AutoSize;
    converted.Color = Bytes(style.Color);
    converted.OutlineWidth = style.OutlineWidth;
    converted.OutlineColor = Bytes(style.OutlineColor);
    converted.Align = HorizontalOf(style.Horizontal);
    converted.VerticalAlignment = VerticalOf(style.Vertical);
    converted.Wrap = style.Wrap;
    converted.LineSpacing = style.LineSpacing;
    converted.Markup = style.Markup;
    return converted;
}

UiTextBlock TypesetterLayout::Layout(std::string_view text, const UiTextStyle& style, glm::vec2 box, float density) {
    const auto block = _typesetter.Layout(text, Convert(style), box, density);
    UiTextBlock result;
    result.Min = block.Min;
    result.Max = block.Max;
    result.Quads.reserve(block.Quads.size());
    for (const auto& quad : block.Quads) {
        result.Quads.push_back({UiRect::FromMinMax(quad.Min, quad.Max), UiRect::FromMinMax(quad.UvMin, quad.UvMax),
                                quad.Page, glm::vec4(quad.Color) / 255.0f});
    }
    return result;
}

glm::vec2 TypesetterLayout::Measure(std::string_view text, const UiTextStyle& style, float maxWidth) {
    return _typesetter.Measure(text, Convert(style), maxWidth).Size;
}

}  // namespace plumerin
