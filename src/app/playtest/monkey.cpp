#include "app/playtest/monkey.h"

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

constexpr double Frame = 1.0 / 60.0;
// Long enough for any window to open or close and for a board to settle; a game that shows nothing to press after
// this is stuck.
constexpr double SettleLimitSeconds = 60.0;

glm::vec2 AnyPoint(IMonkeyHost& host, Random& random) {
    const auto size = host.ScreenSize();
    return {random.NextFloat(0.0f, size.x - 1.0f), random.NextFloat(0.0f, size.y - 1.0f)};
}

// Mostly a control that can be pressed now, else anywhere.
glm::vec2 TapPoint(IMonkeyHost& host, Random& random) {
    const auto centers = host.PressableCenters();
    if (centers.empty() || random.NextInt(0, 4) == 0) return AnyPoint(host, random);
    return centers[static_cast<std::size_t>(random.NextInt(0, static_cast<int>(centers.size())))];
}

void Tap(IMonkeyHost& host, glm::vec2 at, double holdSeconds) {
    host.PointerDown(at);
    host.Advance(holdSeconds);
    host.PointerUp(at);
}

// From the lower part of the screen, where the hand lies, to anywhere above it, in small steps.
void Drag(IMonkeyHost& host, Random& random) {
    const auto size = host.ScreenSize();
    const glm::vec2 from{random.NextFloat(0.1f * size.x, 0.9f * size.x),
                         random.NextFloat(0.55f * size.y, 0.9f * size.y)};
    const auto to = AnyPoint(host, random);
    const int steps = random.NextInt(3, 30);
    host.PointerDown(from);
    for (int i = 1; i <= steps; ++i) {
        host.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        host.Advance(Frame);
    }
    host.PointerUp(to);
}

void ClockJump(IMonkeyHost& host, Random& random) {
    // Minutes to days, forwards more often than back.
    const double seconds = std::pow(10.0, random.NextFloat(1.5f, 5.5f));
    host.JumpClock(random.NextInt(0, 4) == 0 ? -seconds : seconds);
}

// Mostly a short pause, in the middle of an animation; now and then a longer one, after it.
double Pause(Random& random) {
    return random.NextInt(0, 6) == 0 ? random.NextFloat(0.3f, 1.5f) : random.NextInt(0, 12) * Frame;
}

}  // namespace

MonkeyReport RunMonkey(IMonkeyHost& host, Random& random, int events) {
    MonkeyReport report;
    for (; report.Events < events; ++report.Events) {
        const int roll = random.NextInt(0, 100);
        if (roll < 55) {
            Tap(host, TapPoint(host, random), random.NextInt(0, 8) == 0 ? random.NextFloat(0.3f, 1.5f) : Frame);
            ++report.Taps;
        } else if (roll < 63) {
            const auto at = TapPoint(host, random);
            Tap(host, at, Frame);
            host.Advance(Frame);
            Tap(host, at, Frame);
            report.Taps += 2;
        } else if (roll < 90) {
            Drag(host, random);
            ++report.Drags;
        } else if (roll < 96) {
            host.Focus(false);
            host.Advance(random.NextFloat(0.0f, 2.0f));
            host.Focus(true);
            ++report.FocusChanges;
        } else {
            ClockJump(host, random);
            ++report.ClockJumps;
        }
        host.Advance(Pause(random));
    }
    for (double waited = 0; !host.OffersWayOn(); waited += 0.5) {
        if (waited >= SettleLimitSeconds) {
            report.Stuck = "nothing can be pressed and no level takes input after 60 game seconds";
            break;
        }
        host.Advance(0.5);
    }
    return report;
}

}  // namespace plumerin
