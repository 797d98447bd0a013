#include "app/playtest/monkey.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plumerin {
namespace {

constexpr double Frame = 1.0 / 60.0;
// Long enough for any window to open or close and for a board to settle; a game that shows nothing to press for
// this long is stuck.
constexpr double SettleLimitSeconds = 60.0;

// The host, and the game time the monkey has let pass on it.
struct Played {
    IMonkeyHost& Host;
    double Seconds = 0;

    void Advance(double seconds) {
        Host.Advance(seconds);
        Seconds += seconds;
    }
    // A wait of more than a frame or two: after an animation, or with the game out of focus.
    void Rest(double seconds) {
        Host.Rest(seconds);
        Seconds += seconds;
    }
};

glm::vec2 AnyPoint(IMonkeyHost& host, Random& random) {
    const auto size = host.ScreenSize();
    return {random.NextFloat(0.0f, size.x - 1.0f), random.NextFloat(0.0f, size.y - 1.0f)};
}

// Mostly a control that can be pressed now, else anywhere.
glm::vec2 TapPoint(IMonkeyHost& host, const std::vector<glm::vec2>& centers, Random& random) {
    if (centers.empty() || random.NextInt(0, 4) == 0) return AnyPoint(host, random);
    return centers[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(centers.size())))];
}

// A press held for a frame, or for a long press.
void Tap(Played& played, glm::vec2 at, double holdSeconds) {
    played.Host.PointerDown(at);
    if (holdSeconds > Frame)
        played.Rest(holdSeconds);
    else
        played.Advance(holdSeconds);
    played.Host.PointerUp(at);
}

// From the lower part of the screen, where the hand lies, to anywhere above it, in small steps.
void Drag(Played& played, Random& random) {
    auto& host = played.Host;
    const auto size = host.ScreenSize();
    const glm::vec2 from{random.NextFloat(0.1f * size.x, 0.9f * size.x),
                         random.NextFloat(0.55f * size.y, 0.9f * size.y)};
    const auto to = AnyPoint(host, random);
    const int steps = random.NextInt(3, 30);
    host.PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        host.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        played.Advance(Frame);
    }
    host.PointerUp(to);
}

void ClockJump(IMonkeyHost& host, Random& random) {
    // Minutes to days, forwards more often than back.
    const double seconds = std::pow(10.0, random.NextFloat(1.5f, 5.5f));
    host.JumpClock(random.NextInt(0, 4) == 0 ? -seconds : seconds);
}

// Mostly a short pause, in the middle of an animation; now and then a longer one, after it.
void Pause(Played& played, Random& random) {
    if (random.NextInt(0, 6) == 0)
        played.Rest(random.NextFloat(0.3f, 1.5f));
    else
        played.Advance(random.NextInt(0, 12) * Frame);
}

void PlayOne(Played& played, const std::vector<glm::vec2>& centers, Random& random, MonkeyReport& report) {
    auto& host = played.Host;
    const int roll = random.NextInt(0, 100);
    if (roll < 55) {
        Tap(played, TapPoint(host, centers, random), random.NextInt(0, 8) == 0 ? random.NextFloat(0.3f, 1.5f) : Frame);
        ++report.Taps;
    } else if (roll < 63) {
        const auto at = TapPoint(host, centers, random);
        Tap(played, at, Frame);
        played.Advance(Frame);
        Tap(played, at, Frame);
        report.Taps += 2;
    } else if (roll < 90) {
        Drag(played, random);
        ++report.Drags;
    } else if (roll < 96) {
        host.Focus(false);
        played.Rest(random.NextFloat(0.0f, 2.0f));
        host.Focus(true);
        ++report.FocusChanges;
    } else {
        ClockJump(host, random);
        ++report.ClockJumps;
    }
    Pause(played, random);
}

std::string DeadEnd(int since) {
    return "nothing could be pressed and no level took input for 60 game seconds, from event " + std::to_string(since);
}

}  // namespace

MonkeyReport RunMonkey(IMonkeyHost& host, Random& random, int events) {
    MonkeyReport report;
    Played played{host};
    const auto errorsBefore = host.ErrorLineCount();
    // When the game last offered a way on, and the event after which it stopped offering one.
    double lastWayOn = 0;
    int stuckSince = 0;
    for (; report.Events < events; ++report.Events) {
        const auto centers = host.PressableCenters();
        if (!centers.empty() || host.OffersWayOn()) {
            lastWayOn = played.Seconds;
            stuckSince = 0;
        } else if (stuckSince == 0) {
            stuckSince = std::max(report.Events, 1);
        } else if (played.Seconds - lastWayOn >= SettleLimitSeconds) {
            report.Stuck = DeadEnd(stuckSince);
            report.FailedAt = stuckSince;
            return report;
        }
        host.EventStarting(report.Events + 1);
        PlayOne(played, centers, random, report);
        if (host.ErrorLineCount() > errorsBefore) {
            report.Error = "an error line was logged in event " + std::to_string(report.Events + 1);
            report.FailedAt = ++report.Events;
            return report;
        }
    }
    for (double waited = 0; !host.OffersWayOn(); waited += 0.5) {
        if (waited >= SettleLimitSeconds) {
            report.Stuck = DeadEnd(std::max(report.Events, 1));
            report.FailedAt = std::max(report.Events, 1);
            break;
        }
        host.Rest(0.5);
    }
    return report;
}

}  // namespace plumerin
