// The player's level, as every feature that unlocks by level reads it.
#pragma once

#include "engine/base/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

// One entry of the level sequence: the level's name and the name of its grid.
struct LevelConfig {
    std::string LevelID;
    std::string GridDataConfigName;
    bool operator==(const LevelConfig&) const = default;
    PLUMERIN_RECORD(LevelConfig, LevelID, GridDataConfigName)
};

// How often one grid has been played.
struct LevelPlayInfo {
    std::string GridID;
    std::int32_t PlayCount = 0;
    PLUMERIN_RECORD(LevelPlayInfo, GridID, PlayCount)
};

struct SavedLevelProgressInfo {
    // The level to play, counted from 1; also the level number the player sees.
    std::int32_t currentLevelIndex = 1;
    // None until the index is first resolved against the level sequence.
    std::optional<LevelConfig> currentLevelConfig;
    // Every grid ever played, in the order first played.
    std::vector<LevelPlayInfo> LevelPlayInfos;
    PLUMERIN_RECORD(SavedLevelProgressInfo, currentLevelIndex, currentLevelConfig, LevelPlayInfos)
};

class ILevelDataHandler {
public:
    virtual ~ILevelDataHandler() = default;
    // None until the saved record has been loaded.
    virtual const SavedLevelProgressInfo* SavedInfo() const = 0;
};

// A stage of the player's activity: from so many levels completed in a day on, the grade it gives.
struct UserActivityStatusStageInfo {
    int BaseLevelCount = 0;
    int ActivityGrade = 0;
    PLUMERIN_RECORD(UserActivityStatusStageInfo, BaseLevelCount, ActivityGrade)
};

// Switches of level play read from the remote configuration under "GeneralGameConfig"; each reader loads it when
// it needs it.
struct GeneralGameConfig {
    bool HardcodedTutorialForFirstLevel = false;
    bool SkipLevelForAdsEnabled = false;
    int SkipLevelForAdsAvailableAfterLevel = 0;
    std::vector<UserActivityStatusStageInfo> UserActivityStatusStageInfos;
    PLUMERIN_RECORD(GeneralGameConfig, HardcodedTutorialForFirstLevel, SkipLevelForAdsEnabled,
                    SkipLevelForAdsAvailableAfterLevel, UserActivityStatusStageInfos)
};

}  // namespace plumerin
