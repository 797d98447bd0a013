// A label standing in the world, such as the price on a locked cell: it faces the camera or lies as placed.
#pragma once

#include "engine/gui/text/text_style.h"
#include "engine/gui/text_drawing.h"
#include "engine/render/world_sprites.h"
#include "engine/scene/component_registry.h"

#include <optional>
#include <string>

namespace plumerin {

class WorldText : public WorldSprites {
public:
    void Construct(TextDrawing& drawing) { _drawing = &drawing; }
    // text size (design pixels) color outline outlineColor box="w h" (design pixels) unitsPerPixel
    // facing="camera|fixed" density (pixels the glyphs are drawn at per design pixel)
    void Load(const TemplateAttributes& attributes);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    // Facing turns the label to the camera; fixed lays it in the object's x-y plane.
    void SetFacing(bool facing);

    void DrawSprites(SpriteBatch& batch, const WorldSpriteContext& context) override;

private:
    TextDrawing* _drawing = nullptr;
    std::string _text;
    TextStyle _style;
    glm::vec2 _box{160.0f, 48.0f};
    float _unitsPerPixel = 0.01f;
    float _density = 2.0f;
    bool _facing = true;
    std::optional<TextBlock> _block;
};

}  // namespace plumerin
