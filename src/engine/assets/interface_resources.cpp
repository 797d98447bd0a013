#include "engine/assets/interface_resources.h"

#include "engine/assets/image.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <future>
#include <stdexcept>

namespace plumerin {
namespace {

constexpr std::string_view GameFont = "Fonts/Quicksand-Bold.ttf";
constexpr std::string_view FallbackFont = "Fonts/DejaVuSans-Bold.ttf";

// A page as it goes to the graphics side: decoded, and halved where the upload asks for it.
struct PreparedPage {
    Bitmap Pixels;
    bool Premultiplied = false;
};

Bitmap DecodePage(const AssetStore& assets, const std::string& name) {
    auto bitmap = LoadImage(assets, name);
    if (!bitmap.Ok()) throw std::runtime_error(bitmap.Error());
    return std::move(bitmap).Value();
}

// The cooked half page where there is one, else the page halved here.
PreparedPage PreparePage(const AssetStore& assets, const AtlasPage& page, SpritePageUpload upload) {
    if (!upload.Halved) return {DecodePage(assets, page.Asset), false};
    if (!page.HalfAsset.empty()) return {DecodePage(assets, page.HalfAsset), true};
    return {HalfSizePremultiplied(DecodePage(assets, page.Asset)), true};
}

Texture PageTexture(const PreparedPage& page, SpritePageUpload upload) {
    return Texture::FromRgba8(page.Pixels.Pixels, page.Pixels.Size,
                              {.Mipmaps = upload.Mipmaps, .Premultiply = !page.Premultiplied});
}

Result<FontId> AddFont(Typesetter& typesetter, const AssetStore& assets, std::string_view name) {
    auto bytes = assets.ReadBytes(name);
    if (!bytes.Ok()) return Failure{bytes.Error()};
    std::vector<std::byte> font(bytes.Value().size());
    std::memcpy(font.data(), bytes.Value().data(), font.size());
    try {
        return typesetter.AddFont(std::string(name), std::move(font));
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

}  // namespace

SpritePageUpload SpritePageUpload::For(float atlasPixelsPerPixel) {
    // Past this much shrinking a bilinear sample skips texels.
    constexpr float MostShrinking = 1.5f;
    SpritePageUpload upload;
    upload.Halved = atlasPixelsPerPixel > MostShrinking;
    upload.Mipmaps = atlasPixelsPerPixel / (upload.Halved ? 2.0f : 1.0f) > MostShrinking;
    return upload;
}

InterfaceResources::InterfaceResources(std::shared_ptr<const AssetStore> assets, Atlas atlas)
    : _assets(std::move(assets)), _atlas(std::move(atlas)), _sprites(_atlas), _layout(_typesetter) {}

Result<std::unique_ptr<InterfaceResources>> InterfaceResources::Load(std::shared_ptr<const AssetStore> assets) {
    auto atlas = LoadAtlas(*assets, "UI/atlas.json");
    if (!atlas.Ok()) return Failure{atlas.Error()};
    std::unique_ptr<InterfaceResources> resources(new InterfaceResources(assets, std::move(atlas).Value()));
    const auto game = AddFont(resources->_typesetter, *assets, GameFont);
    if (!game.Ok()) return Failure{game.Error()};
    const auto fallback = AddFont(resources->_typesetter, *assets, FallbackFont);
    if (!fallback.Ok()) return Failure{fallback.Error()};
    resources->_defaultFonts = {game.Value(), fallback.Value()};
    resources->_layout.AddFamily("Quicksand Bold", resources->_defaultFonts);
    return resources;
}

UiServices InterfaceResources::Services(std::function<void(std::string_view)> playSound) {
    return {&_sprites, &_layout, std::move(playSound)};
}

// The pages are cooked at the atlas's scale, twice the design size. A screen that shows a design pixel with one
// physical pixel can show only half of a page's detail, so it gets the page halved once on the CPU: a quarter of
// the memory of the full page and a third of what a mip chain adds, and the picture the first mip level gives. A
// sharper screen gets the whole page; the choice is made again when the window's scale crosses over.
void InterfaceResources::Draw(const UiDrawList& list, SpriteBatch& batch) {
    if (!_renderer) _renderer.emplace();
    const float atlasScale = _atlas.Scale() > 0 ? _atlas.Scale() : 1.0f;
    const auto upload = SpritePageUpload::For(atlasScale / std::max(list.PixelScale, 0.01f));
    if (_pageUpload != upload) {
        // The pages decode side by side, since the first frame waits for all of them; GL takes them in order here.
        std::vector<std::future<PreparedPage>> prepared;
        for (const auto& page : _atlas.Pages())
            prepared.push_back(std::async(std::launch::async, PreparePage, std::cref(*_assets), page, upload));
        std::vector<Texture> pages;
        for (auto& page : prepared) pages.push_back(PageTexture(page.get(), upload));
        _renderer->SetSpritePages(std::move(pages));
        _pageUpload = upload;
    }
    _renderer->SyncGlyphPages(_typesetter.Atlas());
    _renderer->Submit(list, batch);
}

}  // namespace plumerin
