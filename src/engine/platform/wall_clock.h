// The wall clock, the one seam through which the date and time of day enter the game.
#pragma once

#include "engine/base/date_time.h"

#include <functional>

namespace plumerin {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Universal time.
    virtual DateTime UtcNow() const = 0;
};

// The device's clock.
class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

// A clock that starts at a given moment and then runs with game time; scripts can move it forwards or back.
class GameTimeWallClock final : public WallClock {
public:
    // `gameSeconds` reads the game time that has passed since the start.
    GameTimeWallClock(DateTime start, std::function<double()> gameSeconds)
        : _start(start), _gameSeconds(std::move(gameSeconds)) {}
    DateTime UtcNow() const override { return _start + _jumps + TimeSpan::FromSeconds(_gameSeconds()); }
    void Jump(TimeSpan by) { _jumps = _jumps + by; }

private:
    DateTime _start;
    std::function<double()> _gameSeconds;
    TimeSpan _jumps;
};

}  // namespace plumerin
