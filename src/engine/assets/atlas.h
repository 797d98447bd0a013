// Atlas descriptions: where each cooked picture sits on which page, its size in design pixels and its 9-slice.
#pragma once

#include "engine/assets/asset_result.h"
#include "engine/assets/asset_store.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

struct AtlasRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const AtlasRect&) const = default;
};

// Widths of the fixed edges of a 9-slice, in atlas pixels; all zero when the picture only scales.
struct SliceBorders {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    bool operator==(const SliceBorders&) const = default;
};

struct AtlasSprite {
    int Page = 0;
    // In atlas pixels, without the padding around it.
    AtlasRect Rect;
    // The size it is drawn at in the 540 x 960 design.
    float DesignWidth = 0;
    float DesignHeight = 0;
    SliceBorders Slice;
    bool operator==(const AtlasSprite&) const = default;
};

struct AtlasPage {
    // The page's asset name, beside the description (such as "UI/atlas_0.png").
    std::string Asset;
    int Width = 0;
    int Height = 0;
    // The page halved with `HalfSizePremultiplied` (premultiplied pixels) beside it; empty when none was cooked.
    std::string HalfAsset;
    bool operator==(const AtlasPage&) const = default;
};

class Atlas {
public:
    // `source` names the description in errors and places page names beside it.
    static AssetResult<Atlas> FromJson(std::string_view text, std::string_view source);
    // Page names are written relative to the folder of `source`.
    std::string ToJson(std::string_view source) const;

    // Atlas pixels per design pixel.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    const std::vector<AtlasPage>& Pages() const { return _pages; }
    const std::map<std::string, AtlasSprite, std::less<>>& Sprites() const { return _sprites; }
    // Null when the atlas has no such sprite.
    const AtlasSprite* Find(std::string_view name) const;

    void AddPage(AtlasPage page) { _pages.push_back(std::move(page)); }
    void AddSprite(std::string name, AtlasSprite sprite) { _sprites.insert_or_assign(std::move(name), sprite); }

private:
    float _scale = 1;
    std::vector<AtlasPage> _pages;
    std::map<std::string, AtlasSprite, std::less<>> _sprites;
};

AssetResult<Atlas> LoadAtlas(const AssetStore& store, std::string_view name);

}  // namespace plumerin
