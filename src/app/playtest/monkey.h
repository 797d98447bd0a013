// The playtest's monkey: seeded random taps, drags, double taps, focus changes and clock jumps, often in the middle
// of an animation, after which the game must still offer the player a way on.
#pragma once

#include "engine/base/random.h"

#include <glm/vec2.hpp>

#include <cstddef>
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
    // Game time passes, in the game's own frames.
    virtual void Advance(double seconds) = 0;
    // Game time passes with the pointer still, in steps as long as the game allows: the wait after an animation,
    // a long press, the time out of focus.
    virtual void Rest(double seconds) = 0;
    // A control can be pressed, or a level takes drags.
    virtual bool OffersWayOn() = 0;
    // How many error lines the game has logged so far.
    virtual std::size_t ErrorLineCount() = 0;
    // Told as each event begins, counted from 1, so that a crash can name the event it happened in.
    virtual void EventStarting(int event) = 0;
};

struct MonkeyReport {
    int Events = 0;
    int Taps = 0;
    int Drags = 0;
    int FocusChanges = 0;
    int ClockJumps = 0;
    // Empty when the game offered a way on throughout and at the end.
    std::string Stuck;
    // Empty unless the game logged an error line.
    std::string Error;
    // The first event after which the game was stuck or had logged an error line, counted from 1; 0 when neither.
    int FailedAt = 0;
};

// Plays `events` random events. Most taps go to a control that can be pressed, so the monkey travels through the
// game's screens instead of tapping the sky; the rest land anywhere. Focus always comes back. It stops at the first
// event after which an error line was logged, and at a dead end: a stretch of a game minute in which nothing could
// be pressed and no level took input, however much was tapped.
MonkeyReport RunMonkey(IMonkeyHost& host, Random& random, int events);

}  // namespace plumerin
