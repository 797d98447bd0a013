// What the interface draws with: the sprite atlas, the fonts and their typesetter, read from the packed assets.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_sprite_source.h"
#include "engine/base/result.h"
#include "engine/gui/text/typesetter.h"
#include "engine/gui/typesetter_layout.h"
#include "engine/gui/ui_renderer.h"

#include <functional>
#include <memory>
#include <optional>

namespace plumerin {

// How the sprite pages go to the graphics side for a screen that shows `atlasPixelsPerPixel` page pixels in one
// of its own: halved where it cannot show their full detail, with a mip chain where even that is shrunk.
struct SpritePageUpload {
    bool Halved = false;
    bool Mipmaps = false;

    static SpritePageUpload For(float atlasPixelsPerPixel);
    bool operator==(const SpritePageUpload&) const = default;
};

class InterfaceResources {
public:
    // Reads "UI/atlas" and the fonts; the textures are made at the first draw, so this works without a GL context.
    static Result<std::unique_ptr<InterfaceResources>> Load(std::shared_ptr<const AssetStore> assets);
    InterfaceResources(const InterfaceResources&) = delete;
    InterfaceResources& operator=(const InterfaceResources&) = delete;

    UiServices Services(std::function<void(std::string_view)> playSound);
    Typesetter& Text() { return _typesetter; }
    // The game font with its fallback, for labels that name no font of their own.
    const std::vector<FontId>& DefaultFonts() const { return _defaultFonts; }
    const UiSpriteSource& Sprites() const { return _sprites; }
    // Uploads what is missing or changed, then adds the list to the batch.
    void Draw(const UiDrawList& list, SpriteBatch& batch);

private:
    InterfaceResources(std::shared_ptr<const AssetStore> assets, Atlas atlas);

    std::shared_ptr<const AssetStore> _assets;
    Atlas _atlas;
    AtlasSpriteSource _sprites;
    Typesetter _typesetter;
    TypesetterLayout _layout;
    std::optional<UiRenderer> _renderer;
    std::optional<SpritePageUpload> _pageUpload;
    std::vector<FontId> _defaultFonts;
};

}  // namespace plumerin
