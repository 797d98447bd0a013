// The blocker view template of each lock kind, and the timing of cars and gems.
#pragma once

#include "board/records/grid_data.h"
#include "engine/base/record.h"
#include "ui/cameras/camera_settings.h"

#include <glm/vec3.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

struct LockedTilesConfig {
    struct Data {
        LockedTileType Type = LockedTileType::AdLocked;
        // Address of the template that carries the kind's view.
        std::string Prefab;
        PLUMERIN_RECORD(Data, Type, Prefab)
    };

    std::vector<Data> List;
    // Seconds of every car drive, whatever its length.
    float CarMovementSpeed = 0.7f;
    // How far past the last cell of its lane a car drives before it vanishes, in world units.
    float CarOutOfBoardOffset = 2.5f;
    float CarDisappearDuration = 0.3f;
    std::string CarDisappearanceEffectPrefab;
    float GemFlyDuration = 0.4f;
    // Above the cell's centre, where a dropped gem lands.
    glm::vec3 GemFlyToPositionOffset{0.0f, 0.5f, 0.0f};
    float GemScaleOutDuration = 0.2f;
    PLUMERIN_RECORD(LockedTilesConfig, List, CarMovementSpeed, CarOutOfBoardOffset, CarDisappearDuration,
                    CarDisappearanceEffectPrefab, GemFlyDuration, GemFlyToPositionOffset, GemScaleOutDuration)
    PLUMERIN_RECORD_CONVERTER(GemFlyToPositionOffset, Vector3Json)

    // Builds the table from the list. Throws std::invalid_argument naming the fault: a kind listed twice or
    // missing, a template without an address, or a timing that is not a positive finite number (a level with a
    // kind that has no view cannot be built, so the settings are refused whole at load).
    void Initialize();
    // The template of a kind; none before Initialize or for a kind the table lacks.
    std::optional<std::string> PrefabOf(LockedTileType type) const;

private:
    std::map<LockedTileType, Data> _table;
};

}  // namespace plumerin
