#include "engine/assets/interface_resources.h"

#include "engine/assets/image.h"

#include <cstddef>
#include <cstring>

namespace plumerin {
namespace {

constexpr std::string_view GameFont = "Fonts/Quicksand-Bold.ttf";
constexpr std::string_view FallbackFont = "Fonts/DejaVuSans-Bold.ttf";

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

void InterfaceResources::Draw(const UiDrawList& list, SpriteBatch& batch) {
    if (!_renderer) {
        _renderer.emplace();
        std::vector<Texture> pages;
        for (const auto& page : _atlas.Pages()) {
            auto bitmap = LoadImage(*_assets, page.Asset);
            if (!bitmap.Ok()) throw std::runtime_error(bitmap.Error());
            pages.push_back(Texture::FromRgba8(bitmap.Value().Pixels, bitmap.Value().Size, {true, true}));
        }
        _renderer->SetSpritePages(std::move(pages));
    }
    _renderer->SyncGlyphPages(_typesetter.Atlas());
    _renderer->Submit(list, batch);
}

}  // namespace plumerin
