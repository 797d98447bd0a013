// The merge-and-clear tuning: the clearing threshold and the timing of the tiles' jumps and flips.
#pragma once

#include "engine/base/record.h"

namespace plumerin {

struct StackMergingConfig {
    // A top group of this many tiles or more clears; also the threshold of the pair choice's tile sums.
    int MinStackSizeToMerge = 10;
    // Two cells are in one column when their x differ by less; also the parabola's tolerance.
    float PositionComparisonTolerance = 0.1f;
    float JumpHeight = 4.0f;
    float JumpDuration = 0.5f;
    float JumpDelay = 0.05f;
    // Path points of a jump are taken while their index is below this; point i lies at i / JumpTrajectoryPosition.
    float JumpTrajectorySamplePosition = 10.0f;
    float JumpTrajectoryPosition = 9.0f;
    float RotateDuration = 0.5f;
    float RotateDelay = 0.05f;
    float MergeSoundPitchAddAmount = 0.2f;
    PLUMERIN_RECORD(StackMergingConfig, MinStackSizeToMerge, PositionComparisonTolerance, JumpHeight, JumpDuration,
                    JumpDelay, JumpTrajectorySamplePosition, JumpTrajectoryPosition, RotateDuration, RotateDelay,
                    MergeSoundPitchAddAmount)
};

}  // namespace plumerin
