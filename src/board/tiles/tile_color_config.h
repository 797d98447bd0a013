// The tile colours by id: the basic colours every hand draws from and the additive ones (white, black, ...).
#pragma once

#include "engine/base/record.h"

#include <glm/vec4.hpp>

#include <optional>
#include <vector>

namespace plumerin {

// "#RRGGBB" or "#RRGGBBAA" in files.
struct HexColorJson {
    static void Write(JsonWriter& writer, const glm::vec4& color);
    static void Read(const JsonReader& reader, glm::vec4& color);
};

struct ColorItem {
    int ColorID = 0;
    glm::vec4 ColorValue{1.0f};
    PLUMERIN_RECORD(ColorItem, ColorID, ColorValue)
    PLUMERIN_RECORD_CONVERTER(ColorValue, HexColorJson)
};

struct TileColorConfig {
    std::vector<ColorItem> BasicColors;
    std::vector<ColorItem> AdditiveColors;
    int WhiteColorID = 0;
    int BlackColorID = 0;
    PLUMERIN_RECORD(TileColorConfig, BasicColors, AdditiveColors, WhiteColorID, BlackColorID)

    // The basic colours, then the additive ones.
    std::vector<ColorItem> AllColors() const;
    std::optional<glm::vec4> FindColorById(int id) const;
    // Throws std::out_of_range naming the id: a tile of an unknown colour cannot be drawn.
    glm::vec4 GetColorById(int id) const;
    bool IsKnownColor(int id) const { return FindColorById(id).has_value(); }
    int GetBasicColorsAmount() const { return static_cast<int>(BasicColors.size()); }
    std::vector<int> BasicColorIds() const;
    std::vector<int> AdditiveColorIds() const;
};

}  // namespace plumerin
