/*
 * Converts each atlas sprite once, at construction, into the form the interface draws with;
 * FindSprite then only looks names up. The atlas is not kept, so later changes to it do not show
 * here.
 */
#include "engine/assets/atlas_sprite_source.h"

namespace plumerin {

AtlasSpriteSource::AtlasSpriteSource(const Atlas& atlas) {
    // Guards the divisions below against a zero or negative scale.
    const float scale = atlas.Scale() > 0 ? atlas.Scale() : 1.0f;
    for (const auto& [name, sprite] : atlas.Sprites()) {
        // Throws std::out_of_range for a bad page index, possible in an atlas filled through
        // AddSprite, which does not check it.
        const auto& page = atlas.Pages().at(static_cast<std::size_t>(sprite.Page));
        const auto width = static_cast<float>(page.Width);
        const auto height = static_cast<float>(page.Height);
        UiSprite ui;
        ui.Texture = {UiTextureKind::Sprites, sprite.Page};
        ui.Uv = {static_cast<float>(sprite.Rect.X) / width, static_cast<float>(sprite.Rect.Y) / height,
                 static_cast<float>(sprite.Rect.Width) / width, static_cast<float>(sprite.Rect.Height) / height};
        ui.Size = {sprite.DesignWidth, sprite.DesignHeight};
        // Borders go from atlas pixels to design pixels: 24 at a scale of 2 becomes 12.
        ui.Border = {static_cast<float>(sprite.Slice.Left) / scale, static_cast<float>(sprite.Slice.Top) / scale,
                     static_cast<float>(sprite.Slice.Right) / scale, static_cast<float>(sprite.Slice.Bottom) / scale};
        _sprites.emplace(name, ui);
    }
}

const UiSprite* AtlasSpriteSource::FindSprite(std::string_view name) const {
    const auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

}  // namespace plumerin
