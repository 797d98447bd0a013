/*
 * Drives RunMonkey against a scripted screen and checks both the report it returns and the calls
 * it makes on the way. The screen holds a budget of presses; once that is spent it offers no
 * centre to press, which is how a run gets stuck here. Pointer, clock and wait calls leave their
 * trace in public counters, which the tests hold against the report. Each run is seeded, so the
 * bounds on counts and times are checked against a repeatable sequence of events.
 */
#include "app/playtest/monkey.h"

#include <gtest/gtest.h>

#include <string>

namespace plumerin {
namespace {

// A screen with one button in its middle; pressing it a given number of times leaves nothing to press (a game
// that got stuck), and every pointer and focus change is written down.
class FakeScreen final : public IMonkeyHost {
public:
    explicit FakeScreen(int pressesUntilStuck) : _pressesLeft(pressesUntilStuck) {}

    glm::vec2 ScreenSize() const override { return {540, 960}; }
    std::vector<glm::vec2> PressableCenters() override {
        if (_pressesLeft <= 0) return {};
        return {{270, 480}};
    }
    void PointerDown(glm::vec2 position) override {
        EXPECT_FALSE(_down) << "a second pointer went down before the first came up";
        _down = true;
        Inside(position);
        _downAt = position;
    }
    void PointerMove(glm::vec2 position) override {
        EXPECT_TRUE(_down);
        Inside(position);
    }
    void PointerUp(glm::vec2 position) override {
        EXPECT_TRUE(_down);
        _down = false;
        // A press counts when the pointer comes up exactly where it went down, on the button's
        // centre; a drag that starts or ends elsewhere uses up nothing.
        if (position == glm::vec2(270, 480) && _downAt == position) --_pressesLeft;
    }
    void Focus(bool focused) override { focusedAtEnd = focused; }
    // Counts jumps, not their length: a jump of zero seconds adds nothing.
    void JumpClock(double seconds) override { jumped += seconds != 0; }
    void Advance(double seconds) override {
        EXPECT_GE(seconds, 0);
        time += seconds;
    }
    void Rest(double seconds) override {
        EXPECT_GE(seconds, 0);
        time += seconds;
        // Rested time is added to both counters, so time - rested is what Advance alone
        // contributed.
        rested += seconds;
    }
    // Derived from PressableCenters, so the two answers cannot disagree about a dead end.
    bool OffersWayOn() override { return !PressableCenters().empty(); }
    // The count stays at 1 once reached: with errorAtEvent 37 it is 0 through event 36 and 1 from
    // event 37 on.
    std::size_t ErrorLineCount() override { return errorAtEvent > 0 && event >= errorAtEvent ? 1 : 0; }
    void EventStarting(int started) override {
        // Events are numbered from 1 without gaps or repeats, since event starts at 0.
        EXPECT_EQ(started, event + 1);
        event = started;
    }

    bool focusedAtEnd = true;
    // The event in which the game logs an error line; 0 for none.
    int errorAtEvent = 0;
    int event = 0;
    int jumped = 0;
    double time = 0;
    double rested = 0;

private:
    void Inside(glm::vec2 position) const {
        EXPECT_TRUE(position.x >= 0 && position.x < 540 && position.y >= 0 && position.y < 960);
    }

    int _pressesLeft;
    bool _down = false;
    glm::vec2 _downAt{-1};
};

TEST(Monkey, PlaysEveryKindOfEventAndHandsTheGameBackFocusedAndReleased) {
    FakeScreen screen(1'000'000);
    Random random(7);
    const auto report = RunMonkey(screen, random, 400);
    EXPECT_EQ(report.Events, 400);
    EXPECT_TRUE(report.Stuck.empty());
    EXPECT_TRUE(report.Error.empty());
    EXPECT_EQ(report.FailedAt, 0);
    EXPECT_EQ(screen.event, 400);
    EXPECT_GT(report.Taps, 100);
    EXPECT_GT(report.Drags, 50);
    EXPECT_GT(report.FocusChanges, 5);
    EXPECT_EQ(report.ClockJumps, screen.jumped);
    EXPECT_GT(report.ClockJumps, 5);
    EXPECT_TRUE(screen.focusedAtEnd);
    EXPECT_GT(screen.rested, 60.0) << "some events must wait past an animation";
    EXPECT_GT(screen.time - screen.rested, 30.0) << "most wait within one";

    // A fresh screen and a fresh generator, because the first run has spent presses and moved its
    // random sequence on.
    FakeScreen again(1'000'000);
    Random same(7);
    EXPECT_EQ(RunMonkey(again, same, 400).Taps, report.Taps) << "one seed, one run";
}

// A dead end is found while the monkey plays on, not only at the end, and names the event it began after.
TEST(Monkey, AGameLeftWithNothingToPressIsReportedStuckFromTheEventThatLeftIt) {
    // Three presses empty the screen, so of the 100'000 events asked for below only a small part
    // may be played.
    FakeScreen screen(3);
    Random random(11);
    const auto report = RunMonkey(screen, random, 100'000);
    EXPECT_FALSE(report.Stuck.empty());
    EXPECT_LT(report.Events, 1'000) << "the monkey stops at the dead end";
    ASSERT_GT(report.FailedAt, 0);
    EXPECT_LT(report.FailedAt, report.Events);
    EXPECT_NE(report.Stuck.find("from event " + std::to_string(report.FailedAt)), std::string::npos) << report.Stuck;
    EXPECT_GE(screen.time, 60.0);
}

TEST(Monkey, StopsAtTheEventThatLoggedTheFirstErrorLine) {
    FakeScreen screen(1'000'000);
    screen.errorAtEvent = 37;
    Random random(5);
    const auto report = RunMonkey(screen, random, 400);
    EXPECT_EQ(report.Events, 37);
    EXPECT_EQ(report.FailedAt, 37);
    EXPECT_TRUE(report.Stuck.empty());
    EXPECT_NE(report.Error.find("event 37"), std::string::npos) << report.Error;
}

}  // namespace
}  // namespace plumerin
