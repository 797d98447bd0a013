/*
 * Reads atlas descriptions from JSON and writes them back. Atlas::FromJson collects the pages
 * first, then checks each sprite against them, and reports the first problem as an error value
 * that names the description. In memory a page name carries the folder of the description; ToJson
 * strips that folder again. LoadAtlas adds the steps that need the store: it resolves the name,
 * reads the text, and confirms that the page images exist.
 */
#include "engine/assets/atlas.h"

#include <nlohmann/json.hpp>

namespace plumerin {
namespace {

using nlohmann::json;

// Keeps the trailing slash, so the result can go straight in front of a file name: "UI/atlas.json"
// gives "UI/", and a name without a slash gives an empty string.
std::string FolderOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

AssetError Fault(std::string_view source, const std::string& what) {
    return {"atlas '" + std::string(source) + "': " + what};
}

// Checks a sprite against its page, so that a stale or hand-edited description fails here and not on screen.
std::string SpriteFault(const AtlasSprite& sprite, const std::vector<AtlasPage>& pages) {
    if (sprite.Page < 0 || static_cast<std::size_t>(sprite.Page) >= pages.size())
        return "has no page " + std::to_string(sprite.Page);
    const auto& page = pages[static_cast<std::size_t>(sprite.Page)];
    const auto& r = sprite.Rect;
    // The far edges are exclusive: on a page 1024 wide, a sprite at X 1000 may be 24 wide but not
    // 25. Empty rectangles are refused as well.
    if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.X + r.Width > page.Width ||
        r.Y + r.Height > page.Height) {
        return "lies outside its page";
    }
    const auto& s = sprite.Slice;
    // Opposite borders may meet but not overlap: in a rectangle 20 wide, 12 and 8 pass while 12
    // and 9 fail.
    if (s.Left < 0 || s.Top < 0 || s.Right < 0 || s.Bottom < 0 || s.Left + s.Right > r.Width ||
        s.Top + s.Bottom > r.Height) {
        return "has slice borders wider than itself";
    }
    // An empty string means the sprite passed; FromJson tests for exactly that.
    return {};
}

// A missing key or a wrong type throws here, and FromJson turns the exception into an error. Only
// "slice" is optional, with four zeros as its default.
AtlasSprite SpriteFromJson(const json& item) {
    const auto rect = item.at("rect").get<std::vector<int>>();
    const auto size = item.at("size").get<std::vector<float>>();
    const auto slice = item.value("slice", std::vector<int>{0, 0, 0, 0});
    // Must come before the indexing below, which does no bounds check of its own.
    if (rect.size() != 4 || size.size() != 2 || slice.size() != 4)
        throw std::invalid_argument("bad rect, size or slice");
    return {item.at("page").get<int>(),
            {rect[0], rect[1], rect[2], rect[3]},
            size[0],
            size[1],
            {slice[0], slice[1], slice[2], slice[3]}};
}

}  // namespace

AssetResult<Atlas> Atlas::FromJson(std::string_view text, std::string_view source) {
    Atlas atlas;
    try {
        const auto root = json::parse(text);
        atlas._scale = root.at("scale").get<float>();
        // Pages have to be complete before the sprites are read, because SpriteFault looks up each
        // sprite's page in this list.
        for (const auto& page : root.at("pages")) {
            // A missing half page stays an empty string without the folder in front, since an
            // empty name is how the other code knows there is none.
            const auto half = page.value("half", std::string());
            atlas._pages.push_back({FolderOf(source) + page.at("file").get<std::string>(), page.at("width").get<int>(),
                                    page.at("height").get<int>(), half.empty() ? half : FolderOf(source) + half});
        }
        for (const auto& item : root.at("sprites")) {
            const auto name = item.at("name").get<std::string>();
            const auto sprite = SpriteFromJson(item);
            if (const auto fault = SpriteFault(sprite, atlas._pages); !fault.empty()) {
                return Fault(source, "sprite '" + name + "' " + fault);
            }
            // When a name occurs twice, the later sprite replaces the earlier one.
            atlas._sprites.insert_or_assign(name, sprite);
        }
    } catch (const std::exception& error) {
        // Catches parse errors, missing keys and the exception from SpriteFromJson alike.
        return Fault(source, error.what());
    }
    return atlas;
}

std::string Atlas::ToJson(std::string_view source) const {
    json pages = json::array();
    const auto folder = FolderOf(source);
    // Sprites refer to pages by index, so the pages must be written in their stored order.
    for (const auto& page : _pages) {
        const auto relative = [&](const std::string& asset) {
            // With "UI/atlas.json" as the source, "UI/atlas_0.png" is written as "atlas_0.png".
            return asset.starts_with(folder) ? asset.substr(folder.size()) : asset;
        };
        json item{{"file", relative(page.Asset)}, {"width", page.Width}, {"height", page.Height}};
        if (!page.HalfAsset.empty()) item["half"] = relative(page.HalfAsset);
        pages.push_back(std::move(item));
    }
    json sprites = json::array();
    // The map is sorted by name, so the order in which sprites were added does not affect the
    // output.
    for (const auto& [name, sprite] : _sprites) {
        const auto& r = sprite.Rect;
        json item{{"name", name},
                  {"page", sprite.Page},
                  {"rect", {r.X, r.Y, r.Width, r.Height}},
                  {"size", {sprite.DesignWidth, sprite.DesignHeight}}};
        const auto& s = sprite.Slice;
        // Left out when all borders are zero, which FromJson reads back as the same zeros.
        if (!s.IsEmpty()) item["slice"] = {s.Left, s.Top, s.Right, s.Bottom};
        sprites.push_back(std::move(item));
    }
    return json{{"scale", _scale}, {"pages", pages}, {"sprites", sprites}}.dump(1);
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer leads into the map, so it must not outlive the entry.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

AssetResult<Atlas> LoadAtlas(const AssetStore& store, std::string_view name) {
    auto resolved = store.Resolve(name);
    if (!resolved) return AssetError{resolved.Error()};
    auto text = store.ReadText(resolved.Value());
    if (!text) return AssetError{text.Error()};
    // The resolved name is the source here, so page names are placed in the folder where the
    // description was actually found.
    auto atlas = Atlas::FromJson(text.Value(), resolved.Value());
    if (!atlas) return atlas;
    for (const auto& page : atlas.Value().Pages()) {
        // An empty name is skipped because a half page is optional.
        for (const auto& asset : {page.Asset, page.HalfAsset}) {
            if (!asset.empty() && !store.Exists(asset))
                return Fault(resolved.Value(), "page '" + asset + "' is missing");
        }
    }
    return atlas;
}

}  // namespace plumerin
