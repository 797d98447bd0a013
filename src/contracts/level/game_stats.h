// The level's statistics as the board sees them: how many piles were placed and which hand is dealt.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/record.h"

#include <cstdint>

namespace plumerin {

// Saved by level play; the hand counts its draws in it and the hand generator reads the moves.
struct GameStats {
    std::int32_t MoveCount = 0;
    // The number of the hand now dealt; the first hand of a level is 1.
    std::int32_t DrawCount = 1;
    TimeSpan LevelPlayTime;
    PLUMERIN_RECORD(GameStats, MoveCount, DrawCount, LevelPlayTime)
};

class IGameStatsProvider {
public:
    virtual ~IGameStatsProvider() = default;
    // Read and changed in place.
    virtual GameStats& Stats() = 0;
};

}  // namespace plumerin
