/*
 * Draws a text label as glyph quads in world space. The layout is made on the first draw and kept
 * in _block; SetText and SetStyle drop it, while position, scale and facing are applied anew at
 * each draw and need no new layout. Until Construct has supplied the TextDrawing, drawing does
 * nothing.
 */
#include "engine/gui/world_text.h"

#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

namespace plumerin {
namespace {

glm::u8vec4 Bytes(const glm::vec4& color) { return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void WorldText::Load(const TemplateAttributes& attributes) {
    _text = attributes.String("text");
    _style.Size = attributes.Float("size", _style.Size);
    // Keeps the shrink limit at or below the size: with a limit of 15, a size of 10 lowers it to
    // 10.
    _style.MinSize = std::min(_style.MinSize, _style.Size);
    _style.Color = Bytes(attributes.Color("color", glm::vec4(1.0f)));
    _style.OutlineWidth = attributes.Float("outline", 0.0f);
    _style.OutlineColor =
        Bytes(attributes.Color("outlineColor", glm::vec4(0x2B / 255.0f, 0x23 / 255.0f, 0x50 / 255.0f, 1.0f)));
    _box = attributes.Vec2("box", _box);
    _unitsPerPixel = attributes.Float("unitsPerPixel", _unitsPerPixel);
    _density = attributes.Float("density", _density);
    const auto facing = attributes.String("facing", "camera");
    if (facing != "camera" && facing != "fixed")
        attributes.Fail("facing", "'" + facing + "' is neither camera nor fixed");
    _facing = facing == "camera";
}

void WorldText::SetText(std::string text) {
    // The same text keeps the finished layout.
    if (text == _text) return;
    _text = std::move(text);
    _block.reset();
    Touch();
}

void WorldText::SetStyle(const TextStyle& style) {
    _style = style;
    _block.reset();
    Touch();
}

void WorldText::SetFacing(bool facing) {
    _facing = facing;
    Touch();
}

void WorldText::DrawSprites(SpriteBatch& batch, const WorldSpriteContext& context) {
    if (_drawing == nullptr || _text.empty()) return;
    if (!_block) {
        // Works on a copy, so that the default fonts never show up in what Style() returns.
        TextStyle style = _style;
        if (style.Fonts.empty()) style.Fonts = _drawing->Fonts();
        _block = _drawing->Setter().Layout(_text, style, _box, _density);
    }
    const auto& transform = GetTransform();
    // Only the x scale counts, so the label keeps its proportions. At 0.01 units per pixel and
    // scale 2, a box 160 pixels wide spans 3.2 units.
    const float scale = _unitsPerPixel * transform.LossyScale().x;
    const glm::vec3 right = (_facing ? context.View.Right() : transform.Right()) * scale;
    const glm::vec3 up = (_facing ? context.View.Up() : transform.Up()) * scale;
    // Box pixels count from the top left, y down; the object stands at the middle of the box.
    const glm::vec3 origin = transform.Position() - right * (_box.x * 0.5f) + up * (_box.y * 0.5f);
    // In a 160 by 48 box the point (80, 24) lands exactly on the object's position.
    const auto at = [&](glm::vec2 p) { return origin + right * p.x - up * p.y; };
    const int pageSize = _drawing->Setter().Atlas().PageSize();
    for (const auto& quad : _block->Quads) {
        // The layout gives UVs as fractions of the page, and the batch call gets them in page
        // pixels: 0.25 on a 1024 page is 256.
        const glm::vec2 uvMin = quad.UvMin * static_cast<float>(pageSize);
        const glm::vec2 uvSize = (quad.UvMax - quad.UvMin) * static_cast<float>(pageSize);
        batch.DrawQuad(_drawing->Page(quad.Page), {uvMin.x, uvMin.y, uvSize.x, uvSize.y},
                       {at(quad.Min), at({quad.Max.x, quad.Min.y}), at(quad.Max), at({quad.Min.x, quad.Max.y})},
                       glm::vec4(quad.Color) / 255.0f);
    }
}

}  // namespace plumerin
