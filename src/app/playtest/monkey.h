// The playtest's monkey: seeded random taps, drags, double taps, focus changes and clock jumps, often in the middle
// of an animation, after which the game must still offer the player a way on.
#pragma once

#include "engine/base/random.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace plumerin {

// What the monkey may do to the game, and what it reads back; the playtest driver provides it.
class IMonkeyHost {
public:
    virtual ~IMonkeyHost() = default;
    virtual glm::vec2 ScreenSize() const = 0;
    // The middles of the controls that can be pressed now.
    virtual std::vector<glm::vec2> PressableCenters() = 0;
    virtual void PointerDown(glm::vec2 position) = 0;
    virtual void PointerMove(glm::vec2 position) = 0;
    virtual void PointerUp(glm::vec2 position) = 0;
    virtual void Focus(bool focused) = 0;
    // The wall clock jumps, forwards or back.
    virtual void JumpClock(double seconds) = 0;
    virtual void Advance(double seconds) = 0;
    // A control can be pressed, or a level takes drags.
    virtual bool OffersWayOn() = 0;
};

struct MonkeyReport {
    int Events = 0;
    int Taps = 0;
    int Drags = 0;
    int FocusChanges = 0;
    int ClockJumps = 0;
    // Empty when the game offered a way on at the end.
    std::string Stuck;
};

// Plays `events` random events. Most taps go to a control that can be pressed, so the monkey travels through the
// game's screens instead of tapping the sky; the rest land anywhere. Focus always comes back.
MonkeyReport RunMonkey(IMonkeyHost& host, Random& random, int events);

}  // namespace plumerin
