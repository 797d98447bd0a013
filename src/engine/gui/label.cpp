/*
 * Holds a text and its style, reports the size the text would like, and draws it as glyph quads.
 * Measuring and drawing each keep their last result with the inputs it came from and compare those
 * on the next call, so the setters have no cache to clear.
 */
#include "engine/gui/label.h"

#include "engine/gui/ui_attributes.h"

#include <limits>

namespace plumerin {

void Label::Load(const TemplateAttributes& attributes) {
    LoadGraphic(attributes, false);
    _text = attributes.String("text");
    _style.Font = attributes.String("font", _style.Font);
    _style.Size = attributes.Float("size", _style.Size);
    // Size must be read first: without an explicit minSize, the default is lowered to the size
    // just loaded. A default minimum of 10 with size 8 becomes 8.
    _style.MinSize = attributes.Float("minSize", std::min(_style.MinSize, _style.Size));
    _style.AutoSize = attributes.Bool("autoSize", _style.AutoSize);
    _style.OutlineWidth = attributes.Float("outline", _style.OutlineWidth);
    _style.OutlineColor = attributes.Color("outlineColor", _style.OutlineColor);
    _style.Horizontal = Align(attributes, "align", _style.Horizontal);
    _style.Vertical = Align(attributes, "valign", _style.Vertical);
    _style.Wrap = attributes.Bool("wrap", _style.Wrap);
    _style.LineSpacing = attributes.Float("lineSpacing", _style.LineSpacing);
    _style.Markup = attributes.Bool("markup", _style.Markup);
}

UiTextStyle Label::Style() const {
    // The drawn colour lives in the Color member, so it overrides the copy inside _style; SetStyle
    // writes both to keep them in step.
    UiTextStyle style = _style;
    style.Color = Color;
    return style;
}

void Label::SetStyle(const UiTextStyle& style) {
    _style = style;
    Color = style.Color;
}

std::optional<glm::vec2> Label::NaturalSize(const UiServices& services, float width) {
    if (!services.Text || _text.empty()) return {};
    // Infinity stands for no wrapping. It compares equal to itself, so unwrapped text still hits
    // the cache, whatever width is passed.
    const float wrapAt = _style.Wrap && width > 0.0f ? width : std::numeric_limits<float>::infinity();
    UiTextStyle style = Style();
    if (_measured.Layout != services.Text || _measured.WrapAt != wrapAt || _measured.Text != _text ||
        !(_measured.Style == style)) {
        const glm::vec2 size = services.Text->Measure(_text, style, wrapAt);
        _measured = {services.Text, _text, std::move(style), wrapAt, size};
    }
    return _measured.Size;
}

void Label::Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) {
    // An empty text gives no quads, and an empty rect would give a box with no room to lay out in.
    if (!services.Text || _text.empty() || placement.Rect.Empty()) return;
    // Laid out at the unscaled size, so a button's press scale shrinks the text instead of refitting it.
    const glm::vec2 box = placement.Rect.Size() / placement.Scale;
    // Density includes the scale, so glyphs suit their final pixel size. A rect of 190 by 38 at
    // scale 0.95 keeps its 200 by 40 box, but the changed density still causes a new layout.
    const float density = painter.PixelScale() * placement.Scale;
    const UiTextStyle style = Style();
    if (_cache.Text != _text || !(_cache.Style == style) || _cache.Box != box || _cache.Density != density)
        _cache = {_text, style, box, density, services.Text->Layout(_text, style, box, density)};
    for (const auto& quad : _cache.Block.Quads) {
        // Quads are relative to the unscaled box, so offset and size are both scaled back before
        // drawing.
        const glm::vec2 min = placement.Rect.Min() + quad.Rect.Min() * placement.Scale;
        painter.Rect({min.x, min.y, quad.Rect.Width * placement.Scale, quad.Rect.Height * placement.Scale}, quad.Uv,
                     {UiTextureKind::Glyphs, quad.Page}, quad.Color);
    }
}

}  // namespace plumerin
