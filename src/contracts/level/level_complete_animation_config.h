// The timings of a won level's celebration, shared by the completion steps, the completed-level window and the
// leagues' next-league view.
#pragma once

#include "engine/base/record.h"

#include <string>

namespace plumerin {

struct LevelCompleteAnimationConfig {
    // Seconds for one turn of the camera's spin around the cleared board.
    float RotateDuration = 6.0f;
    // How long the completion step holds its sequence.
    float AnimationDuration = 1.6f;
    // The template address of the confetti shown at completion.
    std::string ConfettiEffects;
    // Each count-up of the completed-level window.
    float TextAnimDuration = 0.6f;
    // The confetti's life, and the completed-level window's pause before it counts.
    float PanelAnimDuration = 1.2f;
    PLUMERIN_RECORD(LevelCompleteAnimationConfig, RotateDuration, AnimationDuration, ConfettiEffects, TextAnimDuration,
                    PanelAnimDuration)
};

}  // namespace plumerin
