/*
 * Drives a controller's rumble, for a fixed time or through a list of timed points. Each new
 * feedback first cancels the running pattern, so a late step cannot overwrite it. A pattern runs
 * as a detached coroutine that waits on the frame scheduler and carries a token of the current
 * source.
 */
#include "engine/services/haptics/haptics_device.h"

#include "engine/platform/rumble.h"

#include <cmath>

namespace plumerin {
namespace {

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

}  // namespace

RumbleHaptics::RumbleHaptics(std::unique_ptr<RumbleMotor> motor, FrameScheduler& scheduler)
    : _motor(std::move(motor)), _scheduler(scheduler) {}

// The detached coroutine uses this object's motor and scheduler, so it is cancelled before they
// go.
RumbleHaptics::~RumbleHaptics() { _pattern.Cancel(); }

// The low motor carries the weight and the high one the bite, so frequency shifts the mix between them.
void RumbleHaptics::Constant(float amplitude, float frequency, double seconds) {
    StopPattern();
    // At amplitude 1, frequency 0 gives low 1 and high 0.5; frequency 1 gives low 0.5 and high 1.
    _motor->Rumble(amplitude * (1 - frequency * 0.5f), amplitude * (0.5f + frequency * 0.5f), Milliseconds(seconds));
}

void RumbleHaptics::Impact(HapticImpact impact) {
    StopPattern();
    switch (impact) {
        case HapticImpact::Light:
            _motor->Rumble(0.2f, 0.35f, 15);
            return;
        case HapticImpact::Medium:
            _motor->Rumble(0.45f, 0.6f, 20);
            return;
        case HapticImpact::Heavy:
            _motor->Rumble(0.9f, 1.0f, 30);
            return;
    }
}

void RumbleHaptics::Pattern(std::vector<HapticPoint> points) {
    StopPattern();
    Detach(PlayPattern(std::move(points), _pattern.Token()));
}

void RumbleHaptics::StopPattern() {
    _pattern.Cancel();
    // A cancelled source stays cancelled, so the next pattern needs a fresh one.
    _pattern = CancellationSource();
}

Task<void> RumbleHaptics::PlayPattern(std::vector<HapticPoint> points, CancellationToken token) {
    double now = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        co_await _scheduler.Delay(points[i].Seconds - now, token);
        now = points[i].Seconds;
        // Points at 0, 0.1 and 0.3 seconds rumble for 100, 200 and 200 ms; a lone point has no gap
        // and gets 0.
        const double gap =
            i + 1 < points.size() ? points[i + 1].Seconds - now : (i > 0 ? now - points[i - 1].Seconds : 0);
        _motor->Rumble(points[i].Amplitude, points[i].Amplitude, Milliseconds(gap));
    }
}

std::shared_ptr<HapticsDevice> OpenHapticsDevice(FrameScheduler& scheduler) {
    if (auto motor = RumbleMotor::OpenFirst()) return std::make_shared<RumbleHaptics>(std::move(motor), scheduler);
    return std::make_shared<NoHaptics>();
}

}  // namespace plumerin
