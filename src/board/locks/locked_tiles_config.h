// The blocker view template of each lock kind.
#pragma once

#include "board/records/grid_data.h"
#include "engine/base/record.h"

#include <optional>
#include <string>
#include <vector>

namespace plumerin {

struct LockedTileViewEntry {
    LockedTileType Type = LockedTileType::AdLocked;
    std::string Prefab;
    PLUMERIN_RECORD(LockedTileViewEntry, Type, Prefab)
};

struct LockedTilesConfig {
    std::vector<LockedTileViewEntry> Entries;
    PLUMERIN_RECORD(LockedTilesConfig, Entries)

    // The template of a kind; none when the configuration lacks it.
    std::optional<std::string> PrefabOf(LockedTileType type) const {
        for (const auto& entry : Entries)
            if (entry.Type == type) return entry.Prefab;
        return std::nullopt;
    }
};

}  // namespace plumerin
