// Haptic feedback: a constant buzz, three impact presets and timed patterns, on whatever motor the device has.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/base/enum.h"

#include <memory>
#include <vector>

namespace plumerin {

class RumbleMotor;

PLUMERIN_ENUM(HapticImpact, int, Light, Medium, Heavy)

struct HapticPoint {
    double Seconds = 0;
    float Amplitude = 0;
};

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual bool IsSupported() const = 0;
    // Amplitude and frequency from 0 to 1.
    virtual void Constant(float amplitude, float frequency, double seconds) = 0;
    virtual void Impact(HapticImpact impact) = 0;
    // Each point sets the amplitude from its time until the next point; the last lasts as long as the gap before it.
    virtual void Pattern(std::vector<HapticPoint> points) = 0;
};

// A device without a motor: every call does nothing.
class NoHaptics final : public HapticsDevice {
public:
    bool IsSupported() const override { return false; }
    void Constant(float, float, double) override {}
    void Impact(HapticImpact) override {}
    void Pattern(std::vector<HapticPoint>) override {}
};

// A game controller's rumble; patterns step through game time. A new feedback replaces the running one.
class RumbleHaptics final : public HapticsDevice {
public:
    RumbleHaptics(std::unique_ptr<RumbleMotor> motor, FrameScheduler& scheduler);
    ~RumbleHaptics() override;

    bool IsSupported() const override { return true; }
    void Constant(float amplitude, float frequency, double seconds) override;
    void Impact(HapticImpact impact) override;
    void Pattern(std::vector<HapticPoint> points) override;

private:
    Task<void> PlayPattern(std::vector<HapticPoint> points, CancellationToken token);
    void StopPattern();

    std::unique_ptr<RumbleMotor> _motor;
    FrameScheduler& _scheduler;
    CancellationSource _pattern;
};

// The controller rumble when one is connected, else nothing.
std::shared_ptr<HapticsDevice> OpenHapticsDevice(FrameScheduler& scheduler);

}  // namespace plumerin
