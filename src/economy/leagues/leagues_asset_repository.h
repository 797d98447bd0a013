// The leagues' pictures, by league id, and the three looks of a leaderboard row.
#pragma once

#include "board/tiles/tile_color_config.h"
#include "engine/base/record.h"

#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <vector>

namespace plumerin {

struct LeaguesAssetEntry {
    std::string Id;
    // The cup of the header, the chain and the next-league view.
    std::string Icon;
    // The small mark on every leaderboard row.
    std::string IconWithStroke;
    PLUMERIN_RECORD(LeaguesAssetEntry, Id, Icon, IconWithStroke)
};

struct LeaderboardCellStyle {
    std::string Background;
    glm::vec4 BackgroundColor{1.0f};
    std::string RewardBackground;
    glm::vec4 LabelColor{1.0f};
    PLUMERIN_RECORD(LeaderboardCellStyle, Background, BackgroundColor, RewardBackground, LabelColor)
    PLUMERIN_RECORD_CONVERTER(BackgroundColor, HexColorJson)
    PLUMERIN_RECORD_CONVERTER(LabelColor, HexColorJson)
};

struct LeaguesAssetRepository {
    std::vector<LeaguesAssetEntry> Entries;
    // Other players' rows in the list.
    LeaderboardCellStyle NormalCell;
    // The player's row, in the list and in the top three.
    LeaderboardCellStyle CurrentCell;
    // Other players' rows in the top three.
    LeaderboardCellStyle TopCell;
    PLUMERIN_RECORD(LeaguesAssetRepository, Entries, NormalCell, CurrentCell, TopCell)

    // Builds the table; an id listed twice is a fault of the data.
    void Initialize();
    // The entry of a league; an empty entry for an unknown id.
    const LeaguesAssetEntry& operator[](const std::string& id) const;

private:
    std::map<std::string, LeaguesAssetEntry> _table;
};

}  // namespace plumerin
