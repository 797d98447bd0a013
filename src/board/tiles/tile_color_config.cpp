/*
 * Looks tile colours up by id and converts them to and from hex text. Colours are held as floats
 * from 0 to 1 and written as two hex digits per channel, so a colour read back may differ by a
 * rounding step. Lookups go through the basic list first and then the additive one.
 */
#include "board/tiles/tile_color_config.h"

#include "engine/base/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace plumerin {
namespace {

std::vector<int> IdsOf(const std::vector<ColorItem>& items) {
    std::vector<int> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(item.ColorID);
    return ids;
}

// Out-of-range values are clamped, then rounded to the nearest step: 0.5 gives 127.5, which
// becomes 128.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void HexColorJson::Write(JsonWriter& writer, const glm::vec4& color) {
    auto text = Format("#{0:X2}{1:X2}{2:X2}", Channel(color.r), Channel(color.g), Channel(color.b));
    // Alpha is left out when it rounds to 255, which Read takes as fully opaque; 0.999 is dropped
    // too.
    if (Channel(color.a) != 255) text += Format("{0:X2}", Channel(color.a));
    writer.String(text);
}

void HexColorJson::Read(const JsonReader& reader, glm::vec4& color) {
    const auto text = reader.String();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!shaped) reader.Fail("'" + text + "' is not a colour like #RRGGBB or #RRGGBBAA");
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    // "#FF8000" gives 1.0, 128/255 (about 0.502), 0.0 and alpha 1.0.
    color = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

std::vector<ColorItem> TileColorConfig::AllColors() const {
    auto all = BasicColors;
    all.insert(all.end(), AdditiveColors.begin(), AdditiveColors.end());
    return all;
}

std::optional<glm::vec4> TileColorConfig::FindColorById(int id) const {
    // The first match wins, so an id present in both lists gets its basic colour.
    for (const auto* list : {&BasicColors, &AdditiveColors})
        for (const auto& item : *list)
            if (item.ColorID == id) return item.ColorValue;
    return std::nullopt;
}

glm::vec4 TileColorConfig::GetColorById(int id) const {
    const auto color = FindColorById(id);
    if (!color) throw std::out_of_range(Format("TileColorConfig has no colour with id {0}", id));
    return *color;
}

std::vector<int> TileColorConfig::BasicColorIds() const { return IdsOf(BasicColors); }

std::vector<int> TileColorConfig::AdditiveColorIds() const { return IdsOf(AdditiveColors); }

}  // namespace plumerin
