// Restarting a level: every restart costs a life, and the count of restarts of one level in a row is kept.
#pragma once

namespace plumerin {

class ILevelRestartController {
public:
    virtual ~ILevelRestartController() = default;
    // Takes a life, counts the restart, then restarts the level when a life is left or goes home without one.
    // Returns whether a life was left.
    virtual bool TryToRestart() = 0;
    // Takes a life when one is left, then leaves the level with its progress dropped.
    virtual void RestartAndReturnHome() = 0;
    virtual int GetRestartCountForCurrentLevel() const = 0;
    virtual void ResetRestartData() = 0;
};

}  // namespace plumerin
