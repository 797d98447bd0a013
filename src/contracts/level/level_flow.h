// The life of a level as signals: every start, end, pause, restart and return home goes through one controller.
#pragma once

#include "engine/di/signal_bus.h"

namespace plumerin {

struct LoadLevelSignal : Signal {};
struct ActivateLevelSignal : Signal {};
struct PlayLevelSignal : Signal {};
struct PlayFirstLevelSignal : Signal {};
struct ReturnHomeSignal : Signal {};
struct ExitLevelSignal : Signal {};
struct LevelReadySignal : Signal {};
struct LevelStartedSignal : Signal {};
struct LevelFailingSignal : Signal {};
struct LevelFailedSignal : Signal {};
struct ReviveLevelAndPlaySignal : Signal {};

// A level end: won, or skipped for a rewarded ad.
struct LevelCompletingSignal : Signal {
    bool LevelSkipped = false;
};
// Copied from the `LevelCompletingSignal` of the same level end.
struct LevelCompletedSignal : Signal {
    bool LevelSkipped = false;
};

struct LevelPausingSignal : Signal {};
struct LevelPausedSignal : Signal {};
struct LevelResumingSignal : Signal {};
struct LevelResumedSignal : Signal {};
struct LevelRestartingSignal : Signal {};
struct LevelRestartedSignal : Signal {};
struct RestartLevelWithoutFailedWindowSignal : Signal {};
struct LevelExitWithResetProgressSignal : Signal {};
// A restart was asked with no life left; declared with the inventory, which owns the lives.
struct ReturnHomeWithoutLivesSignal : Signal {};

// Each operation fires one signal; its bound runs start inside the call and go on there until their first wait.
class ILevelFlowController {
public:
    virtual ~ILevelFlowController() = default;
    virtual void FirePlayLevelSignal() = 0;
    virtual void FireReturnHomeSignal() = 0;
    virtual void FireExitLevelSignal() = 0;
    virtual void FireLevelReadySignal() = 0;
    virtual void FireLevelStartedSignal() = 0;
    virtual void FireLevelFailingSignal() = 0;
    virtual void FireReviveLevelAndPlaySignal() = 0;
    virtual void FireLevelFailedSignal() = 0;
    // `LevelCompletingSignal` with `LevelSkipped` false.
    virtual void FireLevelCompletingSignal() = 0;
    // `LevelCompletingSignal` with `LevelSkipped` true.
    virtual void FireLevelSkippedSignal() = 0;
    virtual void FireLevelCompletedSignal(bool levelSkipped) = 0;
    virtual void FireLevelPausingSignal() = 0;
    virtual void FireLevelPausedSignal() = 0;
    virtual void FireLevelResumingSignal() = 0;
    virtual void FireLevelResumedSignal() = 0;
    virtual void FireLevelRestartingSignal() = 0;
    virtual void FireLevelRestartedSignal() = 0;
    virtual void FireReturnHomeWithoutLivesSignal() = 0;
    virtual void FireLevelExitWithResetProgressSignal() = 0;
};

}  // namespace plumerin
