// Tuning of the touch gestures, and the timing of the pointer actions they are read from.
#pragma once

#include "engine/base/record.h"

namespace plumerin {

// Every value comes from the asset.
struct CustomInputSettings {
    float maxMoveDistance{};      // pixels a tap or a hold may stray from its press
    float dragThreshold{};        // pixels from the press at which a drag starts
    float swipeThreshold{};       // pixels from drag start to drag end, at least
    float maxSwipeTime{};         // seconds from drag start to drag end, at most
    float defaultHoldDuration{};  // seconds of hold progress
    float swipeAngle{};           // degrees each side of an axis that still count as that axis
    PLUMERIN_RECORD(CustomInputSettings, maxMoveDistance, dragThreshold, swipeThreshold, maxSwipeTime,
                    defaultHoldDuration, swipeAngle)
};

struct InputActionsSettings {
    // The longest press that still ends as a tap.
    float TapTime = 0.2f;
    // The shortest press that ends as a hold.
    float HoldTime = 0.4f;
    PLUMERIN_RECORD(InputActionsSettings, TapTime, HoldTime)
};

}  // namespace plumerin
